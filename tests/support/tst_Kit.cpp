// The test kit itself: what typing and a double click send, and what the layout
// check reports.
#include "platform/ui/ImageButtons.h"
#include "support/Dibujos.h"
#include "support/Diseno.h"
#include "support/Raton.h"
#include "support/Teclado.h"
#include "support/TestRegistry.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest>

using namespace testsupport;

namespace {

// Notes the mouse events that reach a widget.
class Raton : public QObject {
public:
    QStringList vistos;
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress: vistos << "press"; break;
        case QEvent::MouseButtonRelease: vistos << "release"; break;
        case QEvent::MouseButtonDblClick: vistos << "double"; break;
        case QEvent::ContextMenu: vistos << "menu"; break;
        default: break;
        }
        return false;
    }
};

QWidget *control(QWidget *soporte, const QString &nombre, const QRect &lugar)
{
    auto *c = new QWidget(soporte);
    c->setObjectName(nombre);
    c->setGeometry(lugar);
    return c;
}

} // namespace

class TestKit : public QObject {
    Q_OBJECT
private slots:
    void typingKeyByKey()
    {
        QLineEdit caja;
        teclear(&caja, "Pérez O'Neill «ñ»");
        QCOMPARE(caja.text(), QString("Pérez O'Neill «ñ»"));
        reescribir(&caja, "Núñez");
        QCOMPARE(caja.text(), QString("Núñez"));
        reescribir(&caja, "");
        QCOMPARE(caja.text(), QString());

        QPlainTextEdit varias;
        teclear(&varias, "Traer\nanálisis");
        QCOMPARE(varias.toPlainText(), QString("Traer\nanálisis"));
    }

    void theRealDoubleClick()
    {
        QWidget w;
        Raton raton;
        w.installEventFilter(&raton);
        dobleClic(&w);
        QCOMPARE(raton.vistos, QStringList({"press", "release", "double", "release"}));
    }

    // A double click on a panel's point reaches the control lying there, at that point,
    // and the panel itself where no control lies.
    void aDoubleClickOnWhatLiesAtAPoint()
    {
        QWidget panel;
        panel.resize(200, 100);
        QWidget *boton = control(&panel, "Boton", QRect(10, 10, 50, 30));
        boton->setAttribute(Qt::WA_NoMousePropagation);
        Raton enBoton;
        Raton enPanel;
        boton->installEventFilter(&enBoton);
        panel.installEventFilter(&enPanel);
        dobleClicSobre(&panel, QPoint(20, 15));
        QCOMPARE(enBoton.vistos, QStringList({"press", "release", "double", "release"}));
        QCOMPARE(enPanel.vistos, QStringList());
        dobleClicSobre(&panel, QPoint(150, 80));
        QCOMPARE(enPanel.vistos, QStringList({"press", "release", "double", "release"}));
    }

    // A press through the window reaches the control under the point, with the context
    // menu event that a right button brings.
    void aPressThroughTheWindow()
    {
        QWidget ventana;
        ventana.resize(200, 100);
        QWidget *boton = control(&ventana, "Boton", QRect(10, 10, 50, 30));
        boton->setAttribute(Qt::WA_NoMousePropagation);
        Raton raton;
        boton->installEventFilter(&raton);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        pulsarPorVentana(boton, Qt::RightButton, Qt::ShiftModifier);
        QCOMPARE(raton.vistos, QStringList({"press", "menu", "release"}));
    }

    // A text of a drawing: what it says and where it lands in the picture at its size.
    void aTextOfADrawing()
    {
        const TextoDibujado t = textoDibujado("pacientes/barra_guardar.svg", "guardar-titulo", QSize(448, 104));
        QCOMPARE(t.texto, QString("Guardar"));
        // Drawn from x 54 at the baseline y 25 of a 224 by 52 drawing, here twice as large.
        QVERIFY(qAbs(t.lugar.left() - 108) < 2);
        QVERIFY(t.lugar.top() < 50 && t.lugar.bottom() > 40);
    }

    // The pixels one element of a drawing paints alone: the prescription window's print
    // card, without the column drawn beneath it. Its border runs from (17, 6) to (44, 33)
    // and its shadow down to 34: at twice the size exactly that, at its size with the
    // pixel that antialiasing touches before the left and top edges.
    void thePixelsOfAnElement()
    {
        QCOMPARE(pixelesDibujados("recetas/fondo.svg", "imprimir", QSize(1010, 1376)), QRect(34, 12, 54, 56));
        QCOMPARE(pixelesDibujados("recetas/fondo.svg", "imprimir", QSize(505, 688)), QRect(16, 5, 29, 29));
    }

    void layoutFaults()
    {
        QWidget ventana;
        ventana.setObjectName("Ventana");
        ventana.resize(200, 100);
        control(&ventana, "A", {0, 0, 50, 50});
        control(&ventana, "B", {40, 40, 30, 30}); // over A
        control(&ventana, "C", {190, 90, 20, 20}); // out of the window
        QWidget *panel = control(&ventana, "Panel", {100, 0, 100, 50});
        control(panel, "TxtDatos(3)", {0, 0, 40, 20});
        control(panel, "TxtDatos(4)", {30, 0, 40, 20}); // over TxtDatos(3)
        control(panel, "Dentro", {60, 30, 50, 10}); // out of the panel
        auto *lista = new QListWidget(&ventana); // its viewport and scroll bars are its own
        lista->setObjectName("Lista");
        lista->setGeometry(100, 60, 80, 30);
        ImageButtons ImgSel{"ImgSel"};
        ImgSel.add(0, &ventana, {780, 0, 300, 300}, QString()); // its frame lies on A and out of the window

        QCOMPARE(faltasDeDiseno(ventana, {}),
                 QStringList({"C (190,90 20x20) reaches outside Ventana (200x100)",
                              "Panel/Dentro (60,30 50x10) reaches outside Panel (100x50)",
                              "Panel/TxtDatos(3) (0,0 40x20) overlaps TxtDatos(4) (30,0 40x20)",
                              "A (0,0 50x50) overlaps B (40,40 30x30)"}));

        // Declared: the overlaps and reaching out by name, pattern or "*"; a declaration
        // that matches nothing is a fault too; "*" never stands for the holder.
        QCOMPARE(faltasDeDiseno(ventana, {{{"B"}, {"*"}, "b"},
                                          {{"TxtDatos(*)"}, {"TxtDatos(*)"}, "datos"},
                                          {{"Dentro"}, {"Panel"}, "sale"},
                                          {{"C"}, {"*"}, "c"},
                                          {{"Lista"}, {"A"}, "nunca"}}),
                 QStringList({"C (190,90 20x20) reaches outside Ventana (200x100)",
                              "declared but no longer there: C / * (c)",
                              "declared but no longer there: Lista / A (nunca)"}));
        QCOMPARE(faltasDeDiseno(ventana, {{{"B"}, {"A"}, "b"},
                                          {{"TxtDatos(3)"}, {"TxtDatos(4)"}, "datos"},
                                          {{"Dentro"}, {"Panel"}, "sale"},
                                          {{"C"}, {"Ventana"}, "c"}}),
                 QStringList());
    }
};

NUBROVEL_TEST(TestKit)
#include "tst_Kit.moc"
