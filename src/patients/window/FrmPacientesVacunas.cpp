// The vaccination sheet of the patient window: the panel over the clinical history
// sheet, its help on typing dates, renaming a row, the key filter and the check of the
// dose boxes, and the calendar for them. The card itself (titles, dates, free text) is
// loaded and stored through PanelVacunas; any change switches the window into edit
// mode, and the save stores it.
#include "patients/window/FrmPacientes.h"

#include "core/AppState.h"
#include "patients/record/CartillaVacunas.h"
#include "patients/record/FechasPaciente.h"
#include "patients/record/ReglasEntrada.h"
#include "patients/window/BarraGuardar.h"
#include "patients/window/ComandosMenu.h"
#include "patients/window/PanelCalendario.h"
#include "patients/window/PanelVacunas.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/KeyUps.h"
#include "platform/ui/TextBoxes.h"
#include "platform/ui/Twips.h"
#include "platform/ui/TypedKeys.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>

#include <algorithm>

using namespace ficha;
using Destino = PanelCalendario::Destino;

namespace {

const QColor kTituloSenalado(255, 0, 0); // a row title under the pointer

const QString kTituloAyuda = QStringLiteral("Ayuda sobre las fechas.");
const QString kAyuda = QStringLiteral("Es recomendable introducir las fechas desde el calendario\r"
                                      "para evitar errores en el formato de la fecha a guardar.\r"
                                      "\r"
                                      "Haga doble clic sobre el cuadro donde quiere introducir\r"
                                      "una fecha para mostrar el calendario o bien escríbala así:\r"
                                      "\r"
                                      "dd/mm/aaaa :: ej. 02/07/1992\r"
                                      "\r"
                                      "¿Desea mostrar esta información la próxima vez?");
const QString kPedirNombre = QStringLiteral("Introduzca el nuevo nombre de la vacuna.\r"
                                            "\r"
                                            "Recuerde: si la vacuna que está modificando\r"
                                            "contiene fechas guardadas éstas se reiniciarán");

QString confirmarNombre(const QString &tituloActual)
{
    return QStringLiteral("Existen datos (fechas) guardadas para la vacuna anterior:\r\r") + tituloActual
           + QStringLiteral("\r\rSi modifica el nombre de la vacuna se reiniciarán los datos.\r\r¿Desea continuar?");
}

bool esTituloDeFila(int Index)
{
    return Index >= 0 && Index < kCajasDosis && Index % kDosisPorFila == 0;
}

bool esCajaDosis(int Index)
{
    return Index >= 0 && Index < kCajasDosis;
}

bool esClicIzquierdo(const QEvent *e, QEvent::Type tipo)
{
    return e->type() == tipo && static_cast<const QMouseEvent *>(e)->button() == Qt::LeftButton;
}

// Where the calendar opens for dose box Index, in the main panel's pixels: right of the
// four dose boxes of its row and level with it, within the main panel. So the vaccine's
// name and the row's dates stay in sight while a day is picked.
QPoint lugarJuntoAFila(const PanelVacunas &panel, const QWidget *PicMain, const QSize &calendario, int Index)
{
    constexpr int kMargen = 120; // twips between the last dose box and the calendar
    const QWidget *ultima = panel.TxtVacunas[Index - Index % kDosisPorFila + kDosisPorFila - 1];
    const QPoint derecha = ultima->mapTo(PicMain, QPoint(ultima->width(), 0));
    const int x = std::min(derecha.x() + twips::toPx(kMargen), PicMain->width() - calendario.width());
    const int y = std::clamp(derecha.y(), 0, PicMain->height() - calendario.height());
    return {x, y};
}

} // namespace

void FrmPacientes::ConectarVacunas()
{
    connect(ImgVacunas, &ImageButton::clicked, this, &FrmPacientes::ImgVacunas_Click);

    for (auto [i, titulo] : PicVacunas->LblVacunas)
        titulo->setMouseTracking(true);
    PicVacunas->LblVacunas.onEvent(&filtros_, [this](int Index, QEvent *e) {
        if (esClicIzquierdo(e, QEvent::MouseButtonRelease)) {
            LblVacunas_Click(Index);
        } else if (e->type() == QEvent::MouseMove) {
            LblVacunas_MouseMove(Index);
            return true; // the panel under the title does not take its colour back
        }
        return false;
    });
    PicVacunas->setMouseTracking(true);
    auto *panel = new controlarray::EventRelay([this](QObject *o) { return o == PicVacunas ? 0 : -1; },
                                               [this](int, QEvent *e) {
                                                   if (e->type() == QEvent::MouseMove)
                                                       PicVacunas_MouseMove();
                                                   return false;
                                               });
    panel->setParent(&filtros_);
    PicVacunas->installEventFilter(panel);

    // Clicks: on the boxes themselves, and on the viewport of the free-text box.
    const auto raton = [this](int Index, QEvent *e) {
        if (esClicIzquierdo(e, QEvent::MouseButtonRelease)) {
            TxtVacunas_Click(Index);
        } else if (esClicIzquierdo(e, QEvent::MouseButtonDblClick)) {
            TxtVacunas_DblClick(Index);
            return true; // the whole text is selected, not a word
        }
        return false;
    };
    auto *otras = static_cast<QPlainTextEdit *>(PicVacunas->TxtVacunas[kCajaOtras]);
    auto *visor = new controlarray::EventRelay([otras](QObject *o) { return o == otras->viewport() ? kCajaOtras : -1; },
                                               raton);
    visor->setParent(&filtros_);
    otras->viewport()->installEventFilter(visor);

    for (auto [i, caja] : PicVacunas->TxtVacunas) {
        filterTypedKeys(caja, [this, Index = i](QChar KeyAscii) -> std::optional<QChar> {
            TxtVacunas_KeyPress(Index, KeyAscii);
            return KeyAscii.isNull() ? std::nullopt : std::optional<QChar>(KeyAscii);
        });
        onKeyUp(caja, [this, Index = i](const QKeyEvent &k) { TxtVacunas_KeyUp(Index, k.key(), k.modifiers()); });
    }
    PicVacunas->TxtVacunas.onEvent(&filtros_, [this, raton](int Index, QEvent *e) {
        switch (e->type()) {
        case QEvent::FocusOut: {
            // Leaving the box for another control of the window; switching to another
            // window (a message box among them) or opening a menu is no leaving. The
            // check runs once the focus has moved.
            const Qt::FocusReason razon = static_cast<QFocusEvent *>(e)->reason();
            if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason)
                QTimer::singleShot(0, this, [this, Index] { TxtVacunas_LostFocus(Index); });
            return false;
        }
        default: return raton(Index, e);
        }
    });
}

// --- The panel ------------------------------------------------------------------------------

void FrmPacientes::ImgVacunas_Click()
{
    if (esVisible(PicImgInfo))
        PicImgInfo->hide();
    PicVacunas->setVisible(!esVisible(PicVacunas));
    if (!esVisible(PicVacunas))
        return;
    if (app_.LeerIni(QStringLiteral("Ayuda"), QStringLiteral("Vacunas"), QStringLiteral("Si")) != QLatin1String("Si"))
        return;
    // A help text not turned off comes once more; that costs the user nothing.
    if (!app_.dialogs().question(kTituloAyuda, kAyuda))
        (void)app_.EscribirIni(QStringLiteral("Ayuda"), QStringLiteral("Vacunas"), QStringLiteral("No"));
}

void FrmPacientes::LblVacunas_MouseMove(int Index)
{
    if (!esTituloDeFila(Index))
        return;
    QLabel *titulo = PicVacunas->LblVacunas[Index];
    if (titulo->palette().color(QPalette::WindowText) != kTituloSenalado)
        setForeColor(titulo, kTituloSenalado);
}

void FrmPacientes::PicVacunas_MouseMove()
{
    for (auto [i, titulo] : PicVacunas->LblVacunas) {
        if (esTituloDeFila(i) && titulo->palette().color(QPalette::WindowText) == kTituloSenalado)
            setForeColor(titulo, Qt::black);
    }
}

// --- Renaming a row -------------------------------------------------------------------------

void FrmPacientes::LblVacunas_Click(int Index)
{
    if (!esTituloDeFila(Index))
        return; // "OTRAS:" is no row title
    Dialogs &dialogs = app_.dialogs();
    QLabel *titulo = PicVacunas->LblVacunas[Index];
    const auto respuesta = dialogs.input(titulo->text(), kPedirNombre);
    const NuevoTituloVacuna nuevo = RenombrarVacuna(respuesta.value_or(QString()));
    if (nuevo.estado == NuevoTituloVacuna::Estado::SinCambio)
        return;
    if (nuevo.estado == NuevoTituloVacuna::Estado::Rechazado) {
        dialogs.message(kNombreVacunaNoValido.titulo, kNombreVacunaNoValido.texto);
        return;
    }

    // The row's dates belong to the vaccine it named: a new name empties them, once
    // the user agrees.
    bool conFechas = false;
    for (int b = Index; b < Index + kDosisPorFila; ++b)
        conFechas = conFechas || !boxText(PicVacunas->TxtVacunas[b]).isEmpty();
    if (conFechas) {
        if (!dialogs.question(QStringLiteral("Confirme modificación del nombre de la vacuna"),
                              confirmarNombre(titulo->text())))
            return;
        for (int b = Index; b < Index + kDosisPorFila; ++b)
            setBoxText(PicVacunas->TxtVacunas[b], QString());
    }
    setBoxText(titulo, nuevo.titulo);
    TxtVacunas_KeyUp(kCajaOtras, 0, Qt::NoModifier);
}

// --- The boxes -------------------------------------------------------------------------------

void FrmPacientes::TxtVacunas_Click(int Index)
{
    PicCalendario->destino = {Destino::Caja::TxtVacunas, Index};
}

void FrmPacientes::TxtVacunas_DblClick(int Index)
{
    selectAll(PicVacunas->TxtVacunas[Index]);
    if (esCajaDosis(Index) && !esVisible(PicCalendario)) {
        // Beside the row's dose boxes, without taking the focus from the box.
        PicCalendario->move(lugarJuntoAFila(*PicVacunas, PicMain, PicCalendario->size(), Index));
        PicCalendario->raise();
        PicCalendario->show();
    }
    PicCalendario->destino = {Destino::Caja::TxtVacunas, Index};
}

void FrmPacientes::TxtVacunas_KeyPress(int Index, QChar &KeyAscii)
{
    const QString texto = boxText(PicVacunas->TxtVacunas[Index]);
    KeyAscii = FiltrarTecla(FiltroDeTxtVacunas(Index), texto, KeyAscii).value_or(QChar());
}

void FrmPacientes::TxtVacunas_KeyUp(int, int, Qt::KeyboardModifiers)
{
    EmpezarEdicion();
}

void FrmPacientes::TxtVacunas_LostFocus(int Index)
{
    if (esCajaDosis(Index))
        ValidarFechaVacuna(Index);
}

void FrmPacientes::ValidarFechaVacuna(int Index)
{
    QWidget *caja = PicVacunas->TxtVacunas[Index];
    if (ficha::ValidarFechaVacuna(boxText(caja)) == ResultadoFecha::Aceptada)
        return;
    app_.dialogs().message(kFechaIncorrecta.titulo, kFechaIncorrecta.texto);
    setBoxText(caja, QString());

    // The box comes up again, with the calendar open for it.
    if (!esVisible(PicVacunas)) {
        if (!esVisible(PicResumen))
            ImgSel_Click(menu::kHistorial);
        if (esVisible(ImgOrientIco))
            ImgMasDatos_Click();
        PicVacunas->show();
    }
    caja->setFocus();
    TxtVacunas_DblClick(Index);
}
