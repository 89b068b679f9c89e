#include "platform/ui/ModalCloses.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWidget>

namespace {

// Whether `ancestor` is `window` or stands among the widgets that own it.
bool ownedBy(const QWidget *window, const QWidget *ancestor)
{
    for (const QWidget *w = window; w; w = w->parentWidget()) {
        if (w == ancestor)
            return true;
    }
    return false;
}

class ModalCloses : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Close || !watched->isWidgetType())
            return false;
        const auto *window = static_cast<QWidget *>(watched);
        // Menus, tooltips and list pop-ups close as they always do.
        if (!window->isWindow() || (window->windowType() != Qt::Window && window->windowType() != Qt::Dialog))
            return false;
        const QWidget *modal = QApplication::activeModalWidget();
        if (!modal || ownedBy(window, modal))
            return false;
        event->ignore();
        return true;
    }
};

} // namespace

void refuseClosesUnderModalDialogs(QApplication &app)
{
    app.installEventFilter(new ModalCloses(&app));
}
