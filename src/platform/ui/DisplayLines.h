#pragma once
// The display lines of a multi-line box: the rows the box shows its text in, as it
// wraps it at its width in its font. Works while the box is hidden. Line counts,
// limits and centred printing count these, never the text's line breaks.
//
//   int n = displayLineCount(TxtDatos[1]);
//   for (const DisplayLine &l : displayLines(TxtDatos[1]))
//       printer.print(TxtDatos[1]->toPlainText().mid(l.start, l.length));
//
// Offsets are into the box's toPlainText() (paragraphs separated by one "\n").
// A box with a vertical scroll bar wraps at its width less the bar's, whether the
// bar shows or not: give such boxes Qt::ScrollBarAlwaysOn so that the screen agrees.
#include <QList>
#include <QStringList>

class QPlainTextEdit;

struct DisplayLine {
    int start = 0; // offset of the line's first character
    int length = 0; // characters on the line, the paragraph's line break excluded
    bool operator==(const DisplayLine &) const = default;
};

QList<DisplayLine> displayLines(const QPlainTextEdit *box);
int displayLineCount(const QPlainTextEdit *box);
// The texts of the display lines.
QStringList displayLineTexts(const QPlainTextEdit *box);
// The width the box wraps its text at, in pixels.
double wrapWidth(const QPlainTextEdit *box);
