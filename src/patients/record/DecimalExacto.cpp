/*
 * Implements Decimal as a sign, a digit string without leading zeros and a scale, and does all
 * arithmetic on those strings with the schoolbook helpers below. leer joins the integer and
 * fraction digits formats::leerCifras gives and takes the fraction length as the scale. Addition
 * first widens both terms to the larger scale, and subtraction adds the term with its sign
 * flipped. Every result passes through the private constructor, which strips leading zeros and
 * clears the sign of zero, so the test esCero makes against "0" holds for every value.
 */
#include "patients/record/DecimalExacto.h"

#include "platform/text/Formats.h"

#include <algorithm>

namespace ficha {

namespace {

// Magnitudes are digit strings, most significant first, without leading zeros.
std::string sinCeros(std::string s)
{
    // An all-zero or empty string becomes "0": "007" gives "7", "" gives "0".
    const auto p = s.find_first_not_of('0');
    return p == std::string::npos ? std::string("0") : s.substr(p);
}

// Only valid on normalised magnitudes: with no leading zeros the longer string is the larger
// number, and at equal length the character order is the numeric order.
int comparar(const std::string &a, const std::string &b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

std::string sumar(const std::string &a, const std::string &b)
{
    std::string out;
    int llevar = 0;
    // The loop runs on while a carry is left: "95" + "7" gives 5+7=12 (write 2, carry 1), 9+1=10
    // (write 0, carry 1), then the carry alone writes 1, so "201" reversed to "102".
    for (size_t i = 0; i < std::max(a.size(), b.size()) || llevar; ++i) {
        int s = llevar;
        if (i < a.size())
            s += a[a.size() - 1 - i] - '0';
        if (i < b.size())
            s += b[b.size() - 1 - i] - '0';
        out.push_back(char('0' + s % 10));
        llevar = s / 10;
    }
    std::reverse(out.begin(), out.end());
    return sinCeros(out);
}

// a - b, with a >= b.
std::string restar(const std::string &a, const std::string &b)
{
    std::string out;
    int pedir = 0;
    // The precondition a >= b matters: a borrow still pending after the last digit of a would be
    // dropped. "100" - "1": 0-1 borrows and writes 9, 0-0-1 borrows and writes 9, 1-1 writes 0,
    // giving "099" and then "99".
    for (size_t i = 0; i < a.size(); ++i) {
        int d = (a[a.size() - 1 - i] - '0') - pedir;
        if (i < b.size())
            d -= b[b.size() - 1 - i] - '0';
        pedir = d < 0 ? 1 : 0;
        out.push_back(char('0' + d + 10 * pedir));
    }
    std::reverse(out.begin(), out.end());
    return sinCeros(out);
}

std::string multiplicar(const std::string &a, const std::string &b)
{
    // The product has at most a+b digits. When row i begins, out[i] is still '0', since earlier
    // rows only wrote from i+1 on, so adding the final carry keeps it one digit. "12" × "3": row 2
    // writes out[2]='6', row 1 writes out[1]='3', giving "036" and then "36".
    std::string out(a.size() + b.size(), '0');
    for (size_t i = a.size(); i-- > 0;) {
        int llevar = 0;
        for (size_t j = b.size(); j-- > 0;) {
            const int p = (out[i + j + 1] - '0') + (a[i] - '0') * (b[j] - '0') + llevar;
            out[i + j + 1] = char('0' + p % 10);
            llevar = p / 10;
        }
        out[i] = char(out[i] + llevar);
    }
    return sinCeros(out);
}

// Whole quotient of a / b (b not zero), by long division.
std::string dividirEntero(const std::string &a, const std::string &b)
{
    // Each digit of a is brought down into the remainder, and b is subtracted as many times as
    // fits, at most nine since the remainder is below 10·b. "125" / "12": 1 gives 0, 12 gives 1
    // with 0 left, 5 gives 0, so "010" and then "10".
    std::string cociente;
    std::string resto = "0";
    for (char c : a) {
        resto = sinCeros(resto + c);
        int veces = 0;
        while (comparar(resto, b) >= 0) {
            resto = restar(resto, b);
            ++veces;
        }
        cociente.push_back(char('0' + veces));
    }
    return sinCeros(cociente);
}

} // namespace

Decimal::Decimal(bool negativo, std::string cifras, int escala)
        : negativo_(negativo), cifras_(sinCeros(std::move(cifras))), escala_(escala)
{
    // A zero result is never negative, so "-0" and "0" hold the same fields and texto never prints
    // "-0".
    if (esCero())
        negativo_ = false;
}

std::optional<Decimal> Decimal::leer(const QString &texto)
{
    const std::optional<formats::Cifras> cifras = formats::leerCifras(texto, formats::FormaDecimal::ComaOPunto);
    // The digit limit counts both parts together; a number over kMaxCifras digits, or one
    // leerCifras refuses, gives nothing rather than a rounded value.
    if (!cifras || cifras->entero.size() + cifras->fraccion.size() > kMaxCifras)
        return std::nullopt;
    return Decimal(cifras->negativo, (cifras->entero + cifras->fraccion).toStdString(), int(cifras->fraccion.size()));
}

Decimal Decimal::conEscala(int escala) const
{
    // Only ever widens: the digits stay exact.
    return Decimal(negativo_, cifras_ + std::string(size_t(escala - escala_), '0'), escala);
}

Decimal Decimal::operator+(const Decimal &o) const
{
    // Both terms are widened to the larger scale before their digits are combined: 1.5 + 0.25
    // becomes 150 + 025 at scale 2, giving 175, that is 1.75.
    const int escala = std::max(escala_, o.escala_);
    const Decimal a = conEscala(escala);
    const Decimal b = o.conEscala(escala);
    if (a.negativo_ == b.negativo_)
        return Decimal(a.negativo_, sumar(a.cifras_, b.cifras_), escala);
    // With opposite signs the smaller magnitude comes off the larger and the result takes the
    // larger one's sign: 1.5 + (-2.25) is 225 - 150 = 75 with b's minus, that is -0.75.
    if (comparar(a.cifras_, b.cifras_) >= 0)
        return Decimal(a.negativo_, restar(a.cifras_, b.cifras_), escala);
    return Decimal(b.negativo_, restar(b.cifras_, a.cifras_), escala);
}

Decimal Decimal::operator-(const Decimal &o) const
{
    // The flipped sign goes through the constructor, so subtracting zero leaves a non-negative
    // zero.
    return *this + Decimal(!o.negativo_, o.cifras_, o.escala_);
}

Decimal Decimal::operator*(const Decimal &o) const
{
    // The scales add: 1.84 × 1.84 is 184 × 184 = 33856 at scale 4, that is 3.3856.
    return Decimal(negativo_ != o.negativo_, multiplicar(cifras_, o.cifras_), escala_ + o.escala_);
}

std::optional<Decimal> Decimal::dividir(const Decimal &divisor, int decimales) const
{
    if (divisor.esCero())
        return std::nullopt;
    // a / b cut after n places = (a·10^(n + scale b)) div (b·10^(scale a)), over digits.
    const std::string numerador = cifras_ + std::string(size_t(decimales + divisor.escala_), '0');
    // The denominator takes one zero for the dividend's scale, 338560; their whole quotient 2194
    // at scale 2 reads 21.94, the exact 21.946... cut, not rounded.
    const std::string denominador = divisor.cifras_ + std::string(size_t(escala_), '0');
    return Decimal(negativo_ != divisor.negativo_, dividirEntero(numerador, sinCeros(denominador)), decimales);
}

// Halving 3.5 multiplies 35 by 5 to give 175 at scale 2, that is 1.75, with no digit lost.
Decimal Decimal::mitad() const
{
    // x / 2 = x·5 / 10: one more decimal place, exact.
    return Decimal(negativo_, multiplicar(cifras_, "5"), escala_ + 1);
}

QString Decimal::texto() const
{
    // When the digits do not reach past the point, zeros are put in front so one digit stands
    // before it: "5" at scale 3 becomes "0005" and then "0.005".
    std::string s = cifras_;
    if (escala_ > 0) {
        if (s.size() <= size_t(escala_))
            s.insert(0, size_t(escala_) + 1 - s.size(), '0');
        s.insert(s.size() - size_t(escala_), 1, '.');
    }
    return (negativo_ ? QStringLiteral("-") : QString()) + QString::fromStdString(s);
}

QString Decimal::dosDecimales() const
{
    // The dot form texto gives is rounded to two places, then the dot becomes a comma; when
    // redondearTexto gives nothing, the result is an empty string.
    return formats::redondearTexto(texto(), 2).value_or(QString()).replace(QChar('.'), QChar(','));
}

} // namespace ficha
