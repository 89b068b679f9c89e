#pragma once
// Finding stored invoices across the month files: by number or by a piece of the
// billed name in every month from March 2012 to the start-up month, or by the day of
// the invoice in that day's month; then reading one found invoice, and cancelling or
// restoring it.
//
// Every month file is opened for one step and closed before the next, whatever
// happens (MesFacturas), so a backup never meets an open invoice database; a month
// that the invoice window holds open is shared, not opened a second time.
//
//   Encontradas e = buscarEnMeses(app, criterioBusqueda(numero, nombre),
//                                 mesesBusqueda(mesInicio(app)));
//   for (const FacturaEncontrada &f : e.facturas) lista << f.linea();   // in the list's order
//   std::optional<Factura> fa = leerEncontrada(app, e.facturas[0], status);
//   DbStatus s = marcarAnulada(app, e.facturas[0], true);
#include "invoices/MesFacturas.h"
#include "invoices/RegistroFactura.h"
#include "platform/db/Criteria.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class AppState;

namespace facturas {

// A found invoice: the month file and the row that hold it, which is all the program
// needs to reach it again, and the two fields its list line shows.
struct FacturaEncontrada {
    Mes mes;
    qint64 id = 0;
    QString ffact;
    QString nomFact;
    // The list line: the date, " | " and the billed name ("15/03/2012 | Pérez, Ana").
    QString linea() const;
    bool operator==(const FacturaEncontrada &) const = default;
};

// A month whose file is there but could not be read, and why.
struct MesIlegible {
    Mes mes;
    QString motivo;
};

struct Encontradas {
    std::vector<FacturaEncontrada> facturas; // in the list's order
    std::vector<MesIlegible> ilegibles; // passed over, oldest first
};

// The criteria of a number or a name search, with the typed texts as values. A number,
// when given, wins; it is compared as a whole number ("12" and "012" find "00000012",
// numbers past 32,767 too; a text that is not a number finds nothing). Otherwise the
// billed name must contain the text, letter case aside.
Criteria criterioBusqueda(const QString &numero, const QString &nombre);

// The list's order: by the line's text, alphabetically without regard to letter case
// (so by the two day digits first, then month, year and name), and in the order found
// for lines that are the same.
void ordenarEncontradas(std::vector<FacturaEncontrada> &facturas);

// The invoices matching the criteria in each of these months that has a file, in the
// list's order. A month without a file is passed over; one whose file cannot be read
// too, and is named in `ilegibles`.
Encontradas buscarEnMeses(AppState &app, const Criteria &criterio, const std::vector<Mes> &meses);

// The invoices of one day, from its month's file.
struct BusquedaDia {
    enum Resultado {
        SinArchivo, // the month has no file
        SinDatos, // its file holds no invoice at all
        SinFacturas, // it holds invoices, none of that day
        Encontradas, // `facturas`, in the list's order
        Ilegible, // the month's file could not be read: `motivo`
    };
    Resultado resultado = SinArchivo;
    std::vector<FacturaEncontrada> facturas;
    QString motivo;
};
BusquedaDia buscarDia(AppState &app, const QDate &dia);

// The found invoice as it is stored now. Nothing when it cannot be read: the status
// says why (NoCurrentRecord when its month no longer holds it).
std::optional<Factura> leerEncontrada(AppState &app, const FacturaEncontrada &f, DbStatus &status);

// Cancels (`anular`: Anulada "Si") or restores (Anulada "No") the found invoice; no
// other field changes. One write in one transaction: on any failure nothing is stored
// and the status says why (NoCurrentRecord when its month no longer holds it).
DbStatus marcarAnulada(AppState &app, const FacturaEncontrada &f, bool anular);

} // namespace facturas
