// The letterhead and footer blocks on the recording printer: where each line and the
// frame picture go, in which font, centred by the window's own font.
#include "CajasPrueba.h"

#include "letterhead/ImpresionMembrete.h"
#include "platform/doubles/RecordingPrinterDevice.h"
#include "platform/ui/DisplayLines.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace membrete;
using Op = RecordingPrinterDevice::Op;

namespace {

// Where a line centred on x 3800 starts, measured in the window's regular 8.25 pt.
double izquierda(const QString &linea)
{
    return 3800 - twips::textWidth(designFont(), linea) / 2;
}

} // namespace

class TestImpresionMembrete : public QObject {
    Q_OBJECT
private slots:
    // The frame picture at its own size at (980, 460); the lines from y 610 in the box's
    // bold navy font, each centred by its width in the window's regular font.
    void letterheadBlock()
    {
        QWidget ventana;
        QPlainTextEdit *c = cajasprueba::caja(&ventana, true);
        c->setPlainText("Dra. Ana Ruiz Gómez\nPediatría\n\nClínica Sur");
        QImage marco(401, 113, QImage::Format_RGB32);
        marco.fill(Qt::white);
        RecordingPrinterDevice p;
        p.setCurrentY(5000);
        imprimirEncabezado(p, *c, designFont(), marco);

        QCOMPARE(p.pictures().size(), 1);
        const Op foto = p.pictures().at(0);
        QCOMPARE(QRectF(foto.x, foto.y, foto.w, foto.h), QRectF(980, 460, 401 * 15, 113 * 15));
        const QList<Op> lineas = p.texts();
        QCOMPARE(p.lines(), QStringList({"Dra. Ana Ruiz Gómez", "Pediatría", "", "Clínica Sur"}));
        for (int i = 0; i < lineas.size(); ++i) {
            QCOMPARE(lineas[i].y, 610 + 198.0 * i);
            QCOMPARE(lineas[i].x, izquierda(lineas[i].text));
            QVERIFY(lineas[i].font.bold);
            QCOMPARE(lineas[i].font.size, 8.25);
            QCOMPARE(lineas[i].font.color, QColor(0, 0, 128));
        }
        // Measured in the regular font although printed in bold.
        QVERIFY(lineas[0].x > 3800 - twips::textWidth(designFont(true), lineas[0].text) / 2);
    }

    // An empty letterhead is one empty line at 610; no frame picture without one.
    void emptyLetterheadWithoutFrame()
    {
        QWidget ventana;
        QPlainTextEdit *c = cajasprueba::caja(&ventana, true);
        RecordingPrinterDevice p;
        imprimirEncabezado(p, *c, designFont());
        QVERIFY(p.pictures().isEmpty());
        QCOMPARE(p.lines(), QStringList({""}));
        QCOMPARE(p.texts().at(0).y, 610.0);
    }

    // The footer: from the box's top + 600, three empty lines, then the lines centred,
    // so the first one stands four footer lines below; a wrapped line prints as its
    // display lines.
    void footerBlock()
    {
        QWidget ventana;
        QPlainTextEdit *c = cajasprueba::caja(&ventana, false);
        const QString largo = "Consulta de lunes a viernes de nueve a dos y de cuatro a ocho, sábados con cita "
                              "previa; urgencias en el teléfono de la clínica";
        c->setPlainText("Clínica Sur\n" + largo);
        const QStringList filas = displayLineTexts(c);
        QVERIFY(filas.size() == 3);
        RecordingPrinterDevice p;
        imprimirPie(p, *c, 9240, designFont());
        QCOMPARE(p.lines(), QStringList({"", "", "", ""}) + filas);
        const QList<Op> lineas = p.texts();
        QCOMPARE(lineas[0].y, 9840.0);
        for (int i = 4; i < lineas.size(); ++i) {
            QCOMPARE(lineas[i].y, 9840 + 198.0 * i);
            QCOMPARE(lineas[i].x, izquierda(lineas[i].text));
            QVERIFY(!lineas[i].font.bold);
        }
    }
};

NUBROVEL_TEST(TestImpresionMembrete)
#include "tst_ImpresionMembrete.moc"
