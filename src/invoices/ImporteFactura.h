#pragma once
// Amounts of invoices: the total box and the concepts' prices take digits and one
// decimal comma; an amount is held as whole cents and written in the one fixed form
// "#,##0.00" ("1.234,50"), whatever the machine's locale, both on screen and in the
// invoice databases.
//
//   filterTypedKeys(TxtTotal, [this](QChar c) { return teclaImporte(c, textOutsideSelection(TxtTotal)); });
//   TxtTotal->setText(textoImporte(TxtTotal->text()));   // on leaving the box
#include <QChar>
#include <QString>
#include <optional>

namespace facturas {

// The key filter of an amount box, given what stays of its text once the key replaces
// the selection: digits, Backspace, Ctrl+A and one comma pass; a second comma and every
// other character are refused.
std::optional<QChar> teclaImporte(QChar tecla, const QString &queda);

// An amount as typed or stored ("1234,5", "1.234,50", "1.2349,50", "12,", ",5"), in
// whole cents (dots among the whole digits group them wherever they stand);
// more than two decimals are rounded half away from zero. Nothing for a blank text or
// one that is not an amount.
std::optional<qint64> centimos(const QString &texto);

// What the total box shows once it is left, and what a concept's price puts into it:
// an amount in the fixed form ("1234,5" gives "1.234,50", "35" gives "35,00", and a
// formatted amount edited afterwards, "1.2349,50", gives "12.349,50"), a blank text or
// a lone comma as empty, and a text that is not an amount unchanged.
QString textoImporte(const QString &texto);

} // namespace facturas
