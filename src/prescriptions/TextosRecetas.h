#pragma once
// Captions of the prescription window that more than one of its parts uses.
#include <QString>

namespace recetas {

// The posology toggle's caption says its state: shown, or taken out.
inline const QString kQuitarPosologia = QStringLiteral("Quitar posología de la receta");
inline const QString kIncluirPosologia = QStringLiteral("Incluir posología");

} // namespace recetas
