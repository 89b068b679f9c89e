/*
 * Turns each box into a key filter chosen from its field's form, then lets FiltrarTecla decide,
 * one typed character at a time, what reaches the box. It also decides which key releases and
 * double clicks on a shown record switch it into edit mode.
 */
#include "patients/record/ReglasEntrada.h"

#include "patients/record/CamposPaciente.h"
#include "patients/record/CartillaVacunas.h"

namespace ficha {

namespace {

bool esCifra(QChar c)
{
    return c >= QChar('0') && c <= QChar('9');
}

// From this many characters on, a date box takes nothing but Backspace.
constexpr int kLargoFecha = 10;

} // namespace

FiltroTeclas FiltroDeTxtDatos(int indice)
{
    const CampoPaciente *campo = campoDeTxtDatos(indice);
    // An index with no field behind it takes every key.
    if (!campo)
        return FiltroTeclas::Ninguno;
    switch (campo->forma) {
    case Forma::Fecha: return FiltroTeclas::Fecha;
    case Forma::NumeroRegistro: return FiltroTeclas::Registro;
    case Forma::Decimal: return FiltroTeclas::Decimal;
    default: return FiltroTeclas::Ninguno;
    }
}

FiltroTeclas FiltroDeTxtVacunas(int indice)
{
    return indice >= 0 && indice < kCajasDosis ? FiltroTeclas::Fecha : FiltroTeclas::Ninguno;
}

std::optional<QChar> FiltrarTecla(FiltroTeclas filtro, const QString &textoActual, QChar tecla)
{
    const bool pasa = esCifra(tecla) || tecla == kRetroceso;
    switch (filtro) {
    case FiltroTeclas::Ninguno: return tecla;
    case FiltroTeclas::Fecha:
        // The length is that of the whole text, selected or not: with ten characters in the box,
        // typing "5" is dropped even over a selection, while Backspace still passes.
        if (textoActual.size() >= kLargoFecha && tecla != kRetroceso)
            return std::nullopt;
        if (pasa || tecla == QChar('/'))
            return tecla;
        return std::nullopt;
    case FiltroTeclas::Registro: return pasa ? std::optional<QChar>(tecla) : std::nullopt;
    case FiltroTeclas::Decimal: {
        const bool separador = tecla == QChar(',') || tecla == QChar('.');
        // A "." is handed on as ",", and a second separator is dropped: "12,5" followed by "."
        // stays "12,5".
        if (separador)
            return textoActual.contains(QChar(',')) ? std::nullopt : std::optional<QChar>(QChar(','));
        return pasa ? std::optional<QChar>(tecla) : std::nullopt;
    }
    }
    return std::nullopt;
}

bool TeclaActivaEdicion(Qt::KeyboardModifiers modificadores)
{
    // Only Shift, Ctrl and Alt are looked at: Shift alone keeps the record shown, while no
    // modifier, or Shift with Ctrl, starts editing.
    const auto estado = modificadores & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    return estado != Qt::ShiftModifier;
}

bool DobleClicActivaEdicion(int indiceTxtDatos)
{
    return indiceTxtDatos == caja::FIngreso || indiceTxtDatos == caja::FNac || indiceTxtDatos == caja::FCitaControl;
}

} // namespace ficha
