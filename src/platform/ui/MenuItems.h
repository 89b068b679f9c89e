#pragma once
// Menu items that show a name: the caption is the name exactly as written, so an "&"
// in it ("ORL & Cirugía") is a character of the name, never the mark of a keyboard
// shortcut. The name is read back from the item as it was given.
//
//   setItemName(mnuTipoPaciente[i], nombre);
//   if (itemName(mnuTipoPaciente[i]) == especialidad) ...
class QAction;
class QString;

void setItemName(QAction *item, const QString &name);
// The name given to setItemName; a caption set otherwise, as it reads without its
// doubled "&&".
QString itemName(const QAction *item);
