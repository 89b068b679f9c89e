// The agenda window's work on one appointment: edit mode, the new-appointment
// command, moving, saving with the one-appointment-per-patient-and-day rule,
// cancelling and deleting.
#include "agenda/CargaDiaria.h"
#include "agenda/ComandosAgenda.h"
#include "agenda/FrmAgenda.h"
#include "agenda/MesAgenda.h"
#include "agenda/PacienteCita.h"
#include "agenda/TablaAgenda.h"
#include "agenda/TextosAgenda.h"
#include "core/AppState.h"
#include "core/BaseDatosDanada.h"
#include "platform/db/BackToRow.h"
#include "platform/text/Formats.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/TextBoxes.h"

using namespace agenda;

namespace {
// The title of every refusal to save.
const QString NoSePuedeGuardar = QStringLiteral("No se puede guardar");
} // namespace

// Edit mode is not a flag: it is box 0 having the edit colour. ActivarEdicion colours every box,
// but the code that leaves edit mode only clears box 0, which is enough for this test.
bool FrmAgenda::enEdicion() const
{
    return hasEditColor(TxtDatos[0]);
}

// The day's list is disabled so that no other appointment can be picked while one is being edited.
void FrmAgenda::ActivarEdicion()
{
    for (auto [i, caja] : TxtDatos)
        setEditColor(caja, true);
    LstCitas->setEnabled(false);
}

void FrmAgenda::TxtDatos_KeyUp(int)
{
    // Under the purge panel the boxes only show the appointment.
    if (!PicBorrar->isHidden())
        return;
    // Only the first key release enters edit mode. It records the shown appointment as
    // CitaGuardada, the row FinEdicion returns to; later key releases change nothing.
    if (!enEdicion()) {
        ActivarEdicion();
        CitaGuardada = CitaMostrada;
    }
}

void FrmAgenda::TxtDatos_DblClick(int Index)
{
    selectAll(TxtDatos[Index]);
}

// Acts only on the long date, and only while an existing appointment is shown with no banner, no
// new appointment and no purge panel. It swaps the date for a prompt that Guardar recognises by
// its text.
void FrmAgenda::LblFecha_Click(int Index)
{
    if (Index != 0 || !ImgNoDatos->isHidden() || !ImgNoCitas->isHidden() || ModoNueva || !PicBorrar->isHidden()
        || CitaMostrada == 0)
        return;
    LblFecha[0]->setText(SeleccioneNuevaFecha);
    aspectoEnlace(false);
    if (!enEdicion()) {
        ActivarEdicion();
        CitaGuardada = CitaMostrada;
    }
    LstCitas->setEnabled(false);
}

void FrmAgenda::LblFecha_MouseMove(int Index)
{
    // Sets the link look once. It skips the work when the label is already underlined, shows the
    // prompt, or is covered by a banner, edit mode or the purge panel.
    if (Index != 0 || LblFecha[0]->font().underline() || LblFecha[0]->text() == SeleccioneNuevaFecha
        || !ImgNoDatos->isHidden() || !ImgNoCitas->isHidden() || enEdicion() || !PicBorrar->isHidden())
        return;
    aspectoEnlace(true);
}

void FrmAgenda::Form_MouseMove()
{
    if (LblFecha[0]->font().underline())
        aspectoEnlace(false);
}

// Reaching the day's limit only brings a notice; the new appointment is still prepared. When
// pedida_ is set the notice is skipped.
void FrmAgenda::NuevaCita()
{
    if (!pedida_ && avisarLimiteAlcanzado(LstCitas->count(), CitasDiarias)) {
        app.dialogs().message(QStringLiteral("Va a sobre pasar el número de citas diaria"),
                              QStringLiteral("Aunque puede crear el número de citas que desee para cada\r"
                                             "día, el que ha seleccionado ya ha alcanzado el número\r"
                                             "total de citas diarias. Pulse «Aceptar» y continue."));
    }
    // The shown row is kept before PrepararCampos runs and is stored in CitaGuardada afterwards,
    // so cancelling the new appointment returns to it.
    const qint64 mostrada = CitaMostrada;
    ModoNueva = true;
    PrepararCampos();
    CitaGuardada = mostrada;
    ActivarEdicion();
    TxtDatos[0]->setFocus();
}

void FrmAgenda::ImgSel_DblClick(int Index)
{
    // A double click only acts in edit mode, and only on the save and cancel commands.
    if (!enEdicion())
        return;
    if (Index == kGuardar)
        Guardar();
    else if (Index == kCancelar)
        Cancelar();
}

// Checks the names first, then the date, then whether the patient already has an appointment that
// day, and only then writes.
void FrmAgenda::Guardar()
{
    const QString nombre = texto(0);
    const QString apellidos = texto(1);
    if (nombre.isEmpty() || apellidos.isEmpty()) {
        app.dialogs().message(NoSePuedeGuardar, QStringLiteral("Introduzca el nombre y apellidos del paciente."));
        // Focus goes to the first empty name box, checking the first name before the surnames.
        TxtDatos[nombre.isEmpty() ? 0 : 1]->setFocus();
        return;
    }
    if (pedida_ && !diaElegido_) {
        app.dialogs().message(QStringLiteral("No se puede crear la cita"),
                              QStringLiteral("Seleccione una fecha para la cita."));
        return;
    }
    // The prompt still showing means no day was picked, so the leaf is redrawn for FechaSel and
    // the appointment keeps that date.
    if (LblFecha[0]->text() == SeleccioneNuevaFecha)
        mostrarHoja(FechaSel);

    const QString paciente = textoPaciente(apellidos, nombre);
    qint64 escrita = 0;
    if (ModoNueva) {
        // A non-zero row means this patient already has an appointment on FechaSel.
        if (otraCitaDelPaciente(app, FechaSel, paciente) != 0) {
            app.dialogs().message(NoSePuedeGuardar, QStringLiteral("Ya existe una cita para ese paciente,\r"
                                                                   "programada para el día seleccionado."));
            return;
        }
        if (!GuardarCita(0, escrita))
            return;
        // With pedida_ the chosen date is handed back through citaGuardada_ and the window closes,
        // instead of returning to the list.
        if (pedida_) {
            setEditColor(TxtDatos[0], false);
            citaGuardada_ = FechaSel;
            Descargar();
            return;
        }
        // The new row becomes CitaGuardada, so FinEdicion lists its day with it selected.
        CitaGuardada = escrita;
        FinEdicion();
        return;
    }

    // An existing appointment: the same patient may not have another one that day.
    // The appointment itself is no conflict, even with its letter case changed.
    RecordSet &rs = *app.RsAgenda;
    // Positions the record set on the edited row, so its stored date and patient can be compared
    // with the boxes.
    if (const DbStatus s = rs.SetBookmark(CitaGuardada); !s) {
        app.dialogs().message(NoSePuedeGuardar, s.message);
        return;
    }
    const DbRead<Cita> leida = leerCita(rs);
    if (!leida) {
        AvisarLecturaFallida(app, QStringLiteral("los datos de esta cita"));
        return;
    }
    const Cita &guardada = *leida;
    // With the date and patient text unchanged, the conflict search is skipped.
    const bool igual = guardada.fcita == FechaSel && guardada.paciente == paciente;
    bool otraCita = false;
    if (!igual) {
        const BackToRow vuelta(rs);
        otraCita = otraCitaDelPaciente(app, FechaSel, paciente, CitaGuardada) != 0;
    }
    if (otraCita) {
        app.dialogs().message(NoSePuedeGuardar, QStringLiteral("Ya existe una cita para ese paciente\r"
                                                               "programada para el día seleccionado."));
        // On a conflict the boxes and the date go back to the stored values. Edit mode stays on,
        // so the user can correct them.
        const NombresPaciente nombres = partirPaciente(guardada.paciente);
        ponerTexto(0, nombres.nombre);
        ponerTexto(1, nombres.apellidos);
        FechaSel = guardada.fcita;
        mostrarHoja(FechaSel);
        return;
    }
    if (!GuardarCita(CitaGuardada, escrita))
        return;
    FinEdicion();
}

// Writes the boxes as one appointment, with the patient written as "surnames, first name". A new
// appointment passes row 0. On success `escrita` holds the written row, and that row is added to
// the day's list under the patient text.
bool FrmAgenda::GuardarCita(qint64 fila, qint64 &escrita)
{
    const Cita cita{FechaSel, textoPaciente(texto(1), texto(0)), texto(2), texto(3), texto(4)};
    const DbStatus s = guardarCita(app, ModoNueva ? 0 : fila, cita, NombresPaciente{texto(1), texto(0)}, &escrita);
    if (!s) {
        app.dialogs().message(NoSePuedeGuardar, s.message);
        return false;
    }
    LstCitas->add(cita.paciente, escrita);
    return true;
}

// With pedida_ cancelling closes the window; otherwise it returns to the stored or previously
// shown appointment.
void FrmAgenda::Cancelar()
{
    if (pedida_) {
        setEditColor(TxtDatos[0], false);
        Descargar();
        return;
    }
    FinEdicion();
}

void FrmAgenda::FinEdicion()
{
    ModoNueva = false;
    setEditColor(TxtDatos[0], false);
    // Back to the appointment just stored, or to the one shown before: its day is
    // listed again with it selected. Without one, the selected day is listed again.
    RecordSet &rs = *app.RsAgenda;
    // With CitaGuardada 0, no bookmark is tried and the selected day is listed.
    bool hayGuardada = CitaGuardada != 0 && rs.SetBookmark(CitaGuardada).ok();
    if (hayGuardada) {
        const DbRead<QString> fecha = rs.Field(QStringLiteral("FCita"));
        hayGuardada = fecha.ok();
        if (fecha)
            FechaSel = *fecha;
        else
            AvisarLecturaFallida(app, QStringLiteral("los datos de esta cita"));
    }
    LstCitas->setEnabled(true);
    CargarCitasDia();
    if (hayGuardada) {
        const int fila = LstCitas->rowOfId(CitaGuardada);
        if (fila > 0)
            LstCitas->setCurrentRow(fila);
    }
    // The grid moves to the month of the resulting date. A date that cannot be read leaves the
    // month shown as it was.
    if (const auto dia = formats::leerFecha(FechaSel)) {
        MesVista = dia->month();
        AnhoVista = dia->year();
    }
    DibujarMes();
    MarcarDias();
}

void FrmAgenda::EliminarCita()
{
    // There is nothing to delete while the no-appointments banner is up or no appointment is
    // shown.
    if (!ImgNoCitas->isHidden() || CitaMostrada == 0)
        return;
    const QString pregunta = QStringLiteral("La operación de eliminar una cita programada no\r"
                                            "se puede deshacer, es decir, perderá los datos de\r"
                                            "esa cita programada que elimine.\r\r"
                                            "¿Desea eliminar esta cita previa?:\r\r")
                             + FechaSel + QChar('\r') + texto(1) + QStringLiteral(", ") + texto(0);
    if (!app.dialogs().question(QStringLiteral("Eliminar cita programada"), pregunta)) {
        app.dialogs().message(QStringLiteral("Operación cancelada"),
                              QStringLiteral("No se ha eliminado la cita programada."));
        return;
    }
    const DbStatus s = borrarCita(app, CitaMostrada, NombresPaciente{texto(1), texto(0)});
    if (!s) {
        app.dialogs().message(QStringLiteral("No se puede eliminar la cita"), s.message);
        return;
    }
    // Once the row is gone, the day is listed again. Its cell is recoloured from the new count,
    // but only if that day is in the month on view.
    CitaMostrada = 0;
    CargarCitasDia();
    const auto dia = formats::leerFecha(FechaSel);
    if (dia && dia->month() == MesVista && dia->year() == AnhoVista)
        setForeColor(LblDias[celdaDelDia(dia->day(), MesVista, AnhoVista)],
                     colorCarga(cargaDelDia(LstCitas->count(), CitasDiarias)));
}
