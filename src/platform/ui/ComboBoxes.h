#pragma once
// Combo boxes. A drop-down list shows only its own items: setting a text that is not
// among them is refused (the toolkit's error 383 in the old program), the box keeps
// what it showed and the caller learns of it.
//
//   if (!setListText(CmbDatos[0], especialidad)) { ... "El programa se cerrará" ... }
//   onDropDown(CmbDatos[3], [this] { CmbDatos_DropDown(3); });
#include <functional>

class QComboBox;
class QString;

// Selects the item whose text equals the text, ignoring letter case (an exact
// match wins). False, and nothing changed, when no item has that text.
bool setListText(QComboBox *box, const QString &text);

// Runs the action every time the box's list opens (by mouse or keyboard), as it opens.
void onDropDown(QComboBox *box, std::function<void()> action);
