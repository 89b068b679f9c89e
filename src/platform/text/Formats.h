#pragma once
// The text forms in which the program stores and shows values. Every stored value is
// text: dates "dd/mm/yyyy", decimals with a comma, money "#,##0.00" held as whole
// cents, record numbers with ten digits, invoice numbers with eight.
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <optional>

namespace formats {

// "dd/mm/yyyy", always with "/", whatever the machine's settings.
QString fecha(const QDate &d);

// Reads a date typed by the user: exactly "dd/mm/yyyy" (ten characters, two "/")
// and a real calendar day. Anything else gives no date.
std::optional<QDate> leerFecha(const QString &text);
std::optional<QDate> leerFecha(QByteArrayView utf8);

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

// Rounds a decimal text ("-12.345", "0.125"; read as leerCifras reads
// FormaDecimal::ComaOPunto) to the given places, half away from zero, working on the
// digits themselves so no binary fraction spoils a half. Gives the digits with "." as
// separator, or nothing if the text is not a number.
std::optional<QString> redondearTexto(const QString &decimal, int places);

// "#0.00": at least one whole digit, two decimals, "," as separator, no grouping.
QString dosDecimales(double value);
// Money held as whole cents, written as "#,##0.00": "." groups thousands, ","
// separates the cents ("1.234,50", "0,05", "-1.000,00"). Money never goes through a
// double.
QString moneda(qint64 cents);
// A whole number written as "#,##0": "." groups thousands ("5.000", "1.234.567", "-12").
QString miles(qint64 value);

// A decimal number as it is written, digit by digit, so that nothing of it is lost
// to binary fractions.
struct Cifras {
    bool negativo = false;
    QString entero; // the whole digits as written ("" in ",5"), without grouping dots
    QString fraccion; // the digits after the decimal separator ("" when there are none)
};

// How a decimal is written.
enum class FormaDecimal {
    ComaOPunto, // a comma or a dot before the decimals, no grouping: "1,84", "74.3", ",5"
    Moneda, // a comma before the decimals; dots among the whole digits group them
            // wherever they stand and are dropped: "1.234,50", "1234,5", "1.2349,50" is
            // 12349,50, "12.5" is 125 (a dot after the comma is refused: "1,234.5")
};

// Reads a decimal: blanks around it are ignored; then an optional "+" or "-", the whole
// digits and at most one decimal separator followed by digits, in the given form.
// Blank, no digit at all, or anything else gives nothing.
std::optional<Cifras> leerCifras(const QString &text, FormaDecimal forma);

// Reads money typed or stored in the program's forms into whole cents, exactly:
// "1.234,50" is 123450, "12,5" is 1250, "35" is 3500, "0,05" is 5, "-1.000,00" is
// -100000, "1.2349,50" (a box edited after it was formatted) is 1234950 (the form
// FormaDecimal::Moneda). More than two decimals are refused rather than rounded, since
// money has whole cents; blank, anything that is not money, or an amount beyond what a
// qint64 holds gives nothing.
std::optional<qint64> leerCentimos(const QString &text);

// The whole number a settings value stands for, read the old way: blanks before it
// are skipped, then an optional sign and the digits up to the first other character;
// no digits give 0 ("1" is 1, " 2x" is 2, "abc" and "" are 0). Out of range gives 0.
int valorEntero(const QString &text);

} // namespace formats
