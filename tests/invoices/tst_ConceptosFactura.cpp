// The predefined concept files: text and price split at the first "|", a file without
// one, a missing file, and the five written whole in UTF-8 with CR LF.
#include "invoices/ConceptosFactura.h"
#include "support/Archivos.h"
#include "support/TempApp.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QtTest>

using namespace facturas;
using testsupport::TempApp;

using testsupport::bytesDe;

class TestConceptosFactura : public QObject {
    Q_OBJECT
private slots:
    void splitAtTheFirstBar_data()
    {
        QTest::addColumn<QString>("contenido");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("precio");
        QTest::newRow("text and price") << "Consulta|35,50"
                                        << "Consulta"
                                        << "35,50";
        QTest::newRow("lines") << "Consulta\r\nRevisión|40"
                               << "Consulta\r\nRevisión"
                               << "40";
        QTest::newRow("no bar") << "Sólo texto"
                                << "Sólo texto"
                                << "0";
        QTest::newRow("empty price") << "Consulta|"
                                     << "Consulta"
                                     << "";
        QTest::newRow("two bars") << "a|b|3"
                                  << "a"
                                  << "b|3";
        QTest::newRow("empty file") << ""
                                    << ""
                                    << "0";
    }

    void splitAtTheFirstBar()
    {
        QFETCH(QString, contenido);
        QFETCH(QString, texto);
        QFETCH(QString, precio);
        QCOMPARE(conceptoDeTexto(contenido), (ConceptoPredef{texto, precio}));
    }

    // Missing files give the default without creating anything; written concepts are
    // read back as they were, and the files hold exactly text, "|" and price.
    void filesReadAndWritten()
    {
        TempApp t;
        QVERIFY(QDir().mkpath(t.ruta("Datos")));
        const ConceptoPredef defecto{"Configure los conceptos predefinidos...", "0"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(leerConcepto(t.ruta(), i), std::optional(defecto));
        QVERIFY(!QFile::exists(t.ruta("Datos/Concepto0.nvl")));

        QVERIFY(escribirConcepto(t.ruta(), 0, {"Consulta\r\nRevisión «anual»", "35,50"}));
        QVERIFY(escribirConcepto(t.ruta(), 4, defecto));
        QCOMPARE(bytesDe(t.ruta("Datos/Concepto0.nvl")), QString("Consulta\r\nRevisión «anual»|35,50").toUtf8());
        QCOMPARE(bytesDe(t.ruta("Datos/Concepto4.nvl")), QByteArray("Configure los conceptos predefinidos...|0"));
        QCOMPARE(leerConcepto(t.ruta(), 0), std::optional(ConceptoPredef{"Consulta\r\nRevisión «anual»", "35,50"}));

        // A file of an older program, in Windows-1252.
        QVERIFY(testsupport::escribirBytes(t.ruta("Datos/Concepto2.nvl"), "Revisi\xf3n|20"));
        QCOMPARE(leerConcepto(t.ruta(), 2), std::optional(ConceptoPredef{"Revisión", "20"}));

        // A concept that cannot be written says so; one that is there but cannot be
        // read is nothing, never the default.
        QVERIFY(QDir().mkpath(t.ruta("Datos/Concepto3.nvl")));
        QVERIFY(!escribirConcepto(t.ruta(), 3, defecto));
        QCOMPARE(leerConcepto(t.ruta(), 3), std::nullopt);
    }

    void barTakenOut()
    {
        QCOMPARE(quitarSeparador("a|b||c"), QString("abc"));
        QCOMPARE(quitarSeparador("sin barra"), QString("sin barra"));
    }
};

NUBROVEL_TEST(TestConceptosFactura)
#include "tst_ConceptosFactura.moc"
