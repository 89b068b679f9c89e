/*
 * Rewrites one patient's FCitaControl through Edit, SetField and Update on the shared patient
 * recordset.
 */
#include "agenda/CitaControl.h"

#include "core/AppState.h"

namespace agenda {

DbStatus actualizarCitaControl(AppState &app, const NombresPaciente &nombres, const QString &fechaCita,
                               const QString &nuevaFecha)
{
    RecordSet &pacientes = *app.RsPacientes;
    const Criteria paciente = criterioPaciente(nombres) && Criteria::eq(QStringLiteral("FCitaControl"), fechaCita);
    // An empty table returns an empty status without searching.
    if (pacientes.RecordCount() == 0)
        return {};
    pacientes.MoveLast();
    pacientes.MoveFirst();
    // A failed search leaves nothing in edit and returns the empty status.
    if (!pacientes.FindFirst(paciente))
        return {};
    DbStatus s = pacientes.Edit();
    if (s)
        s = pacientes.SetField(QStringLiteral("FCitaControl"), nuevaFecha);
    if (s)
        s = pacientes.Update();
    // Cancelling after any failed step leaves no half-done edit pending on the shared recordset.
    if (!s)
        pacientes.CancelUpdate();
    return s;
}

} // namespace agenda
