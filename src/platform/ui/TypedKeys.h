#pragma once
// Boxes that take only some characters: every key press reaches a filter as the
// character it types, and the filter lets it through, types another one in its place
// or drops it.
//
//   filterTypedKeys(TxtDatos[4], [](QChar c) -> std::optional<QChar> {
//       return c.isDigit() || c == kBackspaceChar ? std::optional(c) : std::nullopt;
//   });
//
// The character of a key: Backspace is character 8, Enter 13, Esc 27, Ctrl with a
// letter its control character (Ctrl+V is 22), any other key the text it types. Keys
// that type nothing (arrows, Home, End, Delete, Tab, function keys, Ctrl with an
// arrow) never reach the filter and always pass. So the clipboard shortcuts of a
// filtered box are characters the filter may drop. Text put in by other means (the
// context menu's paste, a drop, setText) is not filtered.
//
// Works on QLineEdit, QPlainTextEdit and editable QComboBox.
#include <QChar>
#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

inline constexpr QChar kBackspaceChar{8};
inline constexpr QChar kSelectAllChar{1}; // Ctrl+A

// The character a key press types, or nothing for a key that types none.
std::optional<QChar> typedChar(const QKeyEvent *e);

using TypedKeyFilter = std::function<std::optional<QChar>(QChar typed)>;
void filterTypedKeys(QWidget *box, TypedKeyFilter filter);
