#pragma once
// A drop-down list shows only its own items. Setting a text that is not among them
// is refused (the toolkit's error 383 in the old program): the box keeps what it
// showed and the caller learns of it.
//
//   if (!setListText(CmbDatos[0], especialidad)) { ... "El programa se cerrará" ... }
class QComboBox;
class QString;

// Selects the item whose text equals the text, ignoring letter case (an exact
// match wins). False, and nothing changed, when no item has that text.
bool setListText(QComboBox *box, const QString &text);
