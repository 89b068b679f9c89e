// Hints and the enlarged view: the light bulbs by the body-mass-index and genetic-
// potential boxes, which explain how those values are worked out; the information icon
// over the long text boxes in view mode, which explains the enlarged view and can be
// switched off for good ([Ayuda] Texto = "No"); and the enlarged view itself, opened
// with Shift and a mouse button on a long text box that is not empty. The icons vanish
// at the latest 3000 ms after the timer started.
#include "patients/window/FrmPacientes.h"

#include "core/AppState.h"
#include "patients/record/CamposPaciente.h"
#include "patients/window/PanelVacunas.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/PicturePanel.h"
#include "platform/ui/Timers.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

// The long text boxes: the multi-line boxes of the record.
bool esCajaLarga(int Index)
{
    const ficha::CampoPaciente *campo = ficha::campoDeTxtDatos(Index);
    return campo && campo->forma == ficha::Forma::Largo;
}

// Whether a press with these keys held on box Index opens the enlarged view: Shift
// alone, on a long text box that is not empty.
bool abreLupa(int Index, const QWidget *caja, Qt::KeyboardModifiers teclas)
{
    teclas &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    return teclas == Qt::ShiftModifier && esCajaLarga(Index) && !boxText(caja).isEmpty();
}

// The surface of a box that receives the mouse: a multi-line box's viewport.
QWidget *superficie(QWidget *caja)
{
    auto *area = qobject_cast<QAbstractScrollArea *>(caja);
    return area ? area->viewport() : caja;
}

} // namespace

void FrmPacientes::ConectarAyuda()
{
    TmrInfo = new QTimer(this);
    TmrInfo->setObjectName(QStringLiteral("TmrInfo"));
    TmrInfo->setInterval(3000);
    connect(TmrInfo, &QTimer::timeout, this, &FrmPacientes::TmrInfo_Timer);

    // The enlarged view only shows; it goes away once the pointer leaves it.
    TxtLupa->setReadOnly(true);
    auto *lupa = new controlarray::EventRelay([this](QObject *o) { return o == TxtLupa ? 0 : -1; },
                                              [this](int, QEvent *e) {
                                                  if (e->type() == QEvent::Leave)
                                                      TxtLupa->hide();
                                                  return false;
                                              });
    lupa->setParent(&filtros_);
    TxtLupa->installEventFilter(lupa);

    // The pointer over a box and a button pressed on it.
    QMap<QObject *, int> cajas;
    for (auto [i, caja] : TxtDatos) {
        if (esCajaLarga(i) || i == ficha::caja::IMC || i == ficha::caja::PotencialGen)
            cajas.insert(superficie(caja), i);
    }
    auto *raton = new controlarray::EventRelay([cajas](QObject *o) { return cajas.value(o, -1); },
                                               [this](int i, QEvent *e) {
                                                   if (e->type() == QEvent::MouseMove) {
                                                       TxtDatos_MouseMove(i);
                                                   } else if (e->type() == QEvent::MouseButtonPress) {
                                                       const auto *m = static_cast<QMouseEvent *>(e);
                                                       return TxtDatos_MouseDown(i, m->button(), m->modifiers());
                                                   } else if (e->type() == QEvent::ContextMenu) {
                                                       // The right button press that opens the
                                                       // enlarged view brings no context menu.
                                                       const auto *c = static_cast<QContextMenuEvent *>(e);
                                                       return c->reason() == QContextMenuEvent::Mouse
                                                              && abreLupa(i, TxtDatos[i], c->modifiers());
                                                   }
                                                   return false;
                                               });
    raton->setParent(&filtros_);
    for (auto it = cajas.begin(); it != cajas.end(); ++it) {
        auto *w = static_cast<QWidget *>(it.key());
        w->setMouseTracking(true);
        w->installEventFilter(raton);
    }

    for (auto [i, bombilla] : ImgInfo)
        connect(bombilla, &ImageButton::clicked, this, &FrmPacientes::ImgInfo_Click);
    connect(PicImgInfo, &ImageButton::clicked, this, [this] { PicImgInfo_Click(); });
}

// --- Hint icons --------------------------------------------------------------------------------

void FrmPacientes::TxtDatos_MouseMove(int Index)
{
    QWidget *caja = TxtDatos[Index];
    if (MostrarAyudaTexto && boxColor(caja) == kViewColor && !esVisible(PicVacunas) && esCajaLarga(Index)) {
        // At the box's top left corner, in the main panel.
        const bool crecimiento = ficha::campoDeTxtDatos(Index)->hoja == ficha::Hoja::PicCrecimiento;
        const QWidget *hoja = crecimiento ? static_cast<QWidget *>(PicCrecimiento) : PicPaciente;
        PicImgInfo->move(caja->x() + hoja->x(), caja->y() + hoja->y());
        PicImgInfo->show();
        PicImgInfo->raise();
        setTimerEnabled(TmrInfo, true);
    }
    const int bombilla = Index == ficha::caja::IMC ? 0 : Index == ficha::caja::PotencialGen ? 1 : -1;
    if (bombilla >= 0) {
        ImgInfo[bombilla]->show();
        setTimerEnabled(TmrInfo, true);
    }
}

void FrmPacientes::TmrInfo_Timer()
{
    for (QWidget *icono :
         {static_cast<QWidget *>(ImgInfo[0]), static_cast<QWidget *>(ImgInfo[1]), static_cast<QWidget *>(PicImgInfo)}) {
        if (esVisible(icono))
            icono->hide();
    }
    setTimerEnabled(TmrInfo, false);
}

void FrmPacientes::ImgInfo_Click(int Index)
{
    if (Index == 0) {
        app_.dialogs().message(QStringLiteral("Cálculo del IMC"),
                               QStringLiteral("El IMC, índice de masa corporal se calcula\r"
                                              "automáticamente utilizando la siguiente fórmula:\r"
                                              "\r"
                                              "Peso / Talla elevada al cuadrado\r"
                                              "\r"
                                              "Teclee el peso y luego la talla para que el\r"
                                              "programa calcule y escriba el IMC por usted."));
    } else {
        app_.dialogs().message(QStringLiteral("Cálculo del Potencial Genético"),
                               QStringLiteral("El Potencial Genético es calculado de la siguiente forma: \r"
                                              "\r"
                                              "Para los hombres: (talla de la madre + 0,125 + talla del padre) / 2\r"
                                              "\r"
                                              "Para las mujeres: ((talla del padre - 0.125) + talla de la madre) / 2\r"
                                              "\r"
                                              "Teclee la talla del padre y de la madre para que el programa haga los\r"
                                              "cálculos e introduzca automáticamente el valor de este dato."));
    }
}

// Explains the enlarged view; "No" switches the information icon off, now and in later runs.
void FrmPacientes::PicImgInfo_Click()
{
    const bool verIcono = app_.dialogs().question(
        QStringLiteral("Ver texto con letras de mayor tamaño"),
        QStringLiteral("Para aumentar el tamaño de este cuadro de texto haga lo siguiente:\r"
                       "\r"
                       "Mantenga pulsada la tecla MAYUSCULAS y\r"
                       "haga clic con el botón izquierdo del ratón.\r"
                       "\r"
                       "El texto aparecerá en un cuadro de mayor tamaño. Para hacerlo\r"
                       "desaparecer mueva el puntero del ratón fuera de dicho cuadro.\r"
                       "Puede hacer esto sobre cualquiera de los cuadros de texto que\r"
                       "tienen la barra de desplazamiento vertical y no están vacíos.\r"
                       "\r"
                       "¿Desea volver a ver este icono informativo?"));
    if (verIcono)
        return;
    // An icon not turned off for good shows again at the next run; that costs nothing.
    (void)app_.EscribirIni(QStringLiteral("Ayuda"), QStringLiteral("Texto"), QStringLiteral("No"));
    MostrarAyudaTexto = false;
    PicImgInfo->hide();
}

// --- Enlarged view ---------------------------------------------------------------------------------

bool FrmPacientes::TxtDatos_MouseDown(int Index, Qt::MouseButton, Qt::KeyboardModifiers Shift)
{
    if (!abreLupa(Index, TxtDatos[Index], Shift))
        return false;
    const QString texto = boxText(TxtDatos[Index]);
    QString titulo = LblDatos[Index]->text();
    titulo.chop(1);
    setBoxText(TxtLupa, QStringLiteral("«") + titulo + QStringLiteral("»\r\n") + QString(115, QChar('-'))
                            + QStringLiteral("\r\n") + texto);
    TxtLupa->show();
    TxtLupa->raise();
    TxtLupa->setFocus();
    return true;
}
