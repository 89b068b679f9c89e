/*
 * Computes billing summaries by reading the NFact, Total and Anulada columns of month files and
 * adding them into a Resumen. resumenMensual and resumenAnual choose the months and decide how a
 * missing, empty or unreadable month ends the summary. sumarMes counts and sums, with importe
 * caching parsed totals. cifras and mensajeResumen turn the result into the six shown texts and
 * the user's message.
 */
#include "invoices/ResumenFacturas.h"

#include "invoices/RecorridoMeses.h"
#include "invoices/RegistroFactura.h"
#include "platform/db/RecordSet.h"
#include "platform/text/Formats.h"

#include <QHash>

namespace facturas {

namespace {

// At most this many unreadable totals are named one by one in the message.
constexpr int MaxIlegiblesNombrados = 10;

// The amounts of the totals read so far: a practice bills a few prices over and over.
using Importes = QHash<QString, std::optional<qint64>>;

// Each distinct total text is parsed once. Failures are cached too, as an empty optional, so a
// repeated unreadable total is not parsed again.
std::optional<qint64> importe(Importes &leidos, const QString &total)
{
    auto it = leidos.find(total);
    if (it == leidos.end())
        it = leidos.insert(total, formats::leerCentimos(total));
    return *it;
}

// Adds the month's invoices to the summary; nothing when they cannot be read, and why.
DbStatus sumarMes(MesFacturas &mes, Resumen &r, Importes &leidos)
{
    const QStringList campos = {QStringLiteral("NFact"), QStringLiteral("Total"), QStringLiteral("Anulada")};
    const auto filas = mes.rs().ListAll(campos);
    if (!filas)
        return filas.status();
    // Set once the query succeeds, even with zero rows, so cifras formats the counts and amounts
    // instead of giving the unread "0".
    r.leido = true;
    for (const RecordSet::ListedRow &fila : *filas) {
        const QString &total = fila.values.at(1);
        const bool anulada = fila.values.at(2) == Anulada;
        // Every row is counted, whether or not its total can be summed.
        ++r.emitidas;
        if (anulada)
            ++r.anuladas;
        if (total.trimmed().isEmpty())
            continue; // stored without a total: no amount
        const std::optional<qint64> cents = importe(leidos, total);
        qint64 facturado = 0, anulado = 0;
        // Both sums go into locals and are kept only when each succeeds, so an overflowing total
        // is listed like an unreadable one and changes neither amount.
        if (!cents || __builtin_add_overflow(r.facturado, *cents, &facturado)
            || (anulada && __builtin_add_overflow(r.anulado, *cents, &anulado))) {
            r.ilegibles.push_back({mes.mes(), fila.values.at(0), total});
            continue;
        }
        r.facturado = facturado;
        if (anulada)
            r.anulado = anulado;
    }
    return {};
}

ResultadoResumen ilegible(Mes m, const QString &motivo)
{
    ResultadoResumen r;
    r.estado = ResultadoResumen::Ilegible;
    r.mes = m;
    r.motivo = motivo;
    return r;
}

QString nombreMesMinusculas(Mes m)
{
    return formats::nombreMes(m.mes) + QStringLiteral(" de ") + QString::number(m.anho);
}

} // namespace

QString nombreMesResumen(int mes)
{
    const QString nombre = formats::nombreMes(mes);
    return nombre.left(1).toUpper() + nombre.mid(1);
}

QString periodoMes(Mes m)
{
    return nombreMesResumen(m.mes) + QStringLiteral(" de ") + QString::number(m.anho);
}

CifrasResumen cifras(const Resumen &r)
{
    if (!r.leido)
        return {r.periodo,           QStringLiteral("0"), QStringLiteral("0"),
                QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    return {r.periodo,
            formats::miles(r.emitidas),
            formats::moneda(r.facturado),
            formats::miles(r.anuladas),
            formats::moneda(r.anulado),
            formats::moneda(r.neto())};
}

ResultadoResumen resumenMensual(AppState &app, Mes m)
{
    ResultadoResumen r;
    r.mes = m;
    // The file test comes first, so a month without a file is SinArchivo and is never opened.
    if (!existeMes(app, m)) {
        r.estado = ResultadoResumen::SinArchivo;
        return r;
    }
    DbStatus status;
    MesFacturas mes = abrirMes(app, m, status);
    if (!status)
        return ilegible(m, status.message);
    // An empty file is Vacio and gets no period and no figures.
    if (mes.rs().RecordCount() == 0) {
        r.estado = ResultadoResumen::Vacio;
        return r;
    }
    r.resumen.periodo = periodoMes(m);
    Importes leidos;
    if (const DbStatus sumado = sumarMes(mes, r.resumen, leidos); !sumado)
        return ilegible(m, sumado.message);
    return r;
}

ResultadoResumen resumenAnual(AppState &app, int anho, Mes inicio)
{
    ResultadoResumen r;
    Importes leidos;
    for (const Mes m : mesesAnho(anho, inicio)) {
        if (!existeMes(app, m))
            continue;
        DbStatus status;
        MesFacturas mes = abrirMes(app, m, status);
        // Any month that fails to open or read ends the whole yearly summary as Ilegible for that
        // month, and what earlier months added is dropped.
        if (!status)
            return ilegible(m, status.message);
        // The period is set only once a month file opens, so a year with no files keeps the
        // default "0".
        r.resumen.periodo = QStringLiteral("Año ") + QString::number(anho);
        if (const DbStatus sumado = sumarMes(mes, r.resumen, leidos); !sumado)
            return ilegible(m, sumado.message);
    }
    return r;
}

QString mensajeResumen(const ResultadoResumen &r)
{
    switch (r.estado) {
    case ResultadoResumen::SinArchivo: return QStringLiteral("No existen datos guardados para ") + periodoMes(r.mes);
    case ResultadoResumen::Vacio: return QStringLiteral("No existen datos guardados para: ") + periodoMes(r.mes);
    case ResultadoResumen::Ilegible:
        return QStringLiteral(
                   "No se ha podido leer el archivo de facturas de %1, así que no se ha hecho el resumen.\r%2")
            .arg(nombreMesMinusculas(r.mes), r.motivo);
    case ResultadoResumen::Hecho: break;
    }
    const std::vector<TotalIlegible> &malos = r.resumen.ilegibles;
    if (malos.empty())
        return QString();
    QString texto = QStringLiteral("El total de estas facturas no se puede leer como un importe; están contadas, "
                                   "pero no sumadas:");
    // At most ten invoices are named: with 13 unreadable totals, ten lines follow and then "... y
    // 3 más.".
    for (int i = 0; i < int(malos.size()) && i < MaxIlegiblesNombrados; ++i)
        texto += QStringLiteral("\rFactura %1 de %2: «%3»")
                     .arg(malos[i].nfact, nombreMesMinusculas(malos[i].mes), malos[i].total);
    if (malos.size() > MaxIlegiblesNombrados)
        texto += QStringLiteral("\r... y %1 más.").arg(malos.size() - MaxIlegiblesNombrados);
    return texto;
}

} // namespace facturas
