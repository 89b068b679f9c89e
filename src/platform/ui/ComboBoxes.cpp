/*
 * Selects combo box items by their text, preferring an exact match, and runs an action each time a
 * combo box's list is shown, by filtering the Show event of the list's pop-up window.
 */
#include "platform/ui/ComboBoxes.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>

namespace {

class ListShown : public QObject {
public:
    ListShown(std::function<void()> action, QObject *parent) : QObject(parent), action_(std::move(action)) { }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            action_();
        // Returning false lets the Show event go on, so the list still opens.
        return false;
    }

private:
    std::function<void()> action_;
};

} // namespace

bool setListText(QComboBox *box, const QString &text)
{
    int found = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found < 0) {
        // The first item equal except for case wins: with items "Ana" and "ANA", the text "ana"
        // selects index 0.
        for (int i = 0; i < box->count(); ++i) {
            if (box->itemText(i).compare(text, Qt::CaseInsensitive) == 0) {
                found = i;
                break;
            }
        }
    }
    if (found < 0)
        return false;
    box->setCurrentIndex(found);
    return true;
}

// The filter is a child of the box, so it is deleted along with the box.
void onDropDown(QComboBox *box, std::function<void()> action)
{
    // The list opens in a pop-up window of its own, made with the view.
    box->view()->window()->installEventFilter(new ListShown(std::move(action), box));
}
