/*
 * Lays out each block of a QPlainTextEdit's document again with QTextLayout, in the box's font and
 * at its wrap width, without relying on the widget's own layout. wrapWidth takes the frame, the
 * scroll bar's extent and the document margins from the box's width. displayLines gives each row's
 * offset and length, and the count and texts are derived from it.
 */
#include "platform/ui/DisplayLines.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

double wrapWidth(const QPlainTextEdit *box)
{
    double width = box->width() - 2 * box->frameWidth();
    // Any policy other than always off subtracts the bar, shown or not.
    if (box->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width -= box->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box);
    width -= 2 * box->document()->documentMargin();
    return width;
}

QList<DisplayLine> displayLines(const QPlainTextEdit *box)
{
    QList<DisplayLine> out;
    const QTextDocument *doc = box->document();
    const bool wraps = box->lineWrapMode() != QPlainTextEdit::NoWrap;
    const double width = wrapWidth(box);
    QTextOption option = doc->defaultTextOption();
    if (!wraps)
        option.setWrapMode(QTextOption::NoWrap);

    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        QTextLayout layout(text, box->font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            // A floor of 1 pixel keeps a box narrower than its margins from getting a zero or
            // negative line width.
            if (wraps)
                line.setLineWidth(qMax(1.0, width));
            else
                line.setNumColumns(int(text.size()) + 1);
            out.append({block.position() + line.textStart(), line.textLength()});
        }
        layout.endLayout();
        // An empty paragraph still takes one row; one is added only when the layout did not
        // already give a line at the block's position.
        if (text.isEmpty() && (out.isEmpty() || out.constLast().start != block.position()))
            out.append({block.position(), 0});
    }
    return out;
}

int displayLineCount(const QPlainTextEdit *box)
{
    return int(displayLines(box).size());
}

QStringList displayLineTexts(const QPlainTextEdit *box)
{
    // Block positions count one character for each paragraph break, which matches the "\n" in
    // toPlainText, so the offsets index this text directly.
    const QString text = box->toPlainText();
    QStringList out;
    for (const DisplayLine &l : displayLines(box))
        out << text.mid(l.start, l.length);
    return out;
}
