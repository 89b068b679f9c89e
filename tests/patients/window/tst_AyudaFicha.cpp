// Hints and the enlarged view: the information icon over the long boxes, the light
// bulbs, their help texts, switching the icon off, and Shift with a mouse button.
#include "patients/record/CamposPaciente.h"
#include "patients/window/ComandosMenu.h"
#include "patients/window/PacientesFixture.h"
#include "patients/window/PanelVacunas.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/PicturePanel.h"
#include "platform/ui/Twips.h"
#include "support/Raton.h"
#include "support/TestRegistry.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest>

namespace {

// Boxes built on a scroll area, such as a QPlainTextEdit, get their mouse events through the
// viewport, so events go there. Any other widget takes them directly.
QWidget *superficie(QWidget *caja)
{
    auto *area = qobject_cast<QAbstractScrollArea *>(caja);
    return area ? area->viewport() : caja;
}

// The pointer moving over a box, with no button pressed.
void pasar(QWidget *caja)
{
    testsupport::moverRaton(superficie(caja), QPoint(5, 5));
}

// A full press and release at one point, with the modifiers held throughout. The box sees the
// click exactly as a user gives it with Shift, Ctrl or Alt down.
void pulsar(QWidget *caja, Qt::MouseButton boton, Qt::KeyboardModifiers teclas)
{
    QTest::mousePress(superficie(caja), boton, teclas, QPoint(5, 5));
    QTest::mouseRelease(superficie(caja), boton, teclas, QPoint(5, 5));
}

// Stores one Cardiología patient, record 1, with a two-line consultation reason stored with CR LF
// and a growth pattern of "Normal". It then opens the window on that patient. Later checks find
// these exact values again in the enlarged view.
std::unique_ptr<FrmPacientes> ventana(PacientesFixture &f)
{
    f.anadir({{"Registro", "1"},
              {"TipoPaciente", "Cardiología"},
              {"MotivoConsulta", "Dolor abdominal\r\ndesde ayer"},
              {"CrecimientoPatron", "Normal"}});
    return f.abrir();
}

} // namespace

class TestAyudaFicha : public QObject {
    Q_OBJECT
private slots:
    // Walks every TxtDatos index and collects those whose field has the Largo form. The fixed list
    // pins down which boxes get the information icon and the enlarged view, so any change to the
    // field table shows here.
    void theLongBoxes()
    {
        // The boxes that get the information icon and the enlarged view.
        QList<int> largas;
        for (int i = 0; i < ficha::kNumTxtDatos; ++i) {
            if (ficha::campoDeTxtDatos(i)->forma == ficha::Forma::Largo)
                largas << i;
        }
        QCOMPARE(largas, QList<int>({7,  15, 16, 32, 33, 34,  35,  37,  42,  45,  46,  47,  48,  49,  50,  51,  52,
                                     53, 54, 55, 67, 68, 100, 101, 102, 103, 104, 107, 108, 110, 111, 112, 113, 114}));
    }

    void informationIconOverALongBoxInViewMode()
    {
        PacientesFixture f;
        auto w = ventana(f);
        pasar(w->TxtDatos[7]);
        QVERIFY(esVisible(w->PicImgInfo));
        // The icon is placed at the box's corner, offset by the position of the panel that holds
        // the box. Box 7 sits on PicPaciente. Box 32 below sits on PicCrecimiento.
        QCOMPARE(w->PicImgInfo->pos(), w->TxtDatos[7]->pos() + w->PicPaciente->pos());
        QVERIFY(w->TmrInfo->isActive());

        // Moving on does not restart the timer: the icon goes 3000 ms after it came.
        const int restante = w->TmrInfo->remainingTime();
        QTest::qWait(30);
        pasar(w->TxtDatos[7]);
        QVERIFY(w->TmrInfo->remainingTime() < restante);

        // A box of the growth panel: its corner within the panel.
        pasar(w->TxtDatos[32]);
        QCOMPARE(w->PicImgInfo->pos(), w->TxtDatos[32]->pos() + w->PicCrecimiento->pos());

        // Calls the timer's handler directly instead of waiting out the timeout. The hiding is
        // checked without a real delay, and the timer is seen to be stopped as well.
        w->TmrInfo_Timer();
        QVERIFY(!esVisible(w->PicImgInfo) && !w->TmrInfo->isActive());

        pasar(w->TxtDatos[1]); // not a long box
        QVERIFY(!esVisible(w->PicImgInfo) && !w->TmrInfo->isActive());
    }

    void noInformationIconWhileEditingOrOverTheVaccinations()
    {
        PacientesFixture f;
        auto w = ventana(f);
        // With the vaccination panel shown, long box 45 gets no icon. The panel is hidden again so
        // that the edit-mode checks start from the plain window.
        w->PicVacunas->show();
        pasar(w->TxtDatos[45]);
        QVERIFY(!esVisible(w->PicImgInfo));
        w->PicVacunas->hide();

        w->ActivarEdicion();
        pasar(w->TxtDatos[7]);
        QVERIFY(!esVisible(w->PicImgInfo));
        // The light bulbs do not depend on the mode.
        pasar(w->TxtDatos[ficha::caja::IMC]);
        // Each bulb belongs to one box. The IMC box shows bulb 0 only, and the genetic potential
        // box shows bulb 1 and starts the shared timer. One timer call then hides both bulbs.
        QVERIFY(esVisible(w->ImgInfo[0]) && !esVisible(w->ImgInfo[1]));
        pasar(w->TxtDatos[ficha::caja::PotencialGen]);
        QVERIFY(esVisible(w->ImgInfo[1]) && w->TmrInfo->isActive());
        w->TmrInfo_Timer();
        QVERIFY(!esVisible(w->ImgInfo[0]) && !esVisible(w->ImgInfo[1]));
    }

    void computationHelp()
    {
        PacientesFixture f;
        auto w = ventana(f);
        // Both messages are queued before the clicks, in the order they will be shown. allUsed
        // then confirms that each bulb raised its own text and nothing was left unshown.
        f.t.dialogs()
            .expectMessage("Cálculo del IMC", "El IMC, índice de masa corporal se calcula\r"
                                              "automáticamente utilizando la siguiente fórmula:\r"
                                              "\r"
                                              "Peso / Talla elevada al cuadrado\r"
                                              "\r"
                                              "Teclee el peso y luego la talla para que el\r"
                                              "programa calcule y escriba el IMC por usted.")
            .expectMessage("Cálculo del Potencial Genético",
                           "El Potencial Genético es calculado de la siguiente forma: \r"
                           "\r"
                           "Para los hombres: (talla de la madre + 0,125 + talla del padre) / 2\r"
                           "\r"
                           "Para las mujeres: ((talla del padre - 0.125) + talla de la madre) / 2\r"
                           "\r"
                           "Teclee la talla del padre y de la madre para que el programa haga los\r"
                           "cálculos e introduzca automáticamente el valor de este dato.");
        QTest::mouseClick(w->ImgInfo[0], Qt::LeftButton);
        QTest::mouseClick(w->ImgInfo[1], Qt::LeftButton);
        QVERIFY(f.t.dialogs().allUsed());
    }

    void decliningTheIconSwitchesItOffForGood()
    {
        PacientesFixture f;
        auto w = ventana(f);
        pasar(w->TxtDatos[7]);
        const QString texto = QStringLiteral("Para aumentar el tamaño de este cuadro de texto haga lo siguiente:\r"
                                             "\r"
                                             "Mantenga pulsada la tecla MAYUSCULAS y\r"
                                             "haga clic con el botón izquierdo del ratón.\r"
                                             "\r"
                                             "El texto aparecerá en un cuadro de mayor tamaño. Para hacerlo\r"
                                             "desaparecer mueva el puntero del ratón fuera de dicho cuadro.\r"
                                             "Puede hacer esto sobre cualquiera de los cuadros de texto que\r"
                                             "tienen la barra de desplazamiento vertical y no están vacíos.\r"
                                             "\r"
                                             "¿Desea volver a ver este icono informativo?");
        // Answering yes keeps the icon on and writes nothing: [Ayuda] Texto is still missing and
        // reads back as the "?" default. Answering no below clears MostrarAyudaTexto, hides the
        // icon and stores "No".
        f.t.dialogs().expectQuestion("Ver texto con letras de mayor tamaño", true, texto);
        QTest::mouseClick(w->PicImgInfo, Qt::LeftButton);
        QVERIFY(w->MostrarAyudaTexto);
        QCOMPARE(f.app().LeerIni("Ayuda", "Texto", "?"), QString("?"));

        f.t.dialogs().expectQuestion("Ver texto con letras de mayor tamaño", false, texto);
        QTest::mouseClick(w->PicImgInfo, Qt::LeftButton);
        QVERIFY(!w->MostrarAyudaTexto && !esVisible(w->PicImgInfo));
        QCOMPARE(f.app().LeerIni("Ayuda", "Texto", "?"), QString("No"));
        pasar(w->TxtDatos[7]);
        QVERIFY(!esVisible(w->PicImgInfo));

        // A later opening reads the setting.
        w.reset();
        auto otra = f.abrir();
        pasar(otra->TxtDatos[7]);
        QVERIFY(!esVisible(otra->PicImgInfo));
    }

    // Each row gives a box, a mouse button, the modifiers and whether the view opens. Only Shift
    // alone over a non-empty long box opens it, with either button. Box 15 is long but empty for
    // the fixture patient. Box 1 is not a long box.
    void enlargedView_data()
    {
        QTest::addColumn<int>("caja");
        QTest::addColumn<int>("boton");
        QTest::addColumn<int>("teclas");
        QTest::addColumn<bool>("abre");
        QTest::newRow("shift, left button") << 7 << int(Qt::LeftButton) << int(Qt::ShiftModifier) << true;
        QTest::newRow("shift, right button") << 7 << int(Qt::RightButton) << int(Qt::ShiftModifier) << true;
        QTest::newRow("no shift") << 7 << int(Qt::LeftButton) << int(Qt::NoModifier) << false;
        QTest::newRow("shift and ctrl") << 7 << int(Qt::LeftButton) << int(Qt::ShiftModifier | Qt::ControlModifier)
                                        << false;
        QTest::newRow("shift and alt") << 7 << int(Qt::LeftButton) << int(Qt::ShiftModifier | Qt::AltModifier) << false;
        QTest::newRow("an empty long box") << 15 << int(Qt::LeftButton) << int(Qt::ShiftModifier) << false;
        QTest::newRow("not a long box") << 1 << int(Qt::LeftButton) << int(Qt::ShiftModifier) << false;
    }
    void enlargedView()
    {
        QFETCH(int, caja);
        QFETCH(int, boton);
        QFETCH(int, teclas);
        QFETCH(bool, abre);
        PacientesFixture f;
        auto w = ventana(f);
        // Box 1 is given text so that the "not a long box" row fails because of the box's form,
        // not because the box is empty.
        setBoxText(w->TxtDatos[1], "Ana");
        pulsar(w->TxtDatos[caja], Qt::MouseButton(boton), Qt::KeyboardModifiers(teclas));
        QCOMPARE(esVisible(w->TxtLupa), abre);
        if (!abre)
            return;
        // The view's text is the field title in «», then CR LF, a line of 115 dashes, CR LF, and
        // the stored text with its own CR LF kept.
        QCOMPARE(boxText(w->TxtLupa), "«Motivo de la consulta»\r\n" + QString(115, '-')
                                          + "\r\n"
                                            "Dolor abdominal\r\ndesde ayer");
        QVERIFY(w->TxtLupa->isReadOnly());
    }

    // Pressed as the window system gives it, Shift with the right button opens the
    // enlarged view alone: the box's context menu does not come over it. Without Shift
    // the context menu comes as usual.
    void shiftRightButtonBringsNoContextMenu_data()
    {
        QTest::addColumn<int>("teclas");
        QTest::addColumn<bool>("abre");
        QTest::newRow("shift") << int(Qt::ShiftModifier) << true;
        QTest::newRow("no shift") << int(Qt::NoModifier) << false;
    }
    void shiftRightButtonBringsNoContextMenu()
    {
        QFETCH(int, teclas);
        QFETCH(bool, abre);
        PacientesFixture f;
        auto w = ventana(f);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // A context menu that opens is noted and closed, so that its own event loop ends.
        bool menu = false;
        QTimer cerrarMenu;
        cerrarMenu.callOnTimeout([&menu] {
            if (QWidget *emergente = QApplication::activePopupWidget()) {
                menu = true;
                emergente->close();
            }
        });
        cerrarMenu.start(10);
        // The press takes the window system's route. The 30 ms wait lets the 10 ms timer fire, so
        // a context menu that opened is counted before the checks. Exactly one of the view and the
        // menu is expected.
        testsupport::pulsarPorVentana(superficie(w->TxtDatos[7]), Qt::RightButton, Qt::KeyboardModifiers(teclas));
        QTest::qWait(30);
        QCOMPARE(esVisible(w->TxtLupa), abre);
        QCOMPARE(menu, !abre);
    }

    void enlargedViewInEditModeAndItsClosing()
    {
        PacientesFixture f;
        auto w = ventana(f);
        w->ActivarEdicion();
        pulsar(w->TxtDatos[32], Qt::LeftButton, Qt::ShiftModifier);
        QVERIFY(esVisible(w->TxtLupa));
        QVERIFY(boxText(w->TxtLupa).startsWith("«Patrón»\r\n---"));
        // Leaving it closes it; so does any side-menu command.
        QEvent salir(QEvent::Leave);
        QApplication::sendEvent(w->TxtLupa, &salir);
        QVERIFY(!esVisible(w->TxtLupa));
        pulsar(w->TxtDatos[32], Qt::LeftButton, Qt::ShiftModifier);
        // The patient command stands in for any side-menu command. Afterwards box 32 still holds
        // "Normal", so closing the view leaves the underlying box's text unchanged.
        w->ImgSel_Click(menu::kPaciente);
        QVERIFY(!esVisible(w->TxtLupa));
        QCOMPARE(boxText(w->TxtDatos[32]), QString("Normal"));
    }
};

NUBROVEL_TEST(TestAyudaFicha)
#include "tst_AyudaFicha.moc"
