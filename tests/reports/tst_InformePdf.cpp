// The report printed through the print command as a real PDF file, read back with
// pdftotext and pdfinfo.
#include "InformesPrueba.h"
#include "platform/print/QtPrinterDevice.h"
#include "reports/ComandosInformes.h"
#include "support/Pdf.h"
#include "support/TestRegistry.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The real printer, held on one PDF file whatever printer the scripted print dialog
// names.
class PdfFijo : public QtPrinterDevice {
public:
    // Calls the base class's setTarget directly, because the override below ignores every call;
    // this fixes the output file and A4 size once.
    explicit PdfFijo(const QString &pdf)
    {
        PrintTarget destino;
        destino.outputFile = pdf;
        destino.pageSize = QPageSize(QPageSize::A4);
        QtPrinterDevice::setTarget(destino);
    }
    // Empty, so a target picked later in the print flow leaves the constructor's file and page
    // size in place.
    void setTarget(const PrintTarget &) override { }
};

} // namespace

class TestInformePdf : public QObject {
    Q_OBJECT
private slots:
    void reportAsPdf()
    {
        InformesPrueba p;
        QMap<QString, QString> ana = InformesPrueba::anaGil();
        QStringList historial;
        // Eighty history lines are enough that the report cannot fit on one page; the checks below
        // require at least two.
        for (int i = 1; i <= 80; ++i)
            historial << QStringLiteral("Visita %1: control sin novedades.").arg(i);
        ana["Historial"] = historial.join("\r\n");
        // A 300x400 photo under the folder for record 42, expected only on the first page.
        ana["Fotografia"] = p.imagen("Fotografias/0000000042/foto.png", QSize(300, 400));
        p.anadir(ana);
        // Letterhead and footer files, expected together on the last page.
        escribir(p.t.ruta("Encabezado.nvl"), "Dra. Marta Ruiz\r\nCardiología infantil");
        escribir(p.t.ruta("Pie.nvl"), "Calle Mayor 1, Sevilla");

        QTemporaryDir dir;
        const QString pdf = dir.filePath("informe.pdf");
        // The printer is replaced before the report is opened, so printing goes to the temporary
        // PDF.
        p.app().setPrinter(std::make_unique<PdfFijo>(pdf));
        p.abrir();
        // The script answers the print dialog with 1 and answers the completion question with yes;
        // allUsed() then checks that both were consumed.
        p.dialogos().expectPrint(1).expectQuestion("Completar informe a imprimir", true);
        p.comando(informe::kImprimir);
        QVERIFY(p.dialogos().allUsed());

        const QString info = testsupport::infoPdf(pdf);
        // The page count is read from the "Pages:" line of the pdfinfo text.
        const QRegularExpressionMatch paginas = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)\\n")).match(info);
        QVERIFY2(paginas.hasMatch() && paginas.captured(1).toInt() >= 2, qPrintable(info));
        const int ultima = paginas.captured(1).toInt();
        // A4 is about 595 x 842 points; the pattern accepts 594–595 by 841–842, with decimals.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+59[45]\\.?\\d* x 84[12]"))),
                 qPrintable(info)); // A4 portrait
        const auto pagina = [&](int n) { return testsupport::textoPdf(pdf, n); };
        const QString primera = pagina(1);
        for (const char *texto : {"Cardiología", "Registro - Nº Historial:", "0000000042", "Paciente:",
                                  "Gil Núñez, Ana", "Teléfono:", "954 000 000", "Visita 1: control sin novedades."})
            QVERIFY2(primera.contains(QString::fromUtf8(texto)), texto);
        // The history runs on over the next pages with nothing repeated; the letterhead
        // and the footer close the last one.
        for (int n = 2; n <= ultima; ++n)
            QVERIFY(!pagina(n).contains(QString::fromUtf8("Registro - Nº Historial:")));
        // Text that must close the last page: the final visit, the doctor block label, the
        // letterhead and the footer.
        for (const char *texto : {"Visita 80: control sin novedades.", "Datos del doctor, clínica, etc.:",
                                  "Dra. Marta Ruiz", "Cardiología infantil", "Calle Mayor 1, Sevilla"})
            QVERIFY2(pagina(ultima).contains(QString::fromUtf8(texto)), texto);
        // The photo is on the first page only.
        const QString imagenes = testsupport::imagenesPdf(pdf);
        // A listing row made of 1, 0 and "image" shows an image on page 1.
        QVERIFY2(imagenes.contains(QRegularExpression(QStringLiteral("\\n\\s+1\\s+0\\s+image"))), qPrintable(imagenes));
        // No row may list an image on pages 2 to 9.
        QVERIFY2(!imagenes.contains(QRegularExpression(QStringLiteral("\\n\\s+[2-9]\\s+\\d+\\s+image"))),
                 qPrintable(imagenes));
    }
};

NUBROVEL_TEST(TestInformePdf)
#include "tst_InformePdf.moc"
