/*
 * Moves RsPacientes to the mode's row id and reads that row, returning any bookmark failure
 * unchanged.
 */
#include "core/ModoPaciente.h"

#include "core/AppState.h"

DbRead<RecordSet::Row> LeerPaciente(AppState &app, const ModoPaciente &modo)
{
    RecordSet &rs = *app.RsPacientes;
    if (const DbStatus puesto = rs.SetBookmark(modo.fila()); !puesto)
        return puesto;
    return rs.CurrentRow();
}
