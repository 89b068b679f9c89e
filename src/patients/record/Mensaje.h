#pragma once
// A message box's title and text as the patient record shows them. Line breaks in
// the text are carriage returns (character 13), which the dialogs show as new lines.
#include <QString>

namespace ficha {

struct Mensaje {
    QString titulo;
    QString texto;

    bool operator==(const Mensaje &) const = default;
};

} // namespace ficha
