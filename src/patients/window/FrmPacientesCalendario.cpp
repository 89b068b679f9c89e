// The calendar pop-up of the patient window, and the booking of the patient's next
// check-up in the agenda.
//
// The pop-up fills one date box with a picked day: the record's dates TxtDatos 3, 6
// and 57 through their date icons, the vaccination boxes through a double click
// (FrmPacientesVacunas.cpp). Which box the day goes into is kept in
// PicCalendario->destino.
//
// The booking opens the agenda for a new appointment of the patient, with the names,
// contact person and telephone; when the agenda closes, the day it stored goes into the
// next check-up box, and a cancel empties the box.
#include "patients/window/FrmPacientes.h"

#include "agenda/FrmAgenda.h"
#include "core/AppState.h"
#include "patients/record/CamposPaciente.h"
#include "patients/record/ReglasGuardado.h"
#include "patients/window/ComandosMenu.h"
#include "patients/window/PanelCalendario.h"
#include "patients/window/PanelVacunas.h"
#include "platform/text/Formats.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditColors.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTextCursor>

using Destino = PanelCalendario::Destino;

namespace {

constexpr int kCitaNueva = 2; // the date icon that books an appointment
constexpr int kLineaProximaCita = 5; // the header line "Fecha próxima consulta: ..."

const QColor kColorEnlace(128, 0, 0); // the header link under the pointer

// The record box each date icon fills.
int cajaDeIcono(int Index)
{
    switch (Index) {
    case 0: return ficha::caja::FIngreso;
    case 1: return ficha::caja::FNac;
    case 3: return ficha::caja::HFAnalisis;
    default: return -1;
    }
}

// The text of the box that shows a field of the record.
QString textoDeCampo(const ControlesFicha &c, const char *campo)
{
    return boxText(c.TxtDatos[ficha::campoPorNombre(QLatin1String(campo))->indice]);
}

} // namespace

void FrmPacientes::ConectarCalendario()
{
    ImgFecha.on(&ImageButton::clicked, [this](int Index, int) { ImgFecha_Click(Index); });
    connect(PicCalendario->Calendario, &QCalendarWidget::clicked, this, [this] { Calendario_Click(); });
    connect(PicCalendario->CmdCerrarCal, &QPushButton::clicked, this, &FrmPacientes::CmdCerrarCal_Click);

    LblDatosPaciente[kLineaProximaCita]->setMouseTracking(true);
    LblDatosPaciente.onEvent([this](int Index, QEvent *e) {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            LblDatosPaciente_Click(Index);
        } else if (e->type() == QEvent::MouseMove) {
            LblDatosPaciente_MouseMove(Index);
            // The move stays on the link, so the main panel does not take its colour back.
            return Index == kLineaProximaCita;
        }
        return false;
    });
}

// --- The pop-up ------------------------------------------------------------------------------

void FrmPacientes::ImgFecha_Click(int Index)
{
    if (Index == kCitaNueva) {
        // A new appointment for the patient, from the names as the boxes show them,
        // saved or not; the names without blanks at either end, as the save stores
        // them, so that the appointment finds its patient.
        // Until the booking is over, a date box that loses the focus to it is emptied
        // silently of an incomplete date.
        const QScopedValueRollback reservando(pidiendoCita_, true);
        const CitaPedida cita{ficha::NormalizarNombre(boxText(TxtDatos[ficha::caja::Nombre])),
                              ficha::NormalizarNombre(boxText(TxtDatos[ficha::caja::Apellidos])),
                              textoDeCampo(*this, "PContacto"), textoDeCampo(*this, "Telefono")};
        if (cita.nombre.isEmpty() || cita.apellidos.isEmpty()) {
            app_.dialogs().message(QStringLiteral("No se puede crear la cita previa."),
                                   QStringLiteral("Introduzca el nombre y apellidos del paciente\r"
                                                  "antes de crear una cita para el mismo."));
            return;
        }
        std::optional<QString> dia;
        {
            FrmAgenda agenda(app_, cita, this);
            agenda.exec();
            dia = agenda.citaGuardada();
        }
        setBoxText(TxtDatos[ficha::caja::FCitaControl], dia.value_or(QString()));
        Form_Activate();
        return;
    }

    const int caja = cajaDeIcono(Index);
    if (caja < 0)
        return;
    // The pop-up opens at the icon's left edge; its height stays where it is.
    PicCalendario->move(ImgFecha[Index]->x(), PicCalendario->y());
    PicCalendario->destino = {Destino::Caja::TxtDatos, caja};
    PicCalendario->raise();
    PicCalendario->show();
    PicCalendario->Calendario->setFocus();
}

void FrmPacientes::Calendario_Click()
{
    const QString fecha = formats::fecha(PicCalendario->Calendario->selectedDate());
    const Destino destino = PicCalendario->destino;
    if (destino.caja == Destino::Caja::TxtDatos) {
        setBoxText(TxtDatos[destino.indice], fecha);
    } else if (destino.caja == Destino::Caja::TxtVacunas && esVisible(PicVacunas)) {
        QWidget *caja = PicVacunas->TxtVacunas[destino.indice];
        if (auto *otras = qobject_cast<QPlainTextEdit *>(caja)) {
            // The free text of other vaccinations takes the day at its cursor: what
            // was written there stays, selected or not.
            QTextCursor cursor = otras->textCursor();
            cursor.clearSelection();
            cursor.insertText(fecha);
            otras->setTextCursor(cursor);
        } else {
            setBoxText(caja, fecha);
        }
        TxtVacunas_KeyUp(0, 0, Qt::NoModifier);
    }
    PicCalendario->hide();
    PicCalendario->destino = {};
}

void FrmPacientes::CmdCerrarCal_Click()
{
    const Destino destino = PicCalendario->destino;
    if (esVisible(PicVacunas) && destino.caja == Destino::Caja::TxtVacunas)
        PicVacunas->TxtVacunas[destino.indice]->setFocus();
    PicCalendario->destino = {};
    PicCalendario->hide();
}

// --- The next check-up link ----------------------------------------------------------------------

// A header line sized to its text: a line without text offers nothing to click.
void FrmPacientes::LblDatosPaciente_Click(int Index)
{
    if (Index != kLineaProximaCita || LblDatosPaciente[Index]->text().isEmpty())
        return;
    ActivarEdicion();
    if (app_.RsPacientes)
        PosicionGuardada = app_.RsPacientes->AbsolutePosition();
    ImgSel_Click(menu::kHistorial);
    if (!esVisible(PicResumen))
        ImgMasDatos_Click();
    ImgFecha_Click(kCitaNueva);
}

void FrmPacientes::LblDatosPaciente_MouseMove(int Index)
{
    if (Index != kLineaProximaCita)
        return;
    QLabel *enlace = LblDatosPaciente[Index];
    if (enlace->palette().color(QPalette::WindowText) != kColorEnlace)
        setForeColor(enlace, kColorEnlace);
}
