#include "agenda/TablaAgenda.h"

#include "agenda/CitaControl.h"
#include "agenda/CitasAntiguas.h"
#include "core/AppState.h"

namespace agenda {

namespace {

const QString FCita = QStringLiteral("FCita");
const QString Paciente = QStringLiteral("Paciente");

// Sets the five fields of the row being added or edited and stores it; on failure
// the edit is dropped.
DbStatus escribirCita(RecordSet &rs, const Cita &c)
{
    const std::pair<QString, QString> campos[] = {{FCita, c.fcita},
                                                  {Paciente, c.paciente},
                                                  {QStringLiteral("Contacto"), c.contacto},
                                                  {QStringLiteral("Telefono"), c.telefono},
                                                  {QStringLiteral("Observaciones"), c.observaciones}};
    DbStatus s;
    for (const auto &[campo, valor] : campos) {
        if (s)
            s = rs.SetField(campo, valor);
    }
    if (s)
        s = rs.Update();
    if (!s)
        rs.CancelUpdate();
    return s;
}

} // namespace

Cita leerCita(RecordSet &rs)
{
    return {rs.Field(FCita), rs.Field(Paciente), rs.Field(QStringLiteral("Contacto")),
            rs.Field(QStringLiteral("Telefono")), rs.Field(QStringLiteral("Observaciones"))};
}

QList<CitaListada> citasDelDia(AppState &app, const QString &fecha)
{
    QList<CitaListada> citas;
    for (const RecordSet::ListedRow &fila : app.RsAgenda->List(Criteria::eq(FCita, fecha), {Paciente}))
        citas.append({fila.values[0], fila.id});
    return citas;
}

int contarCitasDelDia(AppState &app, const QString &fecha)
{
    return app.RsAgenda->Count(Criteria::eq(FCita, fecha));
}

qint64 otraCitaDelPaciente(AppState &app, const QString &fecha, const QString &paciente, qint64 excluida)
{
    RecordSet &rs = *app.RsAgenda;
    const Criteria delPaciente = Criteria::eq(FCita, fecha) && Criteria::eq(Paciente, paciente);
    for (bool hay = rs.FindFirst(delPaciente); hay; hay = rs.FindNext(delPaciente)) {
        if (rs.Bookmark() != excluida)
            return rs.Bookmark();
    }
    return 0;
}

DbStatus guardarCita(AppState &app, qint64 id, const Cita &cita, const NombresPaciente &nombres, qint64 *escrita)
{
    RecordSet &rs = *app.RsAgenda;
    Transaction t(app.BdPrincipal);
    DbStatus s = t.status();
    if (s && id != 0) {
        s = rs.SetBookmark(id);
        if (s)
            s = actualizarCitaControl(app, nombres, rs.Field(FCita), cita.fcita);
        if (s)
            s = rs.Edit();
    } else if (s) {
        s = rs.AddNew();
    }
    if (s)
        s = escribirCita(rs, cita);
    if (s)
        s = t.commit();
    if (!s)
        return s;
    const qint64 fila = rs.LastModified();
    // Deliberately unchecked: the row was stored just now, so it is there to stand on;
    // the status returned is the store's.
    (void)rs.SetBookmark(fila);
    if (escrita)
        *escrita = fila;
    return s;
}

DbStatus borrarCita(AppState &app, qint64 id, const NombresPaciente &nombres)
{
    RecordSet &rs = *app.RsAgenda;
    Transaction t(app.BdPrincipal);
    DbStatus s = t.status();
    if (s)
        s = rs.SetBookmark(id);
    if (s)
        s = actualizarCitaControl(app, nombres, rs.Field(FCita), QString());
    if (s)
        s = rs.Delete();
    if (s)
        s = t.commit();
    return s;
}

QList<CitaListada> citasAntiguas(AppState &app, const QDate &hoy)
{
    QList<CitaListada> antiguas;
    for (RecordSet::SortedRow &fila : app.RsAgenda->ListSorted(schema::LineaCita(), {FCita})) {
        if (esCitaAntigua(fila.values[0], hoy))
            antiguas.append({std::move(fila.line), fila.id});
    }
    return antiguas;
}

DbStatus borrarCitas(AppState &app, const QList<qint64> &ids)
{
    RecordSet &rs = *app.RsAgenda;
    Transaction t(app.BdPrincipal);
    DbStatus s = t.status();
    for (const qint64 id : ids) {
        if (s)
            s = rs.SetBookmark(id);
        if (s)
            s = rs.Delete();
    }
    if (s)
        s = t.commit();
    rs.MoveFirst();
    return s;
}

} // namespace agenda
