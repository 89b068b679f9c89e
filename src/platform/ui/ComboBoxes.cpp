#include "platform/ui/ComboBoxes.h"

#include <QComboBox>

bool setListText(QComboBox *box, const QString &text)
{
    int found = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found < 0) {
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
