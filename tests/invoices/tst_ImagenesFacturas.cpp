// The panels' sheet and the command strip's cover made from the invoice window's
// background, at 100 % and on high-density screens, where the background is read at
// twice its design size.
#include "invoices/ComandosFacturas.h"
#include "invoices/DisenoFacturas.h"
#include "invoices/ImagenesFacturas.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/Twips.h"
#include "support/TempApp.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace facturas;

namespace {

// The row of the sheet's pixels, in the picture's own pixels, at design row y.
QList<QRgb> fila(const QImage &imagen, int y)
{
    const int yy = qRound(y * imagen.devicePixelRatio());
    QList<QRgb> out;
    for (int x = 0; x < imagen.width(); ++x)
        out << imagen.pixel(x, yy);
    return out;
}

} // namespace

class TestImagenesFacturas : public QObject {
    Q_OBJECT
private slots:
    void sheetAndCover_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("100 %") << 1.0;
        QTest::newRow("200 %") << 2.0;
    }

    // The sheet keeps the background's size and ratio, and the save icon's row is a clear
    // row of the sheet; the cover is the strip at its size, its blocked icons faded.
    void sheetAndCover()
    {
        QFETCH(qreal, ratio);
        testsupport::TempApp t;
        const QImage fondo = loadPicture(t.ruta(QStringLiteral("Imagenes/") + FondoVentana), ratio);
        QVERIFY(!fondo.isNull());
        QCOMPARE(fondo.devicePixelRatio(), ratio);

        const QImage hoja = hojaAtenuada(fondo);
        QCOMPARE(hoja.devicePixelRatio(), ratio);
        QCOMPARE(hoja.deviceIndependentSize().toSize(), QSize(twips::toPx(AnchoFac), twips::toPx(AltoFac)));
        const QRect guardar = disenoFacturas().rect("ImgSel", kGuardar);
        QVERIFY(fila(fondo, guardar.center().y()) != fila(fondo, guardar.bottom() + 60));
        QCOMPARE(fila(hoja, guardar.center().y()), fila(hoja, guardar.bottom() + 60));

        const QImage tapa = menuAtenuado(fondo);
        const QRect tira = disenoFacturas().rect("ImgFMenu");
        QCOMPARE(tapa.devicePixelRatio(), ratio);
        QCOMPARE(tapa.deviceIndependentSize().toSize(), tira.size());
        const QPoint icono = disenoFacturas().rect("ImgSel", kResumen).center() * ratio;
        const QPoint libre = disenoFacturas().rect("ImgSel", kImprimir).center() * ratio;
        QVERIFY(tapa.pixel(icono) != fondo.pixel(icono));
        QCOMPARE(tapa.pixel(libre), fondo.pixel(libre));
    }
};

NUBROVEL_TEST(TestImagenesFacturas)
#include "tst_ImagenesFacturas.moc"
