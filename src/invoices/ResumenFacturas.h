#pragma once
// Billing summaries: the invoices of one month, or of the months of one year, counted
// and totalled from the month files. Amounts are summed in whole cents from the stored
// form ("1.234,50"); a total that cannot be read as an amount is counted among the
// invoices but not summed, and is named so that it can be reported. An invoice stored
// without a total has no amount and adds nothing.
//
// A summary only reads. Each month file is opened, read in one query and closed before
// the next; a month the invoice window holds open is shared, not opened again.
//
//   ResultadoResumen r = resumenMensual(app, {2012, 3});
//   if (const QString aviso = mensajeResumen(r); !aviso.isEmpty()) ... show it
//   CifrasResumen c = cifras(r.resumen);          // the six figures, as shown
#include "invoices/ImpresionFacturas.h"
#include "invoices/MesFacturas.h"

#include <QString>
#include <vector>

class AppState;

namespace facturas {

// The month's name as the summary shows it: "Enero" to "Diciembre".
QString nombreMesResumen(int mes);
// "Marzo de 2012".
QString periodoMes(Mes m);

// An invoice whose total could not be read as an amount.
struct TotalIlegible {
    Mes mes;
    QString nfact;
    QString total;
};

struct Resumen {
    QString periodo = QStringLiteral("0"); // "Marzo de 2012", "Año 2012"; "0" when nothing was read
    qint64 emitidas = 0; // every invoice read, cancelled ones included
    qint64 facturado = 0; // their amounts, in cents
    qint64 anuladas = 0; // those whose Anulada is "Si"
    qint64 anulado = 0; // their amounts, in cents
    std::vector<TotalIlegible> ilegibles; // counted, not summed
    bool leido = false; // some month was read
    qint64 neto() const { return facturado - anulado; }
};

// The six figures as the summary panel shows them and its page prints them: the
// period, the counts "#,##0" and the amounts "#,##0.00"; every one "0" when no month
// was read.
CifrasResumen cifras(const Resumen &r);

struct ResultadoResumen {
    enum Estado {
        Hecho,
        SinArchivo, // monthly: the month has no file
        Vacio, // monthly: its file holds no invoice
        Ilegible, // a month's file is there but cannot be read: no summary, `motivo` says why
    };
    Estado estado = Hecho;
    Mes mes; // the month a message is about
    Resumen resumen; // all "0" unless Hecho
    QString motivo;
};

// One month.
ResultadoResumen resumenMensual(AppState &app, Mes m);
// The months of `anho` that mesesAnho() gives and that have a file; months without one
// are passed over. A year none of whose months has a file is Hecho with every figure "0".
ResultadoResumen resumenAnual(AppState &app, int anho, Mes inicio);

// What the user is told after a summary, empty for nothing: the missing or empty
// month, a file that could not be read, the totals that could not be read.
QString mensajeResumen(const ResultadoResumen &r);

} // namespace facturas
