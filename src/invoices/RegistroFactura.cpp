/*
 * Reads, numbers and stores TblDatos invoice rows through a RecordSet. campos fixes the field
 * names and their order, both for reading a row and for writing one. siguienteNumero and
 * numeroOcupado back numeroLibre's choice of number, and guardarFactura checks the number and
 * writes the row inside one transaction. Each read failure is passed up as a status instead of a
 * value.
 */
#include "invoices/RegistroFactura.h"

#include "invoices/MesFacturas.h"
#include "platform/db/Criteria.h"
#include "platform/db/RecordSet.h"
#include "platform/text/Formats.h"

#include <algorithm>

namespace facturas {

namespace {

const QString NFact = QStringLiteral("NFact");

// The fields of a row in their order, with the invoice's values.
std::vector<std::pair<QString, QString>> campos(const Factura &f)
{
    return {{QStringLiteral("FFact"), f.ffact},     {NFact, f.nfact},
            {QStringLiteral("NomFact"), f.nomFact}, {QStringLiteral("NRegistro"), f.nRegistro},
            {QStringLiteral("TelFact"), f.telFact}, {QStringLiteral("Concepto"), f.concepto},
            {QStringLiteral("Total"), f.total},     {QStringLiteral("Anulada"), f.anulada}};
}

} // namespace

DbRead<Factura> leerFactura(RecordSet &rs)
{
    const DbRead<RecordSet::Row> fila = rs.CurrentRow();
    if (!fila)
        return fila.status();
    Factura f;
    f.id = rs.Bookmark();
    // These pointers must follow campos's order; campos is called here only for its names, and the
    // empty invoice's values are ignored.
    QString *valores[] = {&f.ffact, &f.nfact, &f.nomFact, &f.nRegistro, &f.telFact, &f.concepto, &f.total, &f.anulada};
    int i = 0;
    for (const auto &[campo, valor] : campos(f))
        *valores[i++] = fila->field(campo);
    return f;
}

DbRead<QString> siguienteNumero(RecordSet &rs)
{
    const auto filas = rs.ListAll({NFact});
    if (!filas)
        return filas.status();
    qint64 mayor = 0;
    for (const RecordSet::ListedRow &fila : *filas) {
        bool ok = false;
        // A stored "00000041" parses as 41; a text that does not parse is skipped, so with 41 and
        // "abc" stored the next number is 42.
        const qint64 n = fila.values.at(0).trimmed().toLongLong(&ok);
        if (ok)
            mayor = std::max(mayor, n);
    }
    return formats::numeroFactura(mayor + 1);
}

DbRead<bool> numeroOcupado(RecordSet &rs, const QString &nfact)
{
    const DbRead<int> conEse = rs.Count(Criteria::eq(NFact, nfact));
    if (!conEse)
        return conEse.status();
    return *conEse > 0;
}

DbRead<QString> numeroLibre(RecordSet &rs, const QString &propuesto)
{
    if (propuesto.isEmpty())
        return siguienteNumero(rs);
    const DbRead<bool> ocupado = numeroOcupado(rs, propuesto);
    if (!ocupado)
        return ocupado.status();
    // A taken proposal falls back to the next number instead of failing.
    return *ocupado ? siguienteNumero(rs) : DbRead<QString>(propuesto);
}

DbStatus guardarFactura(MesFacturas &mes, const Factura &f, qint64 *id)
{
    if (!mes.abierto())
        return DbStatus::fail(DbError::Closed, QStringLiteral("La base de datos de facturas está cerrada."));
    RecordSet &rs = mes.rs();
    Transaction t(mes.db());
    DbStatus s = t.status();
    if (s) {
        // The number is checked inside the transaction and before AddNew, so a taken number stores
        // nothing.
        const DbRead<bool> ocupado = numeroOcupado(rs, f.nfact);
        if (!ocupado)
            s = ocupado.status();
        else if (*ocupado)
            s = DbStatus::fail(DbError::WriteFailed,
                               QStringLiteral("Ya hay una factura con el número %1 en este mes.").arg(f.nfact));
    }
    // Each step runs only while the status is good, so s ends holding the first failure.
    if (s)
        s = rs.AddNew();
    for (const auto &[campo, valor] : campos(f)) {
        if (s)
            s = rs.SetField(campo, valor);
    }
    if (s)
        s = rs.Update();
    if (s)
        s = t.commit();
    if (!s) {
        // CancelUpdate runs on every failure, including one before AddNew.
        rs.CancelUpdate();
        return s;
    }
    // The new row's id makes it the current row and is also handed to the caller.
    const qint64 fila = rs.LastModified();
    // Deliberately unchecked: the row was stored just now, so it is there to stand on;
    // the status returned is the store's.
    (void)rs.SetBookmark(fila);
    if (id)
        *id = fila;
    return s;
}

} // namespace facturas
