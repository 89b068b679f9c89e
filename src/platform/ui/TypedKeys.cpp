/*
 * Lets a filter decide each character a box is given. The event filter turns a key press into a
 * character through typedChar, asks the filter, and then lets the event through unchanged, types
 * the filter's replacement itself, or swallows the key.
 */
#include "platform/ui/TypedKeys.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The replacement is inserted at the cursor; on the one-line boxes insert() replaces any selected
// text.
void typeInto(QWidget *box, QChar c)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->insert(QString(c));
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
        plain->insertPlainText(QString(c));
    else if (auto *combo = qobject_cast<QComboBox *>(box); combo && combo->lineEdit())
        combo->lineEdit()->insert(QString(c));
}

class KeyFilter : public QObject {
public:
    KeyFilter(QWidget *box, TypedKeyFilter filter) : QObject(box), box_(box), filter_(std::move(filter)) { }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const std::optional<QChar> typed = typedChar(static_cast<QKeyEvent *>(event));
        if (!typed)
            return false;
        const std::optional<QChar> result = filter_(*typed);
        // The same character lets the original event reach the box, so its own handling still runs
        // (Backspace deletes, Ctrl+V pastes).
        if (result == typed)
            return false;
        // Returning true stops the original key; nothing is typed when the filter gave no
        // character.
        if (result)
            typeInto(box_, *result);
        return true;
    }

private:
    QWidget *box_;
    TypedKeyFilter filter_;
};

} // namespace

std::optional<QChar> typedChar(const QKeyEvent *e)
{
    const int key = e->key();
    switch (key) {
    // These keys are matched before the modifiers are read, so Shift+Backspace is still 8.
    case Qt::Key_Backspace: return kBackspaceChar;
    case Qt::Key_Return:
    case Qt::Key_Enter: return QChar(13);
    case Qt::Key_Escape: return QChar(27);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    // Returning nothing makes these keys skip the filter and reach the box.
    case Qt::Key_Delete: return std::nullopt;
    default: break;
    }
    const Qt::KeyboardModifiers mods = e->modifiers();
    // Ctrl+V gives 86 - 65 + 1 = 22; Ctrl with Alt goes on to the typed text.
    if (mods.testFlag(Qt::ControlModifier) && !mods.testFlag(Qt::AltModifier)) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return QChar(key - Qt::Key_A + 1);
        return std::nullopt;
    }
    const QString text = e->text();
    if (text.isEmpty())
        return std::nullopt;
    const QChar c = text.front();
    // Text that is a control code counts as nothing typed.
    if (c.category() == QChar::Other_Control)
        return std::nullopt;
    return c;
}

void filterTypedKeys(QWidget *box, TypedKeyFilter filter)
{
    box->installEventFilter(new KeyFilter(box, std::move(filter)));
}
