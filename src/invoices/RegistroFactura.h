#pragma once
// The invoice record, one row of TblDatos in a month's invoice database: read, numbered
// and stored.
//
// Numbers are "00000000" texts unique within their month: the next one is the highest
// stored number plus one (gaps left by rows stored by hand or restored from elsewhere do
// not matter), and a new invoice whose number is taken goes out with the next free one.
//
//   facturas::Factura f{...};
//   if (DbStatus s = facturas::guardarFactura(mes, f); !s) { ... s.message ... }
//
// Every read gives its failure (DbRead): a number worked out from invoices that could
// not be read could be one already given.
#include "platform/db/Database.h"
#include "platform/db/DbRead.h"

#include <QString>

class RecordSet;

namespace facturas {

class MesFacturas;

// The values of Anulada.
inline const QString Anulada = QStringLiteral("Si");
inline const QString NoAnulada = QStringLiteral("No");

struct Factura {
    qint64 id = 0; // the row id, the field Id; 0 for an invoice not stored
    QString ffact; // the date, "dd/mm/yyyy"
    QString nfact; // the number, "00000000"
    QString nomFact; // the billed person
    QString nRegistro; // the patient's record number, "0" for a typed name
    QString telFact;
    QString concepto; // CR LF between lines
    QString total; // "1.234,50", or empty
    QString anulada = NoAnulada;
    bool operator==(const Factura &) const = default;
};

// The invoice at the current row of a TblDatos record set.
DbRead<Factura> leerFactura(RecordSet &rs);

// The number of the next invoice of the month: the highest stored number plus one,
// "00000000" ("00000001" in an empty month). Numbers that are not whole numbers are
// passed over. Moves nothing.
DbRead<QString> siguienteNumero(RecordSet &rs);
// True when an invoice of the month has this number. Moves nothing.
DbRead<bool> numeroOcupado(RecordSet &rs, const QString &nfact);
// The number a new invoice goes out with: `propuesto` while it is given and no invoice
// has it, else the next number of the month.
DbRead<QString> numeroLibre(RecordSet &rs, const QString &propuesto);

// Stores a new invoice as one row, all its fields in one transaction, and makes it the
// current row; its id into `id`. Nothing is stored when the number is taken already or
// the database refuses the write: the status says why.
DbStatus guardarFactura(MesFacturas &mes, const Factura &f, qint64 *id = nullptr);

} // namespace facturas
