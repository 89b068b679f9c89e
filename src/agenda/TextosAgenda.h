#pragma once
// Texts that more than one part of the agenda window uses.
#include <QString>

namespace agenda {

inline const QString SeleccioneFecha = QStringLiteral("Seleccione una fecha...");
inline const QString SeleccioneNuevaFecha = QStringLiteral("Seleccione la nueva fecha...");

} // namespace agenda
