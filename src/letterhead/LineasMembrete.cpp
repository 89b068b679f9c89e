/*
 * Keeps a box within its display-line limit in two ways. A per-box event filter blocks edits past
 * the limit as keys arrive, and a cut rewrites an overlong box.
 */
#include "letterhead/LineasMembrete.h"

#include "platform/ui/DisplayLines.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

namespace membrete {

namespace {

class GuardaLineas : public QObject {
public:
    // The filter is parented to the box, so it is deleted with it.
    GuardaLineas(QPlainTextEdit *caja, int limite) : QObject(caja), caja_(caja), limite_(limite) { }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        if (caja_->isReadOnly())
            caja_->setReadOnly(false);
        const auto *tecla = static_cast<const QKeyEvent *>(event);
        // With limit 7, Enter at 7 lines still goes through, because 7 is not above 7. At 8 lines,
        // any key but Backspace is blocked.
        if (tecla->key() != Qt::Key_Backspace && displayLineCount(caja_) > limite_) {
            // Read-only for this key, the caret still moving with the keyboard.
            caja_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        }
        // Always false, so the key still reaches the box, which ignores edits while it is
        // read-only.
        return false;
    }

private:
    QPlainTextEdit *caja_;
    int limite_;
};

} // namespace

void guardarLineas(QPlainTextEdit *caja, int limite)
{
    caja->installEventFilter(new GuardaLineas(caja, limite));
}

QString textoRecortado(const QStringList &lineas, int limite)
{
    return lineas.mid(0, limite).join(QChar('\n'));
}

bool recortarLineas(QPlainTextEdit *caja, int limite)
{
    const QStringList lineas = displayLineTexts(caja);
    if (lineas.size() <= limite)
        return false;
    caja->setPlainText(textoRecortado(lineas, limite));
    return true;
}

} // namespace membrete
