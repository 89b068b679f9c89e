#pragma once
// The specialty list in the settings file: [TipoPaciente] T0..T49 (active names, in
// list order from T0) and E0..E49 (removed names), "Vacio" or a missing key for a
// free slot, and the default specialty in [Doctor] Especialidad.
#include "catalogues/ListaEspecialidades.h"

class AppState;

namespace especialidades {

// "T" or "E" and the slot number without leading zeros: "T0" .. "E49".
QString clave(QChar lista, int slot);

// Reads the 100 slots (a missing key, an empty value or "Vacio" is a free slot) and
// the default specialty (default "Vacio").
ListaEspecialidades cargar(AppState &app);

// Stores the whole list, as the editor does at every close: all 50 T and 50 E keys
// (the names packed from slot 0 in list order, "Vacio" for the rest) and the
// default. A name with blanks at either end is written between double quotes so it
// reads back with them. A key that already holds its value is not written again.
// False when a write failed; the other keys are still written.
[[nodiscard]] bool guardar(AppState &app, const ListaEspecialidades &lista);

// One key, written as guardar() writes it (so a name with blanks at either end reads
// back whole): the active slot T<slot>, and the default specialty. The start-up
// window's first-run choice writes these. False when the write failed.
[[nodiscard]] bool guardarActiva(AppState &app, int slot, const QString &nombre);
[[nodiscard]] bool guardarPredeterminada(AppState &app, const QString &nombre);

} // namespace especialidades
