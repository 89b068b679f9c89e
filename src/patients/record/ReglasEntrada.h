#pragma once
// Input rules of the record's boxes: which keys a box takes, and which user actions
// on a shown patient switch the window into edit mode.
#include <QChar>
#include <QString>
#include <Qt>
#include <optional>

namespace ficha {

inline constexpr QChar kRetroceso{8}; // Backspace as a typed character

enum class FiltroTeclas {
    Ninguno, // every key
    Fecha, // digits, "/" and Backspace; nothing but Backspace from 10 characters on
    Registro, // digits and Backspace, no length limit
    Decimal, // digits, one "," ("." becomes ",") and Backspace
};

// The filter of TxtDatos(i), from its field's form (dates 3, 6, 56, 57; record
// number 4; decimals 19, 20, 38, 39).
FiltroTeclas FiltroDeTxtDatos(int indice);
// The filter of TxtVacunas(i): the dose boxes 0..51 take dates, box 52 every key.
FiltroTeclas FiltroDeTxtVacunas(int indice);

// The character that reaches the box for a typed `tecla` (kRetroceso for Backspace),
// or nothing when the key is dropped. `textoActual` is the box's whole text,
// selected or not.
std::optional<QChar> FiltrarTecla(FiltroTeclas filtro, const QString &textoActual, QChar tecla);

// A key released in a box of a shown record starts editing, unless the release
// comes with Shift alone held.
bool TeclaActivaEdicion(Qt::KeyboardModifiers modificadores);
// A double click starts editing only in the date boxes 3, 6 and 56.
bool DobleClicActivaEdicion(int indiceTxtDatos);

} // namespace ficha
