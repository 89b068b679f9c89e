#include "platform/ui/TextBoxes.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QTextEdit>
#include <QTimer>

namespace {

// The application's style with "*" as the password character. A style sheet that
// holds a box draws it over this style and asks it for that character.
class PasswordStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Selects the box's whole text once the events in hand are done, when it still has the
// focus: a click places the cursor after the focus has come, and a multi-line box drops
// its selection on the release of a press that fell inside it (a drag that never began).
void selectAllLater(QWidget *box)
{
    QTimer::singleShot(0, box, [box] {
        if (box->hasFocus())
            selectAll(box);
    });
}

// Watches the box and the widget that gets its mouse events.
class FocusSelector : public QObject {
public:
    explicit FocusSelector(QWidget *box) : QObject(box), box_(box) { }
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            selectAll(box_);
            selectAllLater(box_);
            clicked_ = static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason;
            break;
        case QEvent::FocusOut: clicked_ = false; break;
        case QEvent::MouseButtonRelease:
            if (clicked_)
                selectAllLater(box_);
            clicked_ = false;
            break;
        default: break;
        }
        return false;
    }

private:
    QWidget *box_;
    bool clicked_ = false; // the focus came with a press whose release is still to come
};

class ClickSelector : public QObject {
public:
    ClickSelector(QWidget *box, std::function<bool()> when) : QObject(box), box_(box), when_(std::move(when)) { }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && when_())
            selectAllLater(box_);
        return false;
    }

private:
    QWidget *box_;
    std::function<bool()> when_;
};

class EnterKey : public QObject {
public:
    EnterKey(std::function<void()> action, QObject *parent) : QObject(parent), action_(std::move(action)) { }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        action_();
        return true;
    }

private:
    std::function<void()> action_;
};

class DoubleClick : public QObject {
public:
    DoubleClick(std::function<void()> action, QObject *parent) : QObject(parent), action_(std::move(action)) { }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonDblClick)
            return false;
        action_();
        return true;
    }

private:
    std::function<void()> action_;
};

// The widget that gets a box's mouse events: a multi-line box gets them through its
// viewport.
QWidget *mouseTarget(QWidget *box)
{
    auto *area = qobject_cast<QAbstractScrollArea *>(box);
    return area ? area->viewport() : box;
}

} // namespace

void selectAll(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->selectAll();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
        plain->selectAll();
    else if (auto *rich = qobject_cast<QTextEdit *>(box))
        rich->selectAll();
    else if (auto *combo = qobject_cast<QComboBox *>(box); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

void selectAllOnFocus(QWidget *box)
{
    auto *selector = new FocusSelector(box);
    box->installEventFilter(selector);
    if (QWidget *target = mouseTarget(box); target != box)
        target->installEventFilter(selector);
}

void selectAllOnClick(QWidget *box, std::function<bool()> when)
{
    mouseTarget(box)->installEventFilter(new ClickSelector(box, std::move(when)));
}

QString textOutsideSelection(const QLineEdit *box)
{
    if (!box->hasSelectedText())
        return box->text();
    return QString(box->text()).remove(box->selectionStart(), box->selectionLength());
}

void onEnter(QWidget *box, std::function<void()> action)
{
    box->installEventFilter(new EnterKey(std::move(action), box));
}

void selectAllOnDoubleClick(QWidget *box)
{
    onDoubleClick(box, [box] { selectAll(box); });
}

void onDoubleClick(QWidget *box, std::function<void()> action)
{
    mouseTarget(box)->installEventFilter(new DoubleClick(std::move(action), box));
}

void setPasswordBox(QLineEdit *box)
{
    // One style for every password box, kept by the application so that it outlives
    // the boxes. A box reads its password character again when its style changes.
    static QPointer<QStyle> style;
    if (!style) {
        style = new PasswordStyle;
        style->setParent(qApp);
    }
    box->setEchoMode(QLineEdit::Password);
    box->setStyle(style);
}
