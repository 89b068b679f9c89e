#include "platform/ui/MouseClicks.h"

#include <QAbstractButton>
#include <QEvent>

namespace {

// Remembers whether the input that reaches the button last was a mouse release, and
// runs the action on a click that such a release made.
class MouseClick : public QObject {
public:
    MouseClick(QAbstractButton *button, std::function<void()> action) : QObject(button), action_(std::move(action))
    {
        button->installEventFilter(this);
        QObject::connect(button, &QAbstractButton::clicked, this, [this] {
            if (byMouse_) {
                byMouse_ = false;
                action_();
            }
        });
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonRelease: byMouse_ = true; break;
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::KeyRelease: byMouse_ = false; break;
        default: break;
        }
        return false;
    }

private:
    std::function<void()> action_;
    bool byMouse_ = false;
};

} // namespace

void onMouseClick(QAbstractButton *button, std::function<void()> action)
{
    new MouseClick(button, std::move(action));
}
