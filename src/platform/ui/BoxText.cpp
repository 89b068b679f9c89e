/*
 * Converts texts between the stored form, whose line breaks are CR LF, and the LF form a
 * multi-line box holds, and reads or sets the text of four kinds of widget by trying each cast in
 * turn. Reading a QPlainTextEdit goes through plainText and then fromBoxText, and setting one goes
 * through toBoxText, so a stored text comes back with CR LF breaks. A drop-down list that is not
 * editable is set through setListText, which may refuse the text.
 */
#include "platform/ui/BoxText.h"

#include "platform/ui/ComboBoxes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

QString toBoxText(const QString &stored)
{
    // Without any CR there is nothing to convert, and the text is returned as it came.
    if (!stored.contains(QChar('\r')))
        return stored;
    QString t = stored;
    // CR LF must be replaced before lone CR, or "a\r\nb" would become "a\n\nb", two breaks instead
    // of one.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar('\r'), QChar('\n'));
    return t;
}

QString fromBoxText(const QString &shown)
{
    if (!shown.contains(QChar('\n')) && !shown.contains(QChar('\r')))
        return shown;
    // The alternation tries CR LF before lone CR, so "a\r\nb" keeps one break, while "a\nb" and
    // "a\rb" both become "a\r\nb".
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return QString(shown).replace(lineBreak, QStringLiteral("\r\n"));
}

namespace {

// The document's own characters: paragraphs joined by LF, nothing else converted
// (toPlainText would also turn non-breaking spaces into plain ones).
QString plainText(const QPlainTextEdit *box)
{
    QString t = box->document()->toRawText();
    t.replace(QChar::ParagraphSeparator, QChar('\n'));
    t.replace(QChar::LineSeparator, QChar('\n'));
    return t;
}

} // namespace

QString boxText(const QWidget *box)
{
    if (auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(box))
        return fromBoxText(plainText(plain));
    if (auto *combo = qobject_cast<const QComboBox *>(box))
        return combo->currentText();
    if (auto *label = qobject_cast<const QLabel *>(box))
        return label->text();
    return QString();
}

bool setBoxText(QWidget *box, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(box)) {
        if (line->text() != text)
            line->setText(text);
        return true;
    }
    if (auto *plain = qobject_cast<QPlainTextEdit *>(box)) {
        const QString shown = toBoxText(text);
        // setPlainText resets the cursor and the undo history, so it is called only when the text
        // differs; an empty document is compared without building its text.
        if (plain->document()->isEmpty() ? !shown.isEmpty() : plainText(plain) != shown)
            plain->setPlainText(shown);
        return true;
    }
    if (auto *combo = qobject_cast<QComboBox *>(box)) {
        // A list takes only one of its items, and its refusal (false) is passed back to the
        // caller.
        if (!combo->isEditable())
            return setListText(combo, text);
        if (combo->currentText() != text)
            combo->setCurrentText(text);
        return true;
    }
    if (auto *label = qobject_cast<QLabel *>(box)) {
        if (label->text() != text)
            label->setText(text);
        return true;
    }
    // Any other kind of widget is left as it was.
    return false;
}
