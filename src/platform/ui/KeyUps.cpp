/*
 * Runs an action for key releases in a box only when the box also saw that key's press. Presses
 * are recorded in a set, and a release that is not a repeat and removes its key runs the action.
 * Losing the focus forgets every recorded press. The filter is the box's child, so it goes away
 * with the box.
 */
#include "platform/ui/KeyUps.h"

#include <QKeyEvent>
#include <QSet>
#include <QWidget>

namespace {

class KeyUp : public QObject {
public:
    KeyUp(std::function<void(const QKeyEvent &)> action, QObject *parent) : QObject(parent), action_(std::move(action))
    { }

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: pressed_.insert(static_cast<QKeyEvent *>(event)->key()); break;
        case QEvent::KeyRelease: {
            const auto *key = static_cast<QKeyEvent *>(event);
            // remove() is true only for a key whose press was recorded, so unmatched and repeated
            // releases are dropped.
            if (!key->isAutoRepeat() && pressed_.remove(key->key()))
                action_(*key);
            break;
        }
        case QEvent::FocusOut: pressed_.clear(); break;
        default: break;
        }
        // Key events still reach the box.
        return false;
    }

private:
    std::function<void(const QKeyEvent &)> action_;
    QSet<int> pressed_; // the keys pressed in the box and not yet released
};

} // namespace

void onKeyUp(QWidget *box, std::function<void(const QKeyEvent &)> action)
{
    box->installEventFilter(new KeyUp(std::move(action), box));
}
