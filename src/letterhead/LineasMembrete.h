#pragma once
// Holding a multi-line box to a number of display lines (platform/ui/DisplayLines.h):
// the letterhead box to 7, the footer box to 4.
//
// The key guard, before each key takes effect: the box is made editable again, then,
// when it shows more display lines than its limit and the key is not Backspace, it is
// made read-only for that key, so the key has no effect. Keys that do not edit (arrows,
// Home, End, copying) still work. So a box at its limit still takes the key that adds
// one more line (Enter), and one beyond it takes only Backspace until it is back within
// its limit. Pasting is not held back: the cut removes what is left over.
//
// The cut, before the text is saved or printed: a box with more display lines than its
// limit keeps its first `limite` display lines, each as a text line of its own (a wrapped
// line gets a real line break), without a final line break; everything after is dropped.
// A box within its limit is left exactly as it is.
#include <QStringList>

class QPlainTextEdit;

namespace membrete {

inline constexpr int LineasEncabezado = 7;
inline constexpr int LineasPie = 4;

// Installs the key guard on the box.
void guardarLineas(QPlainTextEdit *caja, int limite);

// Cuts the box to its limit; true when it had to.
bool recortarLineas(QPlainTextEdit *caja, int limite);

// The text the cut keeps of these display lines: the first `limite`, joined by line
// breaks ("\n", as a box holds them).
QString textoRecortado(const QStringList &lineas, int limite);

} // namespace membrete
