/*
 * Converts values between the program's stored and shown text forms and Qt dates and integers.
 * Dates are written and read as fixed "dd/mm/yyyy", and Spanish month and weekday names build the
 * long date. Numbers are shown with dot grouping and a decimal comma. Decimals are handled as
 * digit text rather than doubles: leerCifras splits a number into a sign and digit strings,
 * redondearTexto rounds those digits, and dosDecimales runs a double through decimalText,
 * redondearTexto and withComma. Money stays in qint64 cents from leerCentimos to moneda.
 */
#include "platform/text/Formats.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace formats {

QString fecha(const QDate &d)
{
    // Zero-padded fields: day 5, month 3 and year 812 give "05/03/0812".
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QChar('0'))
        .arg(d.month(), 2, 10, QChar('0'))
        .arg(d.year(), 4, 10, QChar('0'));
}

namespace {

// Exactly "dd/mm/yyyy" with ASCII digits, read by hand: lists check thousands of dates
// at once. `Text` is a view of UTF-16 or UTF-8: a date is ASCII, so its units are the
// same.
template <typename Text>
std::optional<QDate> fechaDe(Text text)
{
    // Length and slashes are checked before any digit, so "1/2/2020" fails at once.
    if (text.size() != 10 || text[2] != '/' || text[5] != '/')
        return std::nullopt;
    int campos[3] = {0, 0, 0};
    const int inicio[3] = {0, 3, 6}, largo[3] = {2, 2, 4};
    for (int c = 0; c < 3; ++c) {
        for (int i = inicio[c]; i < inicio[c] + largo[c]; ++i) {
            const auto d = text[i];
            if (d < '0' || d > '9')
                return std::nullopt;
            campos[c] = campos[c] * 10 + (d - '0');
        }
    }
    // QDate checks the calendar: "29/02/2023" parses as digits but gives an invalid date and so
    // nothing, while "29/02/2024" is kept.
    const QDate d(campos[2], campos[1], campos[0]);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

} // namespace

std::optional<QDate> leerFecha(const QString &text)
{
    // The QString's UTF-16 units are seen as char16_t, so the same template compares each unit
    // with ASCII characters.
    return fechaDe(std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()), size_t(text.size())));
}

std::optional<QDate> leerFecha(QByteArrayView utf8)
{
    return fechaDe(std::string_view(utf8.data(), size_t(utf8.size())));
}

QString nombreMes(int month)
{
    static const char *const names[] = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                        "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
    // A month outside 1..12 gives a null string instead of indexing past the table.
    if (month < 1 || month > 12)
        return QString();
    return QString::fromUtf8(names[month - 1]);
}

QString nombreDiaSemana(int day)
{
    static const char *const names[] = {"lunes", "martes", "miércoles", "jueves", "viernes", "sábado", "domingo"};
    // QDate::dayOfWeek gives 1 for Monday, which matches this table's order; any other value gives
    // a null string.
    if (day < 1 || day > 7)
        return QString();
    return QString::fromUtf8(names[day - 1]);
}

QString fechaLarga(const QDate &d)
{
    return nombreDiaSemana(d.dayOfWeek()) + QStringLiteral(", ") + diaMesAnho(d);
}

QString diaMesAnho(const QDate &d)
{
    return QStringLiteral("%1 de %2 de %3").arg(d.day()).arg(nombreMes(d.month())).arg(d.year());
}

QString ceros(qint64 value, int digits)
{
    // Written in one allocation: lists show thousands of record numbers at once.
    char buffer[24];
    // Negated in unsigned arithmetic, so the smallest qint64 also has a magnitude.
    const quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    const char *end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    const int length = int(end - buffer);
    // The width counts digits only, and the minus sign is extra. For ceros(-42, 5) the text starts
    // as six zeros, the sign goes first and "42" goes at the end: "-00042". A number longer than
    // `digits` is written whole.
    QString out(std::max(length, digits) + (value < 0 ? 1 : 0), QChar('0'));
    QChar *p = out.data();
    if (value < 0)
        *p = u'-';
    p = out.data() + out.size() - length;
    for (const char *c = buffer; c != end; ++c)
        *p++ = QLatin1Char(*c);
    return out;
}

std::optional<QString> redondearTexto(const QString &decimal, int places)
{
    const std::optional<Cifras> cifras = leerCifras(decimal, FormaDecimal::ComaOPunto);
    if (!cifras)
        return std::nullopt;
    const bool negative = cifras->negativo;
    QString whole = cifras->entero;
    QString frac = cifras->fraccion;
    if (whole.isEmpty())
        whole = QStringLiteral("0");

    // All digits as one integer text, scaled by 10^places.
    const bool roundUp = frac.size() > places && frac.at(places) >= QChar('5');
    frac = frac.leftJustified(places, QChar('0')).left(places);
    QString digits = whole + frac;
    // The carry runs leftward from the last digit: "9.995" to 2 places gives digits "999", all of
    // which become "0", and then a "1" is prepended: "1000", that is 10.00.
    if (roundUp) {
        int i = digits.size() - 1;
        for (; i >= 0; --i) {
            if (digits[i] == QChar('9')) {
                digits[i] = QChar('0');
            } else {
                digits[i] = QChar(digits[i].unicode() + 1);
                break;
            }
        }
        if (i < 0)
            digits.prepend(QChar('1'));
    }
    // The last `places` digits are the decimals. For "-12.345" and 2 places, the digits "1234"
    // become "1235", giving "-12.35".
    QString intPart = digits.left(digits.size() - places);
    while (intPart.size() > 1 && intPart.startsWith(QChar('0')))
        intPart.remove(0, 1);
    if (intPart.isEmpty())
        intPart = QStringLiteral("0");
    const QString fracPart = digits.right(places);
    // A result that rounds to zero loses its sign: "-0.001" to 2 places gives "0.00".
    bool zero = intPart == QLatin1String("0") && fracPart.count(QChar('0')) == fracPart.size();
    QString out = (negative && !zero) ? QStringLiteral("-") : QString();
    out += intPart;
    if (places > 0)
        out += QChar('.') + fracPart;
    return out;
}

namespace {

// The value's shortest exact-enough decimal text: 15 significant digits, the most a
// double carries faithfully, so 0.125 stays 0.125 and 1.005 stays 1.005.
QString decimalText(double value)
{
    const double magnitude = std::abs(value);
    // Using 14 - exponent decimals keeps 15 significant digits: 1.005 gets 14 decimals and
    // 12345.678 gets 10. Zero counts as exponent 0, and the count is clamped to 0..30.
    const int exponent = magnitude > 0 ? int(std::floor(std::log10(magnitude))) : 0;
    return QString::number(value, 'f', std::clamp(14 - exponent, 0, 30));
}

QString withComma(const QString &dotted, bool group)
{
    QString sign;
    QString s = dotted;
    if (s.startsWith(QChar('-'))) {
        sign = QStringLiteral("-");
        s.remove(0, 1);
    }
    const int dot = s.indexOf(QChar('.'));
    QString intPart = dot < 0 ? s : s.left(dot);
    const QString fracPart = dot < 0 ? QString() : s.mid(dot + 1);
    if (group) {
        // Dots go in from the right every three digits: "1234567" becomes "1.234.567"; three
        // digits or fewer get none.
        for (int i = intPart.size() - 3; i > 0; i -= 3)
            intPart.insert(i, QChar('.'));
    }
    return sign + intPart + (fracPart.isEmpty() ? QString() : QChar(',') + fracPart);
}

} // namespace

QString dosDecimales(double value)
{
    if (!std::isfinite(value))
        return QString();
    // Infinity and NaN give an empty string; "0.00" is used only if the decimal text cannot be
    // read.
    return withComma(redondearTexto(decimalText(value), 2).value_or(QStringLiteral("0.00")), false);
}

QString moneda(qint64 cents)
{
    const bool negative = cents < 0;
    // Negated in unsigned arithmetic as in ceros, so the smallest qint64 is printed without
    // overflow; -100000 cents becomes "-1000.00" and then "-1.000,00".
    const quint64 abs = negative ? quint64(0) - quint64(cents) : quint64(cents);
    const QString text = QStringLiteral("%1%2.%3")
                             .arg(negative ? QStringLiteral("-") : QString())
                             .arg(abs / 100)
                             .arg(abs % 100, 2, 10, QChar('0'));
    return withComma(text, true);
}

QString miles(qint64 value)
{
    const bool negative = value < 0;
    const quint64 abs = negative ? quint64(0) - quint64(value) : quint64(value);
    return withComma((negative ? QStringLiteral("-") : QString()) + QString::number(abs), true);
}

std::optional<Cifras> leerCifras(const QString &text, FormaDecimal forma)
{
    static const QRegularExpression comaOPunto(QStringLiteral("^([+-]?)([0-9]*)(?:[.,]([0-9]*))?$"));
    // Money: dots among the whole digits group them, wherever they stand.
    static const QRegularExpression conPuntos(QStringLiteral("^([+-]?)([0-9.]*)(?:,([0-9]*))?$"));
    const auto m = (forma == FormaDecimal::Moneda ? conPuntos : comaOPunto).match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    // Dots can only appear in the whole part under FormaDecimal::Moneda; removing them there turns
    // "1.2349,50" into entero "12349".
    Cifras cifras{m.captured(1) == QLatin1String("-"), m.captured(2).remove(QChar('.')), m.captured(3)};
    // A bare sign or separator such as "-" or "," has no digits and is refused; "5." is accepted
    // with an empty fraction.
    if (cifras.entero.isEmpty() && cifras.fraccion.isEmpty())
        return std::nullopt;
    return cifras;
}

std::optional<qint64> leerCentimos(const QString &text)
{
    const std::optional<Cifras> cifras = leerCifras(text, FormaDecimal::Moneda);
    if (!cifras || cifras->fraccion.size() > 2)
        return std::nullopt;
    qint64 centimos = 0;
    // The fraction is padded to two digits and read after the whole digits: "12,5" reads as
    // "1250".
    for (const QChar c : cifras->entero + cifras->fraccion.leftJustified(2, QChar('0'))) {
        const int cifra = c.unicode() - '0';
        // Checked before multiplying, so a value past the qint64 maximum gives nothing instead of
        // wrapping.
        if (centimos > (std::numeric_limits<qint64>::max() - cifra) / 10)
            return std::nullopt;
        centimos = centimos * 10 + cifra;
    }
    return cifras->negativo ? -centimos : centimos;
}

int valorEntero(const QString &text)
{
    const QString t = text.trimmed();
    int end = 0;
    if (end < t.size() && (t.at(end) == QChar('+') || t.at(end) == QChar('-')))
        ++end;
    // Only ASCII digits count, since isDigit alone also accepts digits of other scripts. " -7kg"
    // stops at "k" and gives -7; a lone sign or an overflowing run fails toInt and gives 0.
    while (end < t.size() && t.at(end).isDigit() && t.at(end).unicode() < 128)
        ++end;
    bool ok = false;
    const int value = t.left(end).toInt(&ok);
    return ok ? value : 0;
}

} // namespace formats
