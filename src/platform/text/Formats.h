#pragma once
// The text forms in which the program stores and shows values. Every stored value is
// text: dates "dd/mm/yyyy", decimals with a comma, money "#,##0.00" held as whole
// cents, record numbers with ten digits, invoice numbers with eight.
#include <QDate>
#include <QString>
#include <optional>

namespace formats {

// "dd/mm/yyyy", always with "/", whatever the machine's settings.
QString fecha(const QDate &d);

// Reads a date typed by the user: exactly "dd/mm/yyyy" (ten characters, two "/")
// and a real calendar day. Anything else gives no date.
std::optional<QDate> leerFecha(const QString &text);

// The Spanish long date, "jueves, 15 de marzo de 2012", from fixed Spanish names.
QString fechaLarga(const QDate &d);
// The same without the weekday: "5 de marzo de 2012" (the day without a leading zero).
QString diaMesAnho(const QDate &d);
QString nombreMes(int month); // "enero" .. "diciembre"
QString nombreDiaSemana(int day); // 1 = "lunes" .. 7 = "domingo"

// Whole numbers with leading zeros: "0000000000" and "00000000".
QString ceros(qint64 value, int digits);
inline QString registro(qint64 value)
{
    return ceros(value, 10);
}
inline QString numeroFactura(qint64 value)
{
    return ceros(value, 8);
}

// Rounds a decimal text ("-12.345", "0.125") to the given places, half away from
// zero, working on the digits themselves so no binary fraction spoils a half.
// Gives the digits with "." as separator, or nothing if the text is not a number.
std::optional<QString> redondearTexto(const QString &decimal, int places);

// "#0.00": at least one whole digit, two decimals, "," as separator, no grouping.
QString dosDecimales(double value);
// "#,##0.00": "." groups thousands, "," separates decimals.
QString miles(double value);
// Money held as whole cents, written as "#,##0.00".
QString moneda(qint64 cents);

// Reads a decimal typed with a comma ("1,84", "74,3"); a dot is accepted as well.
// Blank or anything that is not a number gives nothing.
std::optional<double> leerDecimal(const QString &text);

// The whole number a settings value stands for, read the old way: blanks before it
// are skipped, then an optional sign and the digits up to the first other character;
// no digits give 0 ("1" is 1, " 2x" is 2, "abc" and "" are 0). Out of range gives 0.
int valorEntero(const QString &text);

} // namespace formats
