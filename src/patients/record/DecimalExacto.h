#pragma once
// Exact decimal numbers for the record's measures, so that a body-mass index or a
// target height is computed on the digits the doctor typed and rounded once, at the
// end, never spoilt by binary fractions.
#include <QString>
#include <optional>
#include <string>

namespace ficha {

class Decimal {
public:
    Decimal() = default; // zero

    // Reads "1,84", "74,3", ",5", "-0.125" (a comma or a dot, blanks around ignored).
    // Empty, blank, not a number, or longer than kMaxCifras digits gives nothing.
    static std::optional<Decimal> leer(const QString &texto);
    static constexpr int kMaxCifras = 30;

    Decimal operator+(const Decimal &o) const;
    Decimal operator-(const Decimal &o) const;
    Decimal operator*(const Decimal &o) const;
    // The quotient cut (towards zero) after `decimales` places; nothing for a zero divisor.
    std::optional<Decimal> dividir(const Decimal &divisor, int decimales) const;
    Decimal mitad() const; // exact

    bool esCero() const { return cifras_ == "0"; }
    // "-12.345": "." as separator, every digit kept; the form formats::redondearTexto reads.
    QString texto() const;
    // "#0.00" with a decimal comma, rounded half away from zero.
    QString dosDecimales() const;

private:
    Decimal(bool negativo, std::string cifras, int escala);
    Decimal conEscala(int escala) const;

    bool negativo_ = false;
    std::string cifras_ = "0"; // the magnitude's digits, most significant first
    int escala_ = 0; // digits after the decimal point
};

} // namespace ficha
