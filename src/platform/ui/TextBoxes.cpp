#include "platform/ui/TextBoxes.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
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

class FocusSelector : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            auto *box = static_cast<QWidget *>(watched);
            selectAll(box);
            // A mouse click that gave the focus places the cursor after this event:
            // select again once it has.
            QTimer::singleShot(0, box, [box] {
                if (box->hasFocus())
                    selectAll(box);
            });
        }
        return false;
    }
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
    box->installEventFilter(new FocusSelector(box));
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
    // A multi-line box gets its mouse events through its viewport.
    auto *area = qobject_cast<QAbstractScrollArea *>(box);
    QWidget *target = area ? area->viewport() : box;
    target->installEventFilter(new DoubleClick(std::move(action), box));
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
