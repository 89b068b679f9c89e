/*
 * Checks, one row of safeNames_data at a time, that nombreArchivoSeguro turns path separators,
 * control characters and leading dots into underscores. Accents, commas, blanks and inner dots
 * stay, and an empty name comes back empty.
 */
#include "platform/files/NombreArchivo.h"
#include "support/TestRegistry.h"

#include <QtTest>

class TestNombreArchivo : public QObject {
    Q_OBJECT
private slots:
    void safeNames_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("seguro");
        QTest::newRow("plain") << "15_03_2012_Gil Núñez, Ana"
                               << "15_03_2012_Gil Núñez, Ana";
        QTest::newRow("slashes") << "a/b\\c"
                                 << "a_b_c";
        QTest::newRow("control characters") << "Villanueva\r María\tJosé\n\x7f"
                                            << "Villanueva_ María_José__";
        QTest::newRow("leading dots") << "..informe.txt"
                                      << "__informe.txt";
        // Both dots lead the name and the slash is a separator, so all three become underscores:
        // "../x" gives "___x".
        QTest::newRow("up a folder") << "../x"
                                     << "___x";
        QTest::newRow("dots only") << "."
                                   << "_";
        QTest::newRow("empty") << ""
                               << "";
    }
    void safeNames()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, seguro);
        QCOMPARE(nombreArchivoSeguro(nombre), seguro);
    }
};

NUBROVEL_TEST(TestNombreArchivo)
#include "tst_NombreArchivo.moc"
