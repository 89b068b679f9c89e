// Printing the report shown, on the recording printer: its lines and their looks, the
// photo in its frame, the letterhead and footer on request, copies, page breaks.
#include "InformesPrueba.h"
#include "reports/ComandosInformes.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using Op = RecordingPrinterDevice::Op;

namespace {

const QString kCompletar = QStringLiteral("Completar informe a imprimir");
const QString kPregunta = QStringLiteral("¿Desea incluir en el informe el membrete y el pie definido\r"
                                         "para las recetas (datos del doctor, clínica, etc.)?");

const QColor kRojoOscuro(128, 0, 0);
const QColor kAzulOscuro(0, 0, 128);

void anaGil(InformesPrueba &p, const QString &fotografia = QString())
{
    QMap<QString, QString> ana = InformesPrueba::anaGil();
    ana["Fotografia"] = fotografia;
    p.anadir(ana);
}

// The body of Ana Gil's report, line by line.
const QStringList kCuerpo{"Cardiología",
                          "",
                          "Registro - Nº Historial:",
                          "0000000042",
                          "",
                          "Fecha:",
                          "jueves, 15 de marzo de 2012",
                          "",
                          "Paciente:",
                          "Gil Núñez, Ana",
                          "",
                          "Género:",
                          "Mujer",
                          "",
                          "Edad:",
                          "36",
                          "",
                          "Ciudad:",
                          "Sevilla",
                          "",
                          "Fecha del próximo control:",
                          "lunes, 2 de abril de 2012",
                          "",
                          "Persona de contacto:",
                          "Luis Gil",
                          "",
                          "Teléfono:",
                          "954 000 000",
                          "",
                          "Historial acumulativo - resumen del paciente:",
                          "Asma",
                          "Rinitis",
                          ""};

} // namespace

class TestImprimirInforme : public QObject {
    Q_OBJECT
private slots:
    // The body on a portrait page from 2000 twips below the photo frame's top, each line
    // in its control's look; No to the question ends the page there, the letterhead
    // files untouched.
    void bodyWithoutLetterhead()
    {
        InformesPrueba p;
        anaGil(p);
        p.abrir();
        QFile::remove(p.t.ruta("Encabezado.nvl"));
        p.dialogos().expectPrint(1).expectQuestion(kCompletar, false, kPregunta);
        p.comando(informe::kImprimir);
        RecordingPrinterDevice &impresora = p.t.printer();
        QCOMPARE(impresora.documents(), 1);
        QCOMPARE(impresora.lines(1), kCuerpo);
        QVERIFY(!QFile::exists(p.t.ruta("Encabezado.nvl")));

        const QList<Op> textos = impresora.texts(1);
        QCOMPARE(textos[0].y, 2120.0);
        for (const Op &o : textos) {
            QCOMPARE(o.x, 0.0);
            QCOMPARE(o.orientation, PrinterDevice::Portrait);
        }
        const auto aspecto = [&](int linea) { return textos[linea].font; };
        // The patient type in the history title's look; titles regular dark red; values
        // bold black but the date; the name dark blue; the history in its box's look.
        QCOMPARE(aspecto(0).color, kRojoOscuro);
        QVERIFY(!aspecto(0).bold);
        QCOMPARE(aspecto(0).size, 9.75);
        QCOMPARE(aspecto(0).name, QString("MS Sans Serif"));
        QCOMPARE(aspecto(2).color, kRojoOscuro);
        QVERIFY(aspecto(3).bold && aspecto(3).color == QColor(Qt::black));
        QVERIFY(!aspecto(6).bold);
        QVERIFY(aspecto(9).bold && aspecto(9).color == kAzulOscuro);
        QCOMPARE(aspecto(30).size, 8.25);
        QVERIFY(aspecto(30).bold && aspecto(30).color == QColor(Qt::black));
    }

    // Yes: the heading, the letterhead and the footer after the body, in the boxes'
    // font in dark blue; the files are only read. Three copies: the question once, three
    // equal documents.
    void letterheadAndCopies()
    {
        InformesPrueba p;
        anaGil(p);
        p.abrir();
        escribir(p.t.ruta("Encabezado.nvl"), "Dra. Ana Gil\r\nCardiología\r\n");
        escribir(p.t.ruta("Pie.nvl"), "Calle Mayor 1");
        p.dialogos().expectPrint(3).expectQuestion(kCompletar, true, kPregunta);
        p.comando(informe::kImprimir);
        RecordingPrinterDevice &impresora = p.t.printer();
        QCOMPARE(impresora.documents(), 3);
        const QStringList membrete{
            "Datos del doctor, clínica, etc.:", "", "", "Dra. Ana Gil", "Cardiología", "", "", "", "Calle Mayor 1"};
        for (int doc = 1; doc <= 3; ++doc)
            QCOMPARE(impresora.lines(doc), kCuerpo + membrete);
        const PrinterFont pie = impresora.texts(1).last().font;
        QVERIFY(pie.bold && pie.color == kAzulOscuro && pie.size == 8.25);
        QCOMPARE(bytes(p.t.ruta("Encabezado.nvl")), QByteArray("Dra. Ana Gil\r\nCardiología\r\n"));

        // Missing files print as empty texts, and stay missing.
        impresora.clear();
        QFile::remove(p.t.ruta("Encabezado.nvl"));
        QFile::remove(p.t.ruta("Pie.nvl"));
        p.dialogos().expectPrint(1).expectQuestion(kCompletar, true);
        p.comando(informe::kImprimir);
        QCOMPARE(impresora.lines(1),
                 kCuerpo + QStringList({"Datos del doctor, clínica, etc.:", "", "", "", "", "", ""}));
        QVERIFY(!QFile::exists(p.t.ruta("Encabezado.nvl")) && !QFile::exists(p.t.ruta("Pie.nvl")));

        // Cancel in the print dialog: nothing printed, nothing asked.
        impresora.clear();
        p.dialogos().expectPrint(std::nullopt);
        p.comando(informe::kImprimir);
        QCOMPARE(impresora.documents(), 0);
    }

    // The photo scaled into its 1380-twip frame at the page's top left, keeping its
    // proportions; without a readable photo, the default picture in its place.
    void photo()
    {
        InformesPrueba p;
        const QString foto = p.imagen("Fotografias/0000000042/foto.png", QSize(1600, 800));
        anaGil(p, foto);
        anaGil(p, p.t.ruta("Fotografias/0000000042/no.png"));
        p.abrir();
        RecordingPrinterDevice &impresora = p.t.printer();
        p.dialogos().expectPrint(1).expectQuestion(kCompletar, false);
        p.comando(informe::kImprimir);
        QList<Op> fotos = impresora.pictures(1);
        QCOMPARE(fotos.size(), 1);
        QCOMPARE(fotos[0].pixels, QSize(1600, 800));
        QCOMPARE(QRectF(fotos[0].x, fotos[0].y, fotos[0].w, fotos[0].h), QRectF(120, 465, 1380, 690));

        impresora.clear();
        p.clic("CmdMas");
        p.dialogos().expectPrint(1).expectQuestion(kCompletar, false);
        p.comando(informe::kImprimir);
        fotos = impresora.pictures(1);
        QCOMPARE(fotos.size(), 1);
        QCOMPARE(fotos[0].pixels, QImage(p.t.ruta("icompaciente.jpg")).size());
        QCOMPARE(QRectF(fotos[0].x, fotos[0].y, fotos[0].w, fotos[0].h), QRectF(120, 120, 1380, 1380));
    }

    // "Orientación": the five behaviour sections, titles over boxes; a long text runs on
    // over new pages with nothing repeated.
    void behaviourAndPageBreaks()
    {
        InformesPrueba p;
        QStringList largo;
        for (int i = 1; i <= 150; ++i)
            largo << QStringLiteral("línea %1").arg(i);
        p.anadir({{"Apellidos", "Gil"},
                  {"Nombre", "Eva"},
                  {"TipoPaciente", "Orientación"},
                  {"ConductaBlanco", "c1"},
                  {"PlanTrabajo1", largo.join("\r\n")},
                  {"Historial", "no se imprime"}});
        p.abrir();
        p.dialogos().expectPrint(1).expectQuestion(kCompletar, false);
        p.comando(informe::kImprimir);
        RecordingPrinterDevice &impresora = p.t.printer();
        const QStringList lineas = impresora.lines(1);
        QVERIFY(!lineas.contains("no se imprime") && !lineas.contains("Historial acumulativo - resumen del paciente:"));
        const QStringList final{"Conducta blanco (informada por la persona de contacto):", "c1", ""};
        const qsizetype inicio = lineas.indexOf(final[0]);
        QCOMPARE(lineas.mid(inicio, 4), final + QStringList({"Plan de trabajo:"}));
        QCOMPARE(lineas.mid(lineas.size() - 11),
                 QStringList({"línea 150", "", "Terapia intrafamiliar:", "", "", "Evolución del paciente:", "", "",
                              "Conducta operativa:", "", ""}));
        QVERIFY(impresora.pages(1) >= 2);
        QCOMPARE(impresora.pictures(1).size(), 1); // the photo on the first page only
        QCOMPARE(lineas.count("Plan de trabajo:"), 1);
    }
};

NUBROVEL_TEST(TestImprimirInforme)
#include "tst_ImprimirInforme.moc"
