#pragma once
// Keyboard and focus habits of the program's text boxes.
//
//   selectAllOnFocus(TxtBuscar);               // the whole text is selected on focus
//   selectAllOnClick(TxtUser, [this] { return TxtUser->text() == kSinNombre; });
//   onEnter(TxtBuscar, [this] { Buscar(); });  // Enter runs the search
//   selectAllOnDoubleClick(TxtBuscar);         // a double click selects it all
//   onDoubleClick(TxtDatos[6], [this] { TxtDatos_DblClick(6); });
//   setPasswordBox(TxtPass[0]);               // typed characters show as "*"
//
// They work on QLineEdit, QPlainTextEdit, QTextEdit and editable QComboBox.
#include <functional>

class QLineEdit;
class QString;
class QWidget;

// The whole text is selected when the box takes the focus, by a click, Tab or code.
void selectAllOnFocus(QWidget *box);
// A click into the box selects its whole text while `when` holds, also when the box
// has the focus already (a placeholder the user is to type over).
void selectAllOnClick(QWidget *box, std::function<bool()> when);
// The text that stays in a one-line box when a typed key replaces its selection.
QString textOutsideSelection(const QLineEdit *box);
// Enter (either key) runs the action; the key goes no further, so it neither
// presses a dialog's default button nor starts a new line.
void onEnter(QWidget *box, std::function<void()> action);
// Selects the whole text of a box.
void selectAll(QWidget *box);
// A double click selects the whole text instead of a word.
void selectAllOnDoubleClick(QWidget *box);
// A double click runs the action instead of selecting a word (the action selects
// what it wants).
void onDoubleClick(QWidget *box, std::function<void()> action);
// A password box: every typed character shows as "*" (not the style's own mark, such
// as "●"), whatever style sheets the box or the panels holding it have.
void setPasswordBox(QLineEdit *box);
