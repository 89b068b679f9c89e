// The print command and the printed prescription: its refusals, the copies as
// documents, where each block goes, the pages, the pictures chosen, and one real PDF.
#include "RecetasPrueba.h"

#include "platform/print/QtPrinterDevice.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/DisplayLines.h"
#include "platform/ui/Twips.h"
#include "prescriptions/CuerpoReceta.h"
#include "prescriptions/ImpresionReceta.h"
#include "support/Pdf.h"
#include "support/TestRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace recetas;
using Op = RecordingPrinterDevice::Op;

namespace {

// A body of n display lines "Línea 1" ... "Línea n".
QString lineas(int n)
{
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l << QString("Línea %1").arg(i);
    return l.join("\r\n");
}

// A typed prescription ready to print.
void tecleada(RecetasPrueba &r, const QString &cuerpo)
{
    r.abrir();
    r.control<QLineEdit>("TxtPaciente")->setText("Luis Pérez");
    setBoxText(r.caja(1), cuerpo);
}

// A picture file of a size that tells it apart.
QString imagen(const QTemporaryDir &dir, const QString &nombre, QSize tam)
{
    QImage im(tam, QImage::Format_RGB32);
    im.fill(Qt::gray);
    const QString ruta = dir.filePath(nombre);
    if (!im.save(ruta, "PNG"))
        qFatal("cannot write %s", qPrintable(ruta));
    return ruta;
}

} // namespace

class TestImprimirReceta : public QObject {
    Q_OBJECT
private slots:
    // A typed patient needs a name, every prescription a body; nothing is printed. A
    // printer that cannot start is said.
    void refusals()
    {
        RecetasPrueba r;
        FrmRecetas &w = r.abrir();
        w.activateWindow();
        r.t.dialogs().expectMessage("Imposible imprimir", "Por favor introduzca el nombre del paciente.");
        r.clic(kImprimir);
        r.control<QLineEdit>("TxtPaciente")->setText("Luis Pérez");
        r.t.dialogs().expectMessage("Imposible imprimir", "Por favor, seleccione o escriba la medicación\r"
                                                          "que desea incluir en la receta médica.");
        r.clic(kImprimir);
        QVERIFY(r.t.dialogs().allUsed());
        QCOMPARE(r.t.printer().ops().size(), 0);

        // A printer that cannot start says so.
        setBoxText(r.caja(1), "Amoxicilina");
        r.t.printer().failNextDocument();
        r.t.dialogs().expectPrint(2).expectMessage("Imposible imprimir");
        r.clic(kImprimir);
        QCOMPARE(r.t.printer().documents(), 0);
    }

    // Three copies are three documents, each the whole prescription, landscape; the
    // letterhead and footer are cut first, and stay cut after a cancel.
    void threeCopies()
    {
        RecetasPrueba r;
        tecleada(r, lineas(30));
        setBoxText(r.caja(2), "a\r\nb\r\nc\r\nd\r\ne");
        r.t.dialogs().expectPrint(std::nullopt);
        r.clic(kImprimir);
        QCOMPARE(r.caja(2)->toPlainText(), QString("a\nb\nc\nd"));
        QCOMPARE(r.t.printer().documents(), 0);

        r.t.dialogs().expectPrint(3);
        r.clic(kImprimir);
        RecordingPrinterDevice &p = r.t.printer();
        QCOMPARE(p.documents(), 3);
        for (int doc = 1; doc <= 3; ++doc) {
            QCOMPARE(p.pages(doc), 2);
            QCOMPARE(p.lines(doc), p.lines(1));
        }
        for (const Op &op : p.ops())
            QCOMPARE(op.orientation, PrinterDevice::Landscape);
    }

    // One page: the letterhead centred from y 610, the date of printing and the patient
    // from y 2300 in the patient label's look, the body lines after eight blanks in the
    // body's font, the footer four lines below 9840. A second page repeats all but the
    // body, which goes on from line 25.
    void pageLayout()
    {
        RecetasPrueba r;
        tecleada(r, lineas(30));
        setBoxText(r.caja(0), "Dra. Ana Ruiz\r\nPediatría");
        setBoxText(r.caja(2), "Clínica Sur");
        r.t.clock().fijar(QDateTime(QDate(2012, 3, 16), QTime(0, 5))); // printed after midnight
        r.t.dialogs().expectPrint(1);
        r.clic(kImprimir);
        RecordingPrinterDevice &p = r.t.printer();
        const QList<Op> textos = p.texts(1);

        QStringList esperadas = {"Dra. Ana Ruiz",
                                 "Pediatría",
                                 "       Fecha: viernes, 16 de marzo de 2012",
                                 "",
                                 "       Paciente: Luis Pérez",
                                 ""};
        const QStringList cabecera = esperadas;
        for (int i = 1; i <= 24; ++i)
            esperadas << QString("        Línea %1").arg(i);
        const QStringList pie = {"", "", "", "", "Clínica Sur"};
        esperadas << pie << cabecera;
        for (int i = 25; i <= 30; ++i)
            esperadas << QString("        Línea %1").arg(i);
        esperadas << pie;
        QCOMPARE(p.lines(1), esperadas);

        QCOMPARE(textos[0].y, 610.0);
        QCOMPARE(textos[0].x, 3800 - twips::textWidth(designFont(), "Dra. Ana Ruiz") / 2);
        QVERIFY(textos[0].font.bold);
        QCOMPARE(textos[0].font.color, QColor(0, 0, 128));
        QCOMPARE(textos[2].y, 2300.0);
        QCOMPARE(textos[2].x, 0.0);
        QCOMPARE(textos[2].font.size, 9.75);
        QVERIFY(textos[2].font.bold);
        QCOMPARE(textos[4].y, 2300 + 2 * 9.75 * 24);
        QCOMPARE(textos[6].y, 2300 + 4 * 9.75 * 24);
        QCOMPARE(textos[6].font.size, 12.0);
        QVERIFY(!textos[6].font.bold);
        QCOMPARE(textos[30].y, 9840.0);
        QCOMPARE(textos[34].y, 9840 + 4 * 198.0);
        QCOMPARE(textos[34].font.size, 8.25);
        QCOMPARE(textos[35].page, 2);
        QCOMPARE(textos[35].y, 610.0);
    }

    // The pictures chosen by age and sex (here the adults': 17 calendar years on the
    // start-up date) or the user's; an option unticked prints none; the background is
    // centred by its box in the left half of the sheet, the frame at (980, 460).
    void pictures()
    {
        RecetasPrueba r(QDateTime(QDate(2012, 1, 1), QTime(9, 0)));
        QTemporaryDir dir;
        for (const char *clase : {"Marco", "Fondo"}) {
            for (int i = 0; i < 4; ++i)
                r.t.ini("Recetas", QString("%1%2").arg(clase).arg(i),
                        imagen(dir, QString("%1%2.png").arg(clase).arg(i), QSize(10 + i, 10)));
        }
        r.t.ini("Recetas", "Marco", "Si");
        r.t.ini("Recetas", "MarcoAuto", "Si");
        r.t.ini("Recetas", "Fondo", "Si");
        const qint64 ana = r.paciente({{"Nombre", "Ana"},
                                       {"Apellidos", "Gil"},
                                       {"FNac", "31/12/1995"},
                                       {"Genero", "Mujer"},
                                       {"Tratamiento", "Amoxicilina"}});
        r.abrir(ModoPaciente::paciente(ana));
        r.t.dialogs().expectPrint(1);
        r.clic(kImprimir);
        RecordingPrinterDevice &p = r.t.printer();
        const QList<Op> fotos = p.pictures(1);
        QCOMPARE(fotos.size(), 2);
        QCOMPARE(fotos[0].pixels, QSize(13, 10)); // the user's background: not automatic
        QCOMPARE(QPointF(fotos[0].x, fotos[0].y), QPointF((p.pageWidth() / 2 - 6045) / 2, (p.pageHeight() - 8280) / 2));
        QCOMPARE(fotos[1].pixels, QSize(12, 10)); // the adults' frame
        QCOMPARE(QRectF(fotos[1].x, fotos[1].y, fotos[1].w, fotos[1].h), QRectF(980, 460, 12 * 15, 10 * 15));
        QCOMPARE(p.lines(1).at(5), QString("       Paciente: Gil, Ana"));

        // The background not printed, the frame for a girl.
        r.t.ini("Recetas", "Fondo", "No");
        const qint64 eva = r.paciente({{"Nombre", "Eva"},
                                       {"Apellidos", "Gil"},
                                       {"FNac", "01/01/1996"},
                                       {"Genero", "Mujer"},
                                       {"Tratamiento", "Amoxicilina"}});
        r.abrir(ModoPaciente::paciente(eva));
        p.clear();
        r.t.dialogs().expectPrint(1);
        r.clic(kImprimir);
        QCOMPARE(p.pictures(1).size(), 1);
        QCOMPARE(p.pictures(1).at(0).pixels, QSize(10, 10));
    }

    // A two-page prescription as a real PDF file, read back.
    void twoPagesAsPdf()
    {
        RecetasPrueba r;
        const qint64 ana = r.paciente({{"Nombre", "Ana"},
                                       {"Apellidos", "García López"},
                                       {"Tratamiento", "jueves, 15 de marzo de 2012\r\n" + lineas(30)}});
        r.abrir(ModoPaciente::paciente(ana));
        setBoxText(r.caja(0), "Dra. Ana Ruiz\r\nPediatría y Neonatología");
        setBoxText(r.caja(2), "Clínica Sur, calle Mayor 1, Madrid");

        QTemporaryDir dir;
        const QString pdf = dir.filePath("receta.pdf");
        QtPrinterDevice impresora;
        PrintTarget destino;
        destino.outputFile = pdf;
        destino.pageSize = QPageSize(QPageSize::A4);
        impresora.setTarget(destino);
        Receta receta;
        receta.encabezado = r.caja(0);
        receta.cuerpo = r.caja(1);
        receta.pie = r.caja(2);
        receta.etiquetaPaciente = r.control("LblPaciente");
        receta.fuenteVentana = r.w().font();
        receta.arribaPie = 9240;
        receta.paciente = r.control<QLabel>("LblPaciente")->text();
        receta.fecha = QDate(2012, 3, 15);
        imprimirReceta(impresora, receta);
        QVERIFY(impresora.endDoc());

        const QString info = testsupport::infoPdf(pdf);
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Page size:\\s+84[12](\\.\\d+)? x 59[45]")), qPrintable(info));
        const QString primera = testsupport::paginaPdf(pdf, 1);
        const QString segunda = testsupport::paginaPdf(pdf, 2);
        for (const QString &pagina : {primera, segunda}) {
            for (const char *texto : {"Dra. Ana Ruiz", "Pediatría y Neonatología", "Fecha: jueves, 15 de marzo de 2012",
                                      "Paciente: García López, Ana", "Clínica Sur, calle Mayor 1, Madrid"})
                QVERIFY2(pagina.contains(QString::fromUtf8(texto)), texto);
        }
        // The body starts with the empty line left by the date line: 24 lines on the
        // first page (up to "Línea 23"), the rest on the second.
        QVERIFY(primera.contains("Línea 1\n") && primera.contains("Línea 23\n") && !primera.contains("Línea 24"));
        QVERIFY(segunda.contains("Línea 24\n") && segunda.contains("Línea 30\n") && !segunda.contains("Línea 23\n"));
    }
};

NUBROVEL_TEST(TestImprimirReceta)
#include "tst_ImprimirReceta.moc"
