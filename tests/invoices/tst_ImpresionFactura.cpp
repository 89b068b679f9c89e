// Printing the new invoice: landscape, the letterhead and footer blocks, the pictures
// when their switches are on, the body lines; as many documents as copies and the
// invoice stored once after the last; a cancelled or failed print storing nothing; a
// taken number replaced before anything prints; and one real PDF read back.
#include "FacturasPrueba.h"

#include "core/AppState.h"
#include "platform/print/QtPrinterDevice.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/Twips.h"
#include "support/Archivos.h"
#include "support/FallosArchivos.h"
#include "support/Pdf.h"
#include "support/Programas.h"
#include "support/Teclado.h"
#include "support/TestRegistry.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace facturasprueba;
using namespace facturas;
using Op = RecordingPrinterDevice::Op;

namespace {

// The body of the invoice of `rellenado` below, numbered `numero`.
QStringList cuerpo(const QString &numero)
{
    return {"        Paciente:    Pérez O'Neill, Ana",
            "",
            "        Teléfono:    600 111 222",
            "",
            "        Fecha de la factura:    jueves, 15 de marzo de 2012",
            "",
            "        Número de factura:    " + numero,
            "",
            "        Concepto y descripción de la factura:",
            "",
            "        Consulta",
            "Revisión anual",
            "",
            "        Total factura:    1.234,50   €"};
}

void rellenado(FacturasPrueba &f)
{
    f.rellenar("Pérez O'Neill, Ana", "Consulta\nRevisión anual", "1234,5");
    testsupport::teclear(f.linea("TxtTelefono"), "600 111 222", testsupport::Foco::Dar);
}

// Picture files that cannot be read, of three kinds: a text file, a JPEG cut short
// before its picture data, and a JPEG of 20000 x 20000 pixels.
QString imagenIlegible(const QTemporaryDir &dir, const QString &clase, const QString &nombre)
{
    const QString ruta = dir.filePath(nombre);
    if (clase == "texto") {
        testsupport::escribirBytes(ruta, "Esto no es una imagen.\n");
        return ruta;
    }
    QImage imagen(40, 20, QImage::Format_RGB32);
    imagen.fill(QColor(200, 230, 240));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    imagen.save(&buffer, "JPEG");
    QByteArray jpeg = buffer.data();
    if (clase == "cortada") {
        jpeg.truncate(jpeg.indexOf("\xff\xda")); // up to the start of the scan
    } else {
        // The frame header: marker, length, precision, then height and width.
        const qsizetype sof = jpeg.indexOf("\xff\xc0");
        for (const qsizetype lugar : {sof + 5, sof + 7}) {
            jpeg[lugar] = char(20000 >> 8);
            jpeg[lugar + 1] = char(20000 & 0xff);
        }
    }
    testsupport::escribirBytes(ruta, jpeg);
    return ruta;
}

// A PDF printer that keeps its file whatever the print dialog chose.
class PdfFijo : public QtPrinterDevice {
public:
    explicit PdfFijo(const QString &archivo)
    {
        PrintTarget destino;
        destino.outputFile = archivo;
        destino.pageSize = QPageSize(QPageSize::A4);
        QtPrinterDevice::setTarget(destino);
    }
    void setTarget(const PrintTarget &) override { }
};

} // namespace

class TestImpresionFactura : public QObject {
    Q_OBJECT
private slots:
    // Three copies: three identical landscape documents, then the invoice stored once.
    void copiesThenStoredOnce()
    {
        FacturasPrueba f;
        f.abrir();
        rellenado(f);
        f.dialogos().expectPrint(3).expectQuestion("Emisión de factura nueva.", true);
        f.clic(kImprimir);
        RecordingPrinterDevice &p = f.t.printer();
        QCOMPARE(p.documents(), 3);
        QCOMPARE(f.guardadas().size(), 1);
        QCOMPARE(f.guardadas().at(0).nfact, QString("00000001"));

        const QStringList encabezado{"Dra. Ana Gil", "Escriba aquí el encabezado de la factura...",
                                     "Se guardará para las próximas facturas."};
        const QStringList pie{
            "", "", "", "", "Escriba aquí el pie de la factura...", "Se guardará para las próximas facturas."};
        for (int doc = 1; doc <= 3; ++doc) {
            QCOMPARE(p.lines(doc), encabezado + cuerpo("00000001") + pie);
            QCOMPARE(p.pages(doc), 1);
            QVERIFY(p.pictures(doc).isEmpty()); // both switches off
        }
        const QList<Op> textos = p.texts(1);
        for (const Op &o : textos)
            QCOMPARE(o.orientation, PrinterDevice::Landscape);
        // The letterhead from y 610 in its bold navy font, centred by the window's font.
        QCOMPARE(textos[0].y, 610.0);
        QCOMPARE(textos[0].x, 3800 - twips::textWidth(designFont(), "Dra. Ana Gil") / 2);
        QVERIFY(textos[0].font.bold);
        QCOMPARE(textos[0].font.color, QColor(0, 0, 128));
        // The body from y 2700 in the concept box's font, from the left edge.
        QCOMPARE(textos[3].y, 2700.0);
        QCOMPARE(textos[3].x, 0.0);
        QCOMPARE(textos[3].font.size, 12.0);
        QVERIFY(!textos[3].font.bold);
        // The footer's first line four footer lines below 9840.
        QCOMPARE(textos[textos.size() - 2].y, 9840 + 4 * 198.0);
        QCOMPARE(textos.last().font.size, 8.25);
    }

    // The pictures in use when their switches are on: the letterhead picture at its own
    // size at (980, 460), the background centred by its slot in the left half.
    void pictures()
    {
        FacturasPrueba f;
        f.t.ini("Facturas", "Marco", "Si");
        f.t.ini("Facturas", "Fondo", "Si");
        f.abrir();
        rellenado(f);
        f.dialogos().expectPrint(1).expectQuestion("Emisión de factura nueva.", true);
        f.clic(kImprimir);
        const QList<Op> fotos = f.t.printer().pictures(1);
        QCOMPARE(fotos.size(), 2);
        QCOMPARE(QRectF(fotos[0].x, fotos[0].y, fotos[0].w, fotos[0].h), QRectF(937.5, 1980, 401 * 15, 550 * 15));
        QCOMPARE(QRectF(fotos[1].x, fotos[1].y, fotos[1].w, fotos[1].h), QRectF(980, 460, 401 * 15, 113 * 15));
    }

    // Stored pictures that cannot be read are named when a print takes them, and the
    // print goes on with the built-in pictures; a picture whose switch is off is not
    // printed, and not named.
    void unreadablePicturesNamedWhenPrinting_data()
    {
        QTest::addColumn<QString>("clase");
        QTest::addColumn<bool>("fondo"); // the background's switch
        QTest::newRow("text file") << "texto" << true;
        QTest::newRow("JPEG cut short") << "cortada" << true;
        QTest::newRow("20000 x 20000 pixels") << "enorme" << true;
        QTest::newRow("background switched off") << "texto" << false;
    }

    void unreadablePicturesNamedWhenPrinting()
    {
        QFETCH(QString, clase);
        QFETCH(bool, fondo);
        QTemporaryDir dir;
        const QString membrete = imagenIlegible(dir, clase, "membrete.jpg");
        const QString marca = imagenIlegible(dir, clase, "marca.jpg");
        if (clase == "enorme")
            QCOMPARE(QImageReader(membrete).size(), QSize(20000, 20000));
        FacturasPrueba f;
        f.t.ini("Facturas", "Marco", "Si");
        f.t.ini("Facturas", "MarcoImg", membrete);
        f.t.ini("Facturas", "Fondo", fondo ? "Si" : "No");
        f.t.ini("Facturas", "FondoImg", marca);
        f.abrir();
        rellenado(f);
        f.dialogos()
            .expectMessage("No se puede cargar la imagen", "No se ha podido leer la imagen:\r" + membrete
                                                               + (fondo ? "\r" + marca : QString())
                                                               + "\rSe imprime la imagen predeterminada.")
            .expectPrint(1)
            .expectQuestion("Emisión de factura nueva.", true);
        f.clic(kImprimir);
        const QList<Op> fotos = f.t.printer().pictures(1);
        QCOMPARE(fotos.size(), fondo ? 2 : 1);
        QCOMPARE(fotos.last().pixels, QSize(401, 113));
        if (fondo)
            QCOMPARE(fotos.first().pixels, QSize(401, 550));
        QCOMPARE(f.guardadas().size(), 1);
    }

    // Cancel prints and stores nothing, but the letterhead has been cut to 7 lines; a
    // later save stores the invoice under the same number. A printer that fails stores
    // nothing either.
    void cancelledOrFailed()
    {
        FacturasPrueba f;
        f.abrir();
        rellenado(f);
        f.caja(0)->setPlainText("1\n2\n3\n4\n5\n6\n7\n8");
        f.dialogos().expectPrint(std::nullopt);
        f.clic(kImprimir);
        QCOMPARE(f.t.printer().documents(), 0);
        QVERIFY(f.guardadas().isEmpty());
        QCOMPARE(f.caja(0)->toPlainText(), QString("1\n2\n3\n4\n5\n6\n7"));

        f.t.printer().failNextDocument();
        f.dialogos().expectPrint(2).expectMessage("Imposible imprimir");
        f.clic(kImprimir);
        QVERIFY(f.guardadas().isEmpty());

        f.dialogos().expectQuestion("Emisión de factura nueva.", true);
        f.clic(kGuardar);
        QCOMPARE(f.guardadas().at(0).nfact, QString("00000001"));
    }

    // An invoice whose only copy is a PDF file is stored once the file is written whole.
    // A write, sync or rename of the file that fails at any step, a full disk, a
    // read-only folder or one that has gone while the print dialog was open leave no
    // copy: "Imposible imprimir" says so, "Informes" holds only the whole files printed
    // before, and the invoice is not stored.
    void storedOnlyWithAWholePdf()
    {
        FacturasPrueba f;
        f.app().setPrinter(std::make_unique<QtPrinterDevice>());
        const QString informes = f.t.ruta("Informes");
        QVERIFY(QDir().mkpath(informes));
        f.abrir();
        const QString primera = QString::fromUtf8("Factura - Pérez O'Neill, Ana - 15-03-2012.pdf");
        const auto imprimir = [&](bool bien) {
            if (f.linea("TxtPaciente")->text().isEmpty())
                rellenado(f); // the next invoice, after the one stored
            f.dialogos().expectPrintToFile(1);
            if (bien)
                f.dialogos().expectQuestion("Emisión de factura nueva.", true);
            else
                f.dialogos().expectMessage("Imposible imprimir");
            f.clic(kImprimir);
        };
        const auto soloLaPrimera = [&] {
            QCOMPARE(f.guardadas().size(), 1);
            QCOMPARE(QDir(informes).entryList(QDir::Files | QDir::Hidden), QStringList{primera});
            QVERIFY(testsupport::infoPdf(informes + "/" + primera).contains(QRegularExpression("Pages:\\s+1\\n")));
        };
        testsupport::EnCadaPasoDeArchivo(informes, [&](testsupport::FallosArchivos &disco, int paso) {
            disco.fallarEn(paso);
            imprimir(paso == 0);
            disco.parar();
            soloLaPrimera();
        });

        testsupport::FallosArchivos disco(informes);
        disco.llenar();
        imprimir(false);
        disco.soloLectura();
        imprimir(false);
        disco.parar();
        soloLaPrimera();

        f.dialogos().setOnShown([&](const ScriptedDialogs::Shown &dialogo) {
            if (dialogo.kind == ScriptedDialogs::Kind::Print)
                QDir(informes).removeRecursively();
        });
        imprimir(false);
        QCOMPARE(f.guardadas().size(), 1);
        QVERIFY(!QFileInfo::exists(informes));
    }

    // A number stored meanwhile is replaced by the next free one before printing, so the
    // page and the stored invoice carry the same new number.
    void takenNumberReplacedBeforePrinting()
    {
        FacturasPrueba f;
        f.abrir();
        QCOMPARE(f.texto("LblNumFac"), QString("00000001"));
        f.facturas({"00000001", "00000002"});
        rellenado(f);
        f.dialogos().expectPrint(1).expectQuestion("Emisión de factura nueva.", false);
        f.clic(kImprimir);
        QVERIFY(f.t.printer().lines(1).contains("        Número de factura:    00000003"));
        const QList<Factura> todas = f.guardadas();
        QCOMPARE(todas.size(), 3);
        QCOMPARE(todas.last().nfact, QString("00000003"));
        QCOMPARE(todas.last().nomFact, QString("Pérez O'Neill, Ana"));
    }

    // One invoice as a real PDF: a landscape page whose text reads back.
    void realPdf()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("factura.pdf");
        FacturasPrueba f;
        f.t.ini("Facturas", "Fondo", "Si");
        f.app().setPrinter(std::make_unique<PdfFijo>(pdf));
        f.abrir();
        rellenado(f);
        f.dialogos().expectPrint(1).expectQuestion("Emisión de factura nueva.", true);
        f.clic(kImprimir);
        const QString info = testsupport::salidaDe("pdfinfo", {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12]\\.?\\d* x 59[45]"))),
                 qPrintable(info)); // A4 landscape
        static const QRegularExpression blancos(QStringLiteral("[ \\t]+"));
        const QString texto = testsupport::salidaDe("pdftotext", {"-layout", pdf, "-"}).replace(blancos, " ");
        for (const char *linea : {"Dra. Ana Gil", "Paciente: Pérez O'Neill, Ana", "Teléfono: 600 111 222",
                                  "Fecha de la factura: jueves, 15 de marzo de 2012", "Número de factura: 00000001",
                                  "Concepto y descripción de la factura:", "Consulta", "Revisión anual",
                                  "Total factura: 1.234,50 €", "Escriba aquí el pie de la factura..."})
            QVERIFY2(texto.contains(QString::fromUtf8(linea)), qPrintable(QString::fromUtf8(linea) + "\n" + texto));
        QCOMPARE(f.guardadas().size(), 1);
    }
};

NUBROVEL_TEST(TestImpresionFactura)
#include "tst_ImpresionFactura.moc"
