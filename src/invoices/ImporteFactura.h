#pragma once
// Amounts of invoices: the total box and the concepts' prices take digits and one
// decimal comma; an amount is held as whole cents and written in the one fixed form
// "#,##0.00" ("1.234,50"), whatever the machine's locale, both on screen and in the
// invoice databases.
//
//   filterTypedKeys(TxtTotal, [this](QChar c) { return teclaImporte(c, TxtTotal->text()); });
//   TxtTotal->setText(textoImporte(TxtTotal->text()));   // on leaving the box
#include <QChar>
#include <QString>
#include <optional>

namespace facturas {

// The key filter of an amount box that holds `texto`: digits, Backspace and one comma
// pass; a second comma and every other character are refused.
std::optional<QChar> teclaImporte(QChar tecla, const QString &texto);

// An amount as typed or stored ("1234,5", "1.234,50", "12,", ",5"), in whole cents;
// more than two decimals are rounded half away from zero. Nothing for a blank text or
// one that is not an amount.
std::optional<qint64> centimos(const QString &texto);

// What the total box shows once it is left, and what a concept's price puts into it:
// an amount in the fixed form ("1234,5" gives "1.234,50", "35" gives "35,00"), a blank
// text as empty, and a text that is not an amount unchanged.
QString textoImporte(const QString &texto);

} // namespace facturas
