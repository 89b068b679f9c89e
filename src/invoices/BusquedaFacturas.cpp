/*
 * Searches the month invoice files and acts on what it finds. listar turns a month's matching rows
 * into FacturaEncontrada entries: the month, the row id, the date and the name. buscarEnMeses and
 * buscarDia collect those entries and order them with ordenarEncontradas. abrirEn reopens a found
 * invoice's month on its row, and leerEncontrada and marcarAnulada use it before they read or
 * write. Each MesFacturas is a local, so its month is held only for the length of one call.
 */
#include "invoices/BusquedaFacturas.h"

#include "platform/db/RecordSet.h"
#include "platform/text/Formats.h"
#include "platform/text/SpanishOrder.h"

#include <algorithm>

namespace facturas {

namespace {

const QString FFact = QStringLiteral("FFact");
const QString NomFact = QStringLiteral("NomFact");

// The month's invoices that match, unsorted.
DbRead<std::vector<FacturaEncontrada>> listar(MesFacturas &mes, const Criteria &criterio)
{
    // The columns come back in the order asked for, so values 0 and 1 below are FFact and NomFact.
    const auto filas = mes.rs().List(criterio, {FFact, NomFact});
    if (!filas)
        return filas.status();
    std::vector<FacturaEncontrada> facturas;
    facturas.reserve(filas->size());
    for (const RecordSet::ListedRow &fila : *filas)
        facturas.push_back({mes.mes(), fila.id, fila.values.value(0), fila.values.value(1)});
    return facturas;
}

// The found invoice's month, standing on its row.
MesFacturas abrirEn(AppState &app, const FacturaEncontrada &f, DbStatus &status)
{
    // SetBookmark runs only if the month opened, and it overwrites status. On any failure the
    // month is closed before it is returned, so the caller need only test status.
    MesFacturas mes = abrirMes(app, f.mes, status);
    if (status)
        status = mes.rs().SetBookmark(f.id);
    if (!status)
        mes.cerrar();
    return mes;
}

} // namespace

QString FacturaEncontrada::linea() const
{
    return ffact + QStringLiteral(" | ") + nomFact;
}

Criteria criterioBusqueda(const QString &numero, const QString &nombre)
{
    // Only a truly empty number picks the name search; a number of only spaces still picks the
    // number search and ignores the name.
    return numero.isEmpty() ? Criteria::instr(NomFact, nombre) : Criteria::cintEq(QStringLiteral("NFact"), numero);
}

void ordenarEncontradas(std::vector<FacturaEncontrada> &facturas)
{
    // Each key is built once, before sorting, instead of inside the comparator; the invoices are
    // moved into pairs and moved back, not copied.
    std::vector<std::pair<QString, FacturaEncontrada>> conClave;
    conClave.reserve(facturas.size());
    for (FacturaEncontrada &f : facturas) {
        QString clave = f.linea();
        conClave.emplace_back(std::move(clave), std::move(f));
    }
    std::stable_sort(conClave.begin(), conClave.end(),
                     [](const auto &a, const auto &b) { return spanishLess(a.first, b.first); });
    facturas.clear();
    for (auto &[clave, f] : conClave)
        facturas.push_back(std::move(f));
}

Encontradas buscarEnMeses(AppState &app, const Criteria &criterio, const std::vector<Mes> &meses)
{
    Encontradas e;
    for (const Mes m : meses) {
        // A month with no file is skipped and is not added to ilegibles.
        if (!existeMes(app, m))
            continue;
        DbStatus status;
        MesFacturas mes = abrirMes(app, m, status);
        if (!status) {
            // A month that cannot be opened or listed is noted and the search goes on with the
            // next month.
            e.ilegibles.push_back({m, status.message});
            continue;
        }
        auto delMes = listar(mes, criterio);
        if (!delMes) {
            e.ilegibles.push_back({m, delMes.status().message});
            continue;
        }
        e.facturas.insert(e.facturas.end(), std::make_move_iterator(delMes->begin()),
                          std::make_move_iterator(delMes->end()));
    } // each month closed here, before the next is opened
    // Sorting once after all months means the order follows the line text across months, not the
    // order of the months.
    ordenarEncontradas(e.facturas);
    return e;
}

BusquedaDia buscarDia(AppState &app, const QDate &dia)
{
    BusquedaDia b;
    const Mes m{dia.year(), dia.month()};
    // With no file, resultado keeps its default SinArchivo.
    if (!existeMes(app, m))
        return b;
    DbStatus status;
    MesFacturas mes = abrirMes(app, m, status);
    if (!status) {
        b.resultado = BusquedaDia::Ilegible;
        b.motivo = status.message;
        return b;
    }
    // An empty file is told apart from one with no invoice that day, before any listing.
    if (mes.rs().RecordCount() == 0) {
        b.resultado = BusquedaDia::SinDatos;
        return b;
    }
    // The day is matched as its formatted date text, compared for equality with FFact.
    auto delDia = listar(mes, Criteria::eq(FFact, formats::fecha(dia)));
    if (!delDia) {
        b.resultado = BusquedaDia::Ilegible;
        b.motivo = delDia.status().message;
        return b;
    }
    b.facturas = std::move(*delDia);
    // The result is chosen before sorting, which does not change whether the list is empty.
    b.resultado = b.facturas.empty() ? BusquedaDia::SinFacturas : BusquedaDia::Encontradas;
    ordenarEncontradas(b.facturas);
    return b;
}

std::optional<Factura> leerEncontrada(AppState &app, const FacturaEncontrada &f, DbStatus &status)
{
    MesFacturas mes = abrirEn(app, f, status);
    if (!status)
        return std::nullopt;
    // leerFactura reads the current row, the one abrirEn bookmarked.
    DbRead<Factura> leida = leerFactura(mes.rs());
    if (!leida) {
        status = leida.status();
        return std::nullopt;
    }
    return std::move(*leida);
}

DbStatus marcarAnulada(AppState &app, const FacturaEncontrada &f, bool anular)
{
    DbStatus s;
    MesFacturas mes = abrirEn(app, f, s);
    if (!s)
        return s;
    RecordSet &rs = mes.rs();
    // Each step runs only while the previous one succeeded, so s holds the first failure. On a
    // failure the pending edit is cancelled and t leaves scope without a commit.
    Transaction t(mes.db());
    s = t.status();
    if (s)
        s = rs.Edit();
    if (s)
        s = rs.SetField(QStringLiteral("Anulada"), anular ? Anulada : NoAnulada);
    if (s)
        s = rs.Update();
    if (s)
        s = t.commit();
    if (!s)
        rs.CancelUpdate();
    return s;
}

} // namespace facturas
