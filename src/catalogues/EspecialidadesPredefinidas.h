#pragma once
// What the specialty editor's combo box offers: its prompt, then 50 predefined
// names in this order (not sorted). Five of the names end in spaces, which belong to
// the name: a name typed without them is another name.
#include <QString>
#include <QStringList>

namespace especialidades {

QString indicacion(); // "Escriba o seleccione especialidad..."
const QStringList &predefinidas();

} // namespace especialidades
