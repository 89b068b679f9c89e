#include "platform/ui/FixedWindows.h"

#include "platform/ui/DesignFont.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// The width of the window's frame on each side. The window system tells it only once
// a window is on the screen; until then the frame of the parent's window, which the
// same window system draws, stands in for it.
QMargins frameOf(const QWidget *window)
{
    if (const QWindow *handle = window->windowHandle(); handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    if (const QWidget *parent = window->parentWidget()) {
        const QWidget *top = parent->window();
        const QRect outer = top->frameGeometry();
        const QRect inner = top->geometry();
        return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                outer.bottom() - inner.bottom()};
    }
    return {};
}

void centreOnScreen(QWidget *window)
{
    const QWidget *parent = window->parentWidget();
    const QScreen *screen = parent ? parent->window()->screen() : window->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QMargins frame = frameOf(window);
    const QSize outer = window->size().grownBy(frame);
    const int left = std::max(room.left(), room.left() + (room.width() - outer.width()) / 2);
    const int top = std::max(room.top(), room.top() + (room.height() - outer.height()) / 2);
    window->setGeometry(QRect(QPoint(left + frame.left(), top + frame.top()), window->size()));
}

// Centres its window as the window first shows: by then its size is final and a
// dialog has been placed over its parent, which this place replaces.
class CentreOnFirstShow : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            centreOnScreen(static_cast<QWidget *>(watched));
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void setUpFixedWindow(QWidget *window, const QString &name, const QString &caption, const QSize &size)
{
    window->setObjectName(name);
    window->setWindowTitle(caption);
    window->setFont(designFont());
    window->setFixedSize(size);
    window->setWindowFlags((window->windowFlags() & Qt::WindowType_Mask) | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
}

QLabel *addBackgroundPicture(QWidget *window, const QImage &picture)
{
    auto *fondo = new QLabel(window);
    fondo->setObjectName(QStringLiteral("Fondo"));
    fondo->setGeometry(window->rect());
    fondo->setScaledContents(true);
    if (!picture.isNull())
        fondo->setPixmap(QPixmap::fromImage(picture));
    fondo->lower();
    return fondo;
}

void centreOnScreenWhenShown(QWidget *window)
{
    window->installEventFilter(new CentreOnFirstShow(window));
}
