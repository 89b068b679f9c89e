#include "core/ImprimirCopias.h"
#include "support/TempApp.h"
#include "support/TestRegistry.h"

#include <QtTest>

class TestImprimirCopias : public QObject {
    Q_OBJECT
private slots:
    void oneDocumentPerCopy()
    {
        testsupport::TempApp t;
        t.dialogs().expectPrint(3);
        QList<int> counters;
        QVERIFY(ImprimirCopias(t.app(), [&] {
            counters << t.app().ContadorCopias;
            t.app().printer().print("Cita");
            t.app().printer().newPage();
            t.app().printer().print("fin");
        }));
        QCOMPARE(t.app().Copias, 3);
        QCOMPARE(counters, QList<int>({1, 2, 3}));
        QCOMPARE(t.printer().documents(), 3);
        for (int doc = 1; doc <= 3; ++doc) {
            QCOMPARE(t.printer().lines(doc), QStringList({"Cita", "fin"}));
            QCOMPARE(t.printer().pages(doc), 2);
        }
    }

    void cancelEndsSilently()
    {
        testsupport::TempApp t;
        t.app().Copias = 7;
        t.dialogs().expectPrint(std::nullopt);
        bool printed = false;
        QVERIFY(!ImprimirCopias(t.app(), [&] { printed = true; }));
        QVERIFY(!printed);
        QCOMPARE(t.printer().documents(), 0);
        QCOMPARE(t.app().Copias, 7);
        QCOMPARE(t.dialogs().shown().size(), 1); // only the print dialog
    }

    void printerThatCannotStartSaysSo()
    {
        testsupport::TempApp t;
        t.dialogs().expectPrint(2).expectMessage("Imposible imprimir");
        t.printer().failNextDocument();
        int runs = 0;
        QVERIFY(!ImprimirCopias(t.app(), [&] {
            ++runs;
            t.app().printer().print("Receta");
        }));
        QCOMPARE(runs, 1); // the second copy is not tried
        QCOMPARE(t.printer().documents(), 0);
    }
};

NUBROVEL_TEST(TestImprimirCopias)
#include "tst_ImprimirCopias.moc"
