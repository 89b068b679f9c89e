/*
 * ImageButton widgets report hovers, clicks and double clicks by their index, and ImageButtons
 * creates them and keeps them in maps by that index. add() also places a HoverFrame 2 pixels
 * larger, as a sibling stacked under its button. The group relays each button's signals and keeps
 * the highlighted index: a hover shows that button's frame and records it, and a click hides the
 * frame before the signal goes on. An event filter on each background hides the highlighted frame
 * when the mouse moves over the background's own surface.
 */
#include "platform/ui/ImageButtons.h"

#include "platform/ui/ControlArray.h"

#include <QMouseEvent>
#include <QPainter>

ImageButton::ImageButton(int index, QWidget *parent) : QWidget(parent), index_(index)
{
    // Tracking makes move events, and so hovered(), arrive with no mouse button held.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    // Keeps the button's mouse events from travelling on to the parent widget under it.
    setAttribute(Qt::WA_NoMousePropagation);
}

void ImageButton::setPicture(const QPixmap &picture)
{
    picture_ = picture;
    update();
}

void ImageButton::setPictureArea(const QRect &area)
{
    pictureArea_ = area;
    update();
}

void ImageButton::paintEvent(QPaintEvent *)
{
    if (picture_.isNull())
        return;
    if (keepAspectRatio_) {
        paintWhole();
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // An empty area means the whole button. An area of 0,0,48,48 in a 48x80 tile draws the icon at
    // the top, while the whole tile still takes clicks.
    p.drawPixmap(pictureArea_.isEmpty() ? rect() : pictureArea_, picture_);
}

void ImageButton::mouseMoveEvent(QMouseEvent *)
{
    emit hovered(index_);
}

void ImageButton::mousePressEvent(QMouseEvent *e)
{
    // A press means a new click: the release of a double click may never have come
    // (a dialog opened by the double click takes it).
    afterDoubleClick_ = false;
    // Accepting the press makes the button receive the matching release.
    e->accept();
}

void ImageButton::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // A double click arrives as press, release, double-click, release; swallowing the last release
    // avoids a second clicked().
    if (afterDoubleClick_) {
        afterDoubleClick_ = false;
        return;
    }
    // A release outside the button cancels the click.
    if (rect().contains(e->position().toPoint()))
        emit clicked(index_);
}

void ImageButton::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    afterDoubleClick_ = true;
    emit doubleClicked(index_);
}

void ImageButton::setKeepAspectRatio(bool keep)
{
    keepAspectRatio_ = keep;
    update();
}

void ImageButton::paintWhole()
{
    // A 200x100 picture in an 80x80 button scales to 80x40 and is centred, so its top is at 20.
    // Using the device-independent size keeps high-DPI pixmaps at their logical size.
    QRectF target(QPointF(), picture_.deviceIndependentSize().scaled(size(), Qt::KeepAspectRatio));
    target.moveCenter(QRectF(rect()).center());
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(target, picture_, QRectF(picture_.rect()));
}

HoverFrame::HoverFrame(const QColor &color, QWidget *parent) : QWidget(parent), color_(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void HoverFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(color_, kLineWidth));
    p.setBrush(Qt::NoBrush);
    // The pen straddles the rectangle's edge, so insetting by half its width keeps the whole
    // 2-pixel line inside the widget.
    const qreal half = kLineWidth / 2.0;
    p.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

ImageButtons::ImageButtons(const char *name, QObject *parent) : QObject(parent), name_(name)
{ }

ImageButton *ImageButtons::addButton(int index, QWidget *parent, const TwipsRect &rect, const QString &tooltip)
{
    auto *button = new ImageButton(index, parent);
    button->setObjectName(controlName(name_, index));
    button->setGeometry(rect.px());
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    buttons_[index] = button;
    connect(button, &ImageButton::hovered, this, &ImageButtons::onHovered);
    connect(button, &ImageButton::clicked, this, [this](int i) {
        // The frame is hidden before the signal, so a dialog that the handler opens does not leave
        // it shown.
        hideFrame(i);
        emit clicked(i);
    });
    connect(button, &ImageButton::doubleClicked, this, [this](int i) {
        hideFrame(i);
        emit doubleClicked(i);
    });
    button->show();
    return button;
}

ImageButton *ImageButtons::addWithoutFrame(int index, QWidget *parent, const TwipsRect &rect, const QString &tooltip)
{
    return addButton(index, parent, rect, tooltip);
}

ImageButton *ImageButtons::add(int index, QWidget *parent, const TwipsRect &rect, const QString &tooltip)
{
    ImageButton *button = addButton(index, parent, rect, tooltip);
    auto *frame = new HoverFrame(frameColor_, parent);
    frame->setObjectName(controlName("ShapeSel", index));
    // The frame is the button's sibling, so it can extend past the button: a 48x48 button gets a
    // 52x52 frame.
    frame->setGeometry(button->geometry().adjusted(-2, -2, 2, 2));
    frame->stackUnder(button);
    frames_[index] = frame;
    return button;
}

void ImageButtons::setFrameRect(int index, const TwipsRect &rect)
{
    if (HoverFrame *f = frame(index))
        f->setGeometry(rect.px());
}

ImageButton *ImageButtons::operator[](int index) const
{
    const auto it = buttons_.find(index);
    return it == buttons_.end() ? nullptr : it->second;
}

HoverFrame *ImageButtons::frame(int index) const
{
    const auto it = frames_.find(index);
    return it == frames_.end() ? nullptr : it->second;
}

void ImageButtons::addBackground(QWidget *background)
{
    background->setMouseTracking(true);
    background->installEventFilter(this);
}

void ImageButtons::hideFrame(int index)
{
    if (HoverFrame *f = frame(index); f && !f->isHidden())
        f->hide();
}

void ImageButtons::onHovered(int index)
{
    if (HoverFrame *f = frame(index)) {
        // Buttons added without a frame return nothing here, so highlighted() is left alone for
        // them.
        highlighted_ = index;
        if (f->isHidden())
            f->show();
    }
    emit hovered(index);
}

bool ImageButtons::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        auto *background = static_cast<QWidget *>(watched);
        const auto *move = static_cast<QMouseEvent *>(event);
        // A move that a control on the background let through is not the background's.
        if (!background->childAt(move->position().toPoint())) {
            hideHighlightedFrame();
            emit backgroundHovered(background);
        }
    }
    // Never consumes the event, so the background still handles its own moves.
    return false;
}
