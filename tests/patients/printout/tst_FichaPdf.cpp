// A whole patient file printed from the patient window as a real PDF file, read back
// with pdftotext and pdfinfo.
#include "patients/record/CartillaVacunas.h"
#include "patients/window/ComandosMenu.h"
#include "patients/window/PacientesFixture.h"
#include "patients/window/PanelImprimir.h"
#include "platform/print/QtPrinterDevice.h"
#include "support/Programas.h"
#include "support/TestRegistry.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One line of text per printed line; pdftotext's layout mode keeps the positions'
// order, and runs of blanks are squeezed for the comparisons.
QString pagina(const QString &pdf, int n)
{
    // Compiled once for every call; runs of blanks or tabs become one space, so the expected
    // strings match however wide pdftotext's layout columns come out.
    static const QRegularExpression blancos(QStringLiteral("[ \\t]+"));
    // The same number goes to both -f and -l so only page n is extracted, and "-" sends the text
    // to standard output.
    const QString n_ = QString::number(n);
    return testsupport::salidaDe("pdftotext", {"-layout", "-f", n_, "-l", n_, pdf, "-"}).replace(blancos, " ");
}

} // namespace

class TestFichaPdf : public QObject {
    Q_OBJECT
private slots:
    // Fills one patient with values in the header, text, vaccination, haematology and chemistry
    // fields, ticks every print option, and checks the resulting PDF page by page.
    void wholePatientFileAsPdf()
    {
        PacientesFixture f;
        // The default vaccination card with one first-dose date and an "other vaccines" text; it
        // is packed into Campo6 below.
        ficha::CartillaVacunas cartilla = ficha::cartillaPorDefecto();
        cartilla.dosis[0] = "02/02/2005";
        cartilla.otras = "Gripe estacional 2011";
        f.anadir({{"Registro", "12"},
                  {"Nombre", "Ana"},
                  {"Apellidos", "García López"},
                  {"TipoPaciente", "Cardiología"},
                  {"Genero", "Mujer"},
                  {"FNac", "10/01/2005"},
                  {"Doctor", "Dra. Ruiz"},
                  {"TipoContacto", "Madre"},
                  {"Telefono", "600 111 222"},
                  {"Historial", "Asma leve.\r\nControl anual."},
                  {"CrecimientoTalla", "1,21"},
                  {"CrecimientoPesoEdad", "P50"},
                  {"Perinatal", "Parto a término."},
                  {"Estudios", "Primaria"},
                  {"ExamenGral", "Tos seca nocturna."},
                  {"Diagnostico", "Bronquitis aguda."},
                  {"Campo6", ficha::EmpaquetarVacunas(cartilla)},
                  {"ConductaBlanco", "Ninguna"},
                  {"HLeucocitos", "7500"},
                  {"HPlaquetas", "250000"},
                  {"HPh", "6,5"},
                  {"HHematologia", "Serie roja y blanca sin alteraciones."},
                  {"QGlicemia", "90"},
                  {"QTrigliceridos", "150"},
                  {"QPCR", "Negativa"},
                  {"QFuncional", "Función renal conservada."}});
        auto w = f.abrir();
        w->ImgSel_Click(menu::kImprimir);
        // Every print checkbox is ticked so that every section is printed.
        for (auto [i, chk] : w->PicImprimir->ChkImprimir)
            chk->setChecked(true);

        QTemporaryDir dir;
        const QString pdf = dir.filePath("ficha.pdf");
        // The app takes ownership of the printer; the reference p stays usable afterwards to read
        // the page count and end the document.
        auto impresora = std::make_unique<QtPrinterDevice>();
        QtPrinterDevice &p = *impresora;
        f.app().setPrinter(std::move(impresora));
        // Prints to a PDF file on A4 paper rather than to a physical printer.
        PrintTarget destino;
        destino.outputFile = pdf;
        destino.pageSize = QPageSize(QPageSize::A4);
        p.setTarget(destino);
        w->ImprimirFicha();
        // The page count is read before endDoc, and endDoc has to report success.
        const int paginas = p.page();
        QVERIFY(p.endDoc());

        // Text pages, then one page each for haematology and chemistry.
        QVERIFY2(paginas >= 4, qPrintable(QString::number(paginas)));
        const QString info = testsupport::salidaDe("pdfinfo", {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(paginas))), qPrintable(info));
        // A4 is about 595 x 842 points; the pattern allows 594 or 595 and 841 or 842 to absorb
        // rounding.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+59[45]\\.?\\d* x 84[12]"))),
                 qPrintable(info)); // A4 portrait

        // The first page has to hold the whole header and the captions of the text sections down
        // to the vaccination heading.
        const QString primera = pagina(pdf, 1);
        for (const char *texto :
             {"Fecha (date): jueves, 15 de marzo de 2012", "Tipo de paciente - Especialidad:", "Cardiología",
              "Registro - No. Historial:", "0000000012", "Apellidos, Nombre del paciente:", "García López, Ana",
              "Género (sex):", "Mujer (Female)", "Parentesco:", "Teléfono:", "Historial clínico acumulativo - resumen:",
              "Talla (m. ej.1,84):", "Peso/Edad:", "Perinatal:", "Estudios realizados:",
              "Enfermedad actual (EA), examen general:", "Diagnóstico:", "DATOS SOBRE LAS VACUNAS"})
            QVERIFY2(primera.contains(QString::fromUtf8(texto)), texto);
        // Every page except the last two is joined, because the text sections and vaccination data
        // can run onto later pages.
        QString textos;
        for (int n = 1; n <= paginas - 2; ++n)
            textos += pagina(pdf, n);
        for (const char *texto : {"Fecha 1a. dosis: 02/02/2005", "Fecha dosis de refuerzo: ?", "TRIVALENTE VIRAL",
                                  "OTRAS:", "Gripe estacional 2011", "Conducta blanco (disfuncional, inf. pariente):"})
            QVERIFY2(textos.contains(QString::fromUtf8(texto)), texto);

        // The page before last is haematology, and it must not contain a chemistry caption, which
        // shows the two sections are on separate pages.
        const QString hematologia = pagina(pdf, paginas - 1);
        for (const char *texto : {"Leucocitos:", "7500", "Plaquetas:", "250000", "Ph:", "6,5",
                                  "Hematología:", "Serie roja y blanca sin alteraciones."})
            QVERIFY2(hematologia.contains(QString::fromUtf8(texto)), texto);
        QVERIFY(!hematologia.contains("Glicemia:"));
        // The last page is chemistry.
        const QString quimica = pagina(pdf, paginas);
        for (const char *texto : {"Glicemia:", "90", "Triglicéridos:", "150", "QPCR:", "Negativa",
                                  "Funcional:", "Función renal conservada."})
            QVERIFY2(quimica.contains(QString::fromUtf8(texto)), texto);
    }
};

NUBROVEL_TEST(TestFichaPdf)
#include "tst_FichaPdf.moc"
