/*
 * Reads, lists, counts and changes the appointment rows of the shared record set app.RsAgenda, and
 * addresses each row by its bookmark id. Every write runs in a Transaction on app.BdPrincipal and
 * passes one DbStatus from step to step: a step runs only while that status is still good, and
 * commit is reached only when all steps were. guardarCita and borrarCita first read the row's
 * stored date with leerFechaCita and give it to actualizarCitaControl, and only then edit or
 * delete the row. Several functions move the record set's current row, and the caller sees that
 * move afterwards.
 */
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
    // The order of this table is the order of the SetField calls. Once one call fails, the others
    // are skipped, because each call runs only while s is still good.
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

DbRead<Cita> leerCita(RecordSet &rs)
{
    // The whole current row is read once. A failed read gives its status back as the failure of
    // the DbRead.
    const DbRead<RecordSet::Row> fila = rs.CurrentRow();
    if (!fila)
        return fila.status();
    // Fields are taken by name, so the order of the columns in the table does not matter here.
    return Cita{fila->field(FCita), fila->field(Paciente), fila->field(QStringLiteral("Contacto")),
                fila->field(QStringLiteral("Telefono")), fila->field(QStringLiteral("Observaciones"))};
}

DbRead<QList<CitaListada>> citasDelDia(AppState &app, const QString &fecha)
{
    // Only the Paciente column is listed, so values[0] below is the patient text, and the row id
    // comes with each listed row.
    const auto filas = app.RsAgenda->List(Criteria::eq(FCita, fecha), {Paciente});
    if (!filas)
        return filas.status();
    QList<CitaListada> citas;
    for (const RecordSet::ListedRow &fila : *filas)
        citas.append({fila.values[0], fila.id});
    return citas;
}

DbRead<int> contarCitasDelDia(AppState &app, const QString &fecha)
{
    // The criterion is the same as in citasDelDia, so the count equals the length of that list
    // while the table does not change between the calls.
    return app.RsAgenda->Count(Criteria::eq(FCita, fecha));
}

namespace {

// The date of the row `id`, read through the record set left standing on it; as a
// status for the store that rests on it.
DbStatus leerFechaCita(RecordSet &rs, qint64 id, QString &fecha)
{
    // A bookmark that cannot be set ends the read here, and fecha is left untouched. fecha is
    // written only when both steps succeed.
    DbStatus s = rs.SetBookmark(id);
    if (!s)
        return s;
    const DbRead<QString> leida = rs.Field(FCita);
    if (!leida)
        return leida.status();
    fecha = *leida;
    return s;
}

} // namespace

// FindFirst and FindNext walk each row that matches the date and the patient, and the first
// bookmark that differs from excluida is returned. For example, rows 12 and 15 on that day with
// excluida 12 give 15; with excluida 0 any match counts. A find that fails looks the same as no
// match, and both give 0.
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
    // leerFechaCita puts the bookmark on row id, the row that Edit then opens. The old date is
    // needed so that actualizarCitaControl can match it against the patient's next check-up.
    if (s && id != 0) {
        QString antes;
        s = leerFechaCita(rs, id, antes);
        if (s)
            s = actualizarCitaControl(app, nombres, antes, cita.fcita);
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
    // LastModified gives the id of the row just written, whether it was added or edited.
    const qint64 fila = rs.LastModified();
    // Deliberately unchecked: the row was stored just now, so it is there to stand on;
    // the status returned is the store's.
    (void)rs.SetBookmark(fila);
    // escrita may be null, and then the id is simply not reported.
    if (escrita)
        *escrita = fila;
    return s;
}

DbStatus borrarCita(AppState &app, qint64 id, const NombresPaciente &nombres)
{
    RecordSet &rs = *app.RsAgenda;
    Transaction t(app.BdPrincipal);
    DbStatus s = t.status();
    QString fecha;
    // The date is read and the check-up cleared before Delete, because the date can no longer be
    // read once the row is gone.
    if (s)
        s = leerFechaCita(rs, id, fecha);
    if (s)
        s = actualizarCitaControl(app, nombres, fecha, QString());
    if (s)
        s = rs.Delete();
    if (s)
        s = t.commit();
    return s;
}

DbRead<ListLines> citasAntiguas(AppState &app, const QDate &hoy)
{
    RecordSet &rs = *app.RsAgenda;
    ListLines antiguas;
    antiguas.reserve(rs.RecordCount()); // the most that can be old
    const DbStatus leidas = rs.ReadSorted(schema::LineaCita(), nullptr, {FCita},
                                          [&](const RecordSet::ListedBytes &fila) {
                                              // value(1) is what esCitaAntigua tests against hoy,
                                              // and value(0) is the text kept in the list beside
                                              // the row id.
                                              if (esCitaAntigua(fila.value(1), hoy))
                                                  antiguas.append(fila.id(), fila.value(0));
                                          });
    if (!leidas)
        return leidas;
    return antiguas;
}

DbStatus borrarCitas(AppState &app, const QList<qint64> &ids)
{
    RecordSet &rs = *app.RsAgenda;
    Transaction t(app.BdPrincipal);
    DbStatus s = t.status();
    // The ids are deleted in turn. After the first failure, neither SetBookmark nor Delete runs
    // again, and commit is skipped.
    for (const qint64 id : ids) {
        if (s)
            s = rs.SetBookmark(id);
        if (s)
            s = rs.Delete();
    }
    if (s)
        s = t.commit();
    // MoveFirst runs whether or not the deletes succeeded, so the caller finds the record set on
    // its first row even after a failure.
    rs.MoveFirst();
    return s;
}

} // namespace agenda
