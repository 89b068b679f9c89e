// The invoice window's printed page: an invoice's and a billing summary's body lines in
// order and form, the page on the recording printer (landscape, background, letterhead,
// body from y 2700 in its font, footer), and a user's picture fitted into its slot.
#include "invoices/ImpresionFacturas.h"
#include "platform/doubles/RecordingPrinterDevice.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/Twips.h"
#include "support/TestRegistry.h"

#include <QPlainTextEdit>
#include <QtTest>

using namespace facturas;
using Op = RecordingPrinterDevice::Op;

namespace {

// The window's letterhead and footer boxes and pictures, as a page takes them.
struct Ventana {
    QPlainTextEdit encabezado, pie;
    Hoja hoja;
    Ventana()
    {
        for (QPlainTextEdit *caja : {&encabezado, &pie}) {
            caja->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            caja->resize(twips::toPx(7335), twips::toPx(885));
        }
        encabezado.setFont(designFont(true));
        pie.setFont(designFont());
        setBoxText(&encabezado, "Dra. Ana Ruiz");
        setBoxText(&pie, "Clínica Sur");
        hoja.encabezado = &encabezado;
        hoja.pie = &pie;
        hoja.fuenteVentana = designFont();
        hoja.marco = QImage(40, 20, QImage::Format_RGB32);
        hoja.fondo = QImage(30, 60, QImage::Format_RGB32);
        hoja.fuenteFactura.size = 12;
    }
};

const FacturaImpresa Ana{"Pérez O'Neill, Ana",         "600 111 222", "02/03/2012", "00000012",
                         "Consulta\r\nRevisión anual", "1.234,50   €"};

} // namespace

class TestHojaFactura : public QObject {
    Q_OBJECT
private slots:
    void invoiceSteps()
    {
        QCOMPARE(pasosFactura(Ana), QStringList({
                                        "        Paciente:    Pérez O'Neill, Ana\r\n",
                                        "        Teléfono:    600 111 222\r\n",
                                        "        Fecha de la factura:    viernes, 2 de marzo de 2012\r\n",
                                        "        Número de factura:    00000012\r\n",
                                        "        Concepto y descripción de la factura:\r\n",
                                        "        Consulta\r\nRevisión anual\r\n",
                                        "        Total factura:    1.234,50   €",
                                    }));
        FacturaImpresa rara = Ana;
        rara.fecha = "31/02/2012";
        QCOMPARE(pasosFactura(rara)[2], QString("        Fecha de la factura:    31/02/2012\r\n"));
    }

    // Every line after eight blanks and four more before its figure, five on the sixth.
    void summarySteps()
    {
        QCOMPARE(pasosResumen({"Marzo de 2012", "2", "150,00", "1", "50,00", "100,00"}),
                 QStringList({
                     "        RESUMEN DE FACTURACIÓN:\r\n\r\n",
                     "        Periodo:    Marzo de 2012\r\n\r\n",
                     "        Número de facturas emitidas:    2\r\n\r\n",
                     "        Total facturado:    150,00\r\n\r\n",
                     "        Número de facturas anuladas:    1\r\n\r\n",
                     "        Total de facturas anuladas:     50,00\r\n\r\n",
                     "        TOTAL (total facturado - t.anulado):    100,00",
                 }));
    }

    // One landscape page: the background centred in the left half, the letterhead
    // picture and lines, the body from y 2700 in the concept box's look (a concept's
    // second line at the left edge), the footer four lines below 9840.
    void invoicePage()
    {
        Ventana v;
        RecordingPrinterDevice p;
        imprimirFactura(p, v.hoja, Ana);
        QVERIFY(p.endDoc());
        QCOMPARE(p.pages(1), 1);
        for (const Op &op : p.ops())
            QCOMPARE(op.orientation, PrinterDevice::Landscape);
        const QList<Op> fotos = p.pictures(1);
        QCOMPARE(fotos.size(), 2);
        QCOMPARE(QPointF(fotos[0].x, fotos[0].y), QPointF(937.5, 1980));
        QCOMPARE(fotos[0].pixels, QSize(30, 60));
        QCOMPARE(QPointF(fotos[1].x, fotos[1].y), QPointF(980, 460));

        const QList<Op> textos = p.texts(1);
        QCOMPARE(textos[0].text, QString("Dra. Ana Ruiz"));
        QCOMPARE(textos[0].y, 610.0);
        QVERIFY(textos[0].font.bold);
        const Op &paciente = textos[1];
        QCOMPARE(paciente.text, QString("        Paciente:    Pérez O'Neill, Ana"));
        QCOMPARE(QPointF(paciente.x, paciente.y), QPointF(0, 2700));
        QCOMPARE(paciente.font.size, 12.0);
        QVERIFY(!paciente.font.bold);
        const QStringList lineas = p.lines(1);
        const int concepto = int(lineas.indexOf("        Consulta"));
        QVERIFY(concepto > 0);
        QCOMPARE(lineas[concepto + 1], QString("Revisión anual"));
        QCOMPARE(lineas.last(), QString("Clínica Sur"));
        QCOMPARE(textos.last().y, 9840 + 4 * 198.0);
    }

    // The summary page: the figures as the panel shows them, in LblResumen(1)'s look;
    // without pictures when the options are off.
    void summaryPage()
    {
        Ventana v;
        v.hoja.marco = QImage();
        v.hoja.fondo = QImage();
        RecordingPrinterDevice p;
        PrinterFont negrita;
        negrita.bold = true;
        imprimirResumen(p, v.hoja, {"0", "0", "0", "0", "0", "0"}, negrita);
        QVERIFY(p.endDoc());
        QVERIFY(p.pictures(1).isEmpty());
        const QStringList lineas = p.lines(1);
        QCOMPARE(lineas.mid(1, 4), QStringList({"        RESUMEN DE FACTURACIÓN:", "", "", "        Periodo:    0"}));
        QCOMPARE(lineas.at(19), QString("        TOTAL (total facturado - t.anulado):    0"));
        const Op cuerpo = p.texts(1).at(1);
        QCOMPARE(cuerpo.y, 2700.0);
        QVERIFY(cuerpo.font.bold);
        QCOMPARE(cuerpo.font.size, 8.25);
    }

    // A picture of the user's that is larger than its print slot (6045 x 1725 twips, 403 x
    // 115 pixels) is scaled down into it keeping its proportions; one that fits, and no
    // picture, stay as they are.
    void pictureFittedIntoItsSlot()
    {
        const QImage grande(2000, 200, QImage::Format_RGB32);
        QCOMPARE(ajustada(grande, 6045, AltoRanuraMembrete).size(), QSize(403, 40));
        const QImage alta(100, 1000, QImage::Format_RGB32);
        QCOMPARE(ajustada(alta, 6045, AltoRanuraMembrete).size(), QSize(11, 115));
        const QImage cabe(401, 113, QImage::Format_RGB32);
        QCOMPARE(ajustada(cabe, 6045, AltoRanuraMembrete).size(), QSize(401, 113));
        QVERIFY(ajustada(QImage(), 6045, AltoRanuraMembrete).isNull());
    }
};

NUBROVEL_TEST(TestHojaFactura)
#include "tst_HojaFactura.moc"
