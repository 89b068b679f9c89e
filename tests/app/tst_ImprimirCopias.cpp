/*
 * Tests ImprimirCopias, which asks the scripted print dialog of a temporary app for a copy count,
 * runs the drawing callback once per copy against the app's printer and returns how many copies
 * were asked for and finished. Each test scripts the dialogs before the call, since the dialog
 * shows inside ImprimirCopias. The proposed PDF name comes from nombrePdf, and pacienteImpreso
 * builds its subject. Both are also checked alone. Failure cases stop the remaining copies and
 * show "Imposible imprimir".
 */
#include "core/ImprimirCopias.h"
#include "platform/print/QtPrinterDevice.h"
#include "support/FallosArchivos.h"
#include "support/Pdf.h"
#include "support/TempApp.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Shared printout whose fields give the proposed name "Cita - Gil, Ana - 15-03-2012.pdf" checked
// by several tests.
const Impreso kCita{QStringLiteral("Cita"), QStringLiteral("Gil, Ana"), QDate(2012, 3, 15)};

} // namespace

class TestImprimirCopias : public QObject {
    Q_OBJECT
private slots:
    void oneDocumentPerCopy()
    {
        testsupport::TempApp t;
        // Scripts the dialog to accept with three copies. Each run of the callback makes one
        // document, and newPage splits it into two pages, "Cita" then "fin".
        t.dialogs().expectPrint(3);
        const CopiasImpresas impresas = ImprimirCopias(t.app(), kCita, [&] {
            t.app().printer().print("Cita");
            t.app().printer().newPage();
            t.app().printer().print("fin");
        });
        QCOMPARE(t.printer().documents(), 3);
        for (int doc = 1; doc <= 3; ++doc) {
            QCOMPARE(t.printer().lines(doc), QStringList({"Cita", "fin"}));
            QCOMPARE(t.printer().pages(doc), 2);
        }
        // Packing the three values into one tuple lets a single QCOMPARE show all of them when any
        // differs.
        QCOMPARE(std::tuple(impresas.pedidas, impresas.terminadas, impresas.completo()), std::tuple(3, 3, true));
        // The PDF file the dialog proposes: what is printed, in "Informes".
        QCOMPARE(t.dialogs().last().file.fileName, t.ruta("Informes/Cita - Gil, Ana - 15-03-2012.pdf"));
    }

    void cancelEndsSilently()
    {
        testsupport::TempApp t;
        // A nullopt answer scripts a cancelled dialog, so the callback must never run.
        t.dialogs().expectPrint(std::nullopt);
        bool printed = false;
        const CopiasImpresas impresas = ImprimirCopias(t.app(), kCita, [&] { printed = true; });
        QVERIFY(!printed);
        QCOMPARE(t.printer().documents(), 0);
        // pedidas is 0 rather than a requested count, and completo() is false even though 0 equals
        // 0.
        QCOMPARE(std::tuple(impresas.pedidas, impresas.terminadas, impresas.completo()), std::tuple(0, 0, false));
        QVERIFY(!impresas.hayCopia());
        QCOMPARE(t.dialogs().shown().size(), 1); // only the print dialog
    }

    // A printer that cannot print a copy says so and stops the copies; the caller is
    // told how many came out before.
    void printerThatCannotPrintSaysSo_data()
    {
        QTest::addColumn<int>("copias");
        QTest::addColumn<int>("falla"); // the copy that cannot print
        QTest::newRow("the first of two") << 2 << 1;
        QTest::newRow("the second of three") << 3 << 2;
    }
    void printerThatCannotPrintSaysSo()
    {
        QFETCH(int, copias);
        QFETCH(int, falla);
        testsupport::TempApp t;
        t.dialogs().expectPrint(copias).expectMessage("Imposible imprimir",
                                                      "No se ha podido imprimir el documento.\r"
                                                      "Compruebe que la impresora está preparada.");
        int runs = 0;
        const CopiasImpresas impresas = ImprimirCopias(t.app(), kCita, [&] {
            // The run numbered falla arms the failure before printing. For "the second of three",
            // run 1 prints, run 2 fails, run 3 is never started, and terminadas is 1.
            if (++runs == falla)
                t.printer().failNextDocument();
            t.app().printer().print("Receta");
        });
        QCOMPARE(runs, falla); // the copies after it are not tried
        QCOMPARE(t.printer().documents(), falla - 1);
        QCOMPARE(std::tuple(impresas.pedidas, impresas.terminadas, impresas.completo()),
                 std::tuple(copias, falla - 1, false));
        // hayCopia is true exactly when at least one copy came out before the failing one.
        QCOMPARE(impresas.hayCopia(), falla > 1);
    }

    // The name says what is printed; characters a file name must not hold are replaced.
    void pdfNames_data()
    {
        QTest::addColumn<QString>("documento");
        QTest::addColumn<QString>("sujeto");
        QTest::addColumn<QDate>("fecha");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("patient file") << "Ficha"
                                      << "García López, Ana" << QDate(2012, 3, 20)
                                      << "Ficha - García López, Ana - 20-03-2012.pdf";
        // Only the slash and the tab change: the slash becomes "_" and the tab a space, while
        // quotes, colon, angle brackets and asterisk stay as they are.
        QTest::newRow("slash and tab") << "Cita"
                                       << "O'Brien/Ruiz: \"Ana\"\t<*>" << QDate(2012, 3, 15)
                                       << "Cita - O'Brien_Ruiz: \"Ana\" <*> - 15-03-2012.pdf";
        // A subject of only spaces is dropped together with its " - " separators.
        QTest::newRow("no subject") << "Factura"
                                    << "  " << QDate(2012, 3, 15) << "Factura - 15-03-2012.pdf";
        // With no document and an invalid date only the subject remains. Its leading dots become
        // underscores, so the name does not start with a dot.
        QTest::newRow("hidden") << ""
                                << "..bashrc" << QDate() << "__bashrc.pdf";
        // With nothing to name, the fallback is "Impreso.pdf".
        QTest::newRow("nothing") << ""
                                 << "" << QDate() << "Impreso.pdf";
        // A 100-character subject is cut to 80 before the date is appended.
        QTest::newRow("long") << "Receta" << QString(100, 'x') << QDate(2012, 3, 15)
                              << "Receta - " + QString(80, 'x') + " - 15-03-2012.pdf";
    }
    void pdfNames()
    {
        QFETCH(QString, documento);
        QFETCH(QString, sujeto);
        QFETCH(QDate, fecha);
        QFETCH(QString, nombre);
        QCOMPARE(nombrePdf({documento, sujeto, fecha}), nombre);
    }

    void patientAsTheSubject()
    {
        QCOMPARE(pacienteImpreso("García López", "Ana"), QString("García López, Ana"));
        // Parts are trimmed, and an empty first name drops the comma.
        QCOMPARE(pacienteImpreso(" Gil ", ""), QString("Gil"));
        QCOMPARE(pacienteImpreso("", "Ana"), QString("Ana"));
        QCOMPARE(pacienteImpreso("", ""), QString());
    }

    // A name already taken is never proposed again: the next printout would replace it.
    // "Informes" is made again, owner-only, when it has gone.
    void proposedNameIsFree()
    {
        testsupport::TempApp t;
        // Removing the folder first shows that the call creates it again.
        QDir(t.ruta("Informes")).removeRecursively();
        t.dialogs().expectPrint(std::nullopt);
        ImprimirCopias(t.app(), kCita, [] {});
        // The group and other read bits must be clear on the recreated folder.
        QCOMPARE(QFile::permissions(t.ruta("Informes")) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
        // Creating an empty file under the proposed name makes that name taken for the next call.
        QFile ocupado(t.dialogs().last().file.fileName);
        QVERIFY(ocupado.open(QIODevice::WriteOnly));
        ocupado.close();
        t.dialogs().expectPrint(std::nullopt);
        ImprimirCopias(t.app(), kCita, [] {});
        // The taken name gets " (2)" before the extension instead of being proposed again.
        QCOMPARE(t.dialogs().last().file.fileName, t.ruta("Informes/Cita - Gil, Ana - 15-03-2012 (2).pdf"));
    }

    // Printed to a PDF file, the copies of one command are the pages of one file, its
    // owner's only.
    void copiesToAPdfFileGoIntoOneFile()
    {
        testsupport::TempApp t;
        // The real Qt printer replaces the test printer, so output lands in an actual PDF file.
        t.app().setPrinter(std::make_unique<QtPrinterDevice>());
        t.dialogs().expectPrintToFile(3);
        const CopiasImpresas impresas = ImprimirCopias(t.app(), kCita,
                                                       [&] { t.app().printer().print("Cita de Ana Gil"); });
        QCOMPARE(std::tuple(impresas.pedidas, impresas.terminadas, impresas.completo()), std::tuple(3, 3, true));
        const QString pdf = t.ruta("Informes/Cita - Gil, Ana - 15-03-2012.pdf");
        QCOMPARE(QDir(t.ruta("Informes")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(pdf).fileName()});
        // 0x0077 covers every group and other permission bit of QFileDevice, so the file must be
        // owner-only.
        QCOMPARE(QFileInfo(pdf).permissions() & 0x0077, QFileDevice::Permissions());
        const QString info = testsupport::infoPdf(pdf);
        // The whole info text is printed on failure to show what the page count was.
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+3\\n")), qPrintable(info));
        for (int n = 1; n <= 3; ++n)
            QVERIFY(testsupport::paginaPdf(pdf, n).contains("Cita de Ana Gil"));
    }

    // A PDF file that cannot be written whole holds no copy: "Imposible imprimir" says
    // why, and nothing is left in "Informes".
    void pdfFileThatCannotBeWrittenHoldsNoCopy()
    {
        testsupport::TempApp t;
        t.app().setPrinter(std::make_unique<QtPrinterDevice>());
        t.dialogs().expectPrintToFile(3).expectMessage("Imposible imprimir",
                                                       "No se ha podido guardar el documento en el archivo PDF.\r\r"
                                                       "No se puede escribir en la carpeta:\r"
                                                           + t.ruta("Informes"));
        testsupport::FallosArchivos disco(t.ruta());
        // From here until parar(), writes under the app folder fail as on a full disk.
        disco.llenar();
        const CopiasImpresas impresas = ImprimirCopias(t.app(), kCita,
                                                       [&] { t.app().printer().print("Cita de Ana Gil"); });
        disco.parar();
        // No copy counts as finished, because the single file holding all three copies could not
        // be written.
        QCOMPARE(std::tuple(impresas.pedidas, impresas.terminadas, impresas.completo()), std::tuple(3, 0, false));
        QVERIFY(!impresas.hayCopia());
        QCOMPARE(QDir(t.ruta("Informes")).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

NUBROVEL_TEST(TestImprimirCopias)
#include "tst_ImprimirCopias.moc"
