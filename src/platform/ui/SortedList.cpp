#include "platform/ui/SortedList.h"

namespace {

constexpr int kIdRole = Qt::UserRole + 1;

} // namespace

SortedList::SortedList(QWidget *parent) : QListWidget(parent) {}

int SortedList::add(const QString &text, qint64 id)
{
    // Binary search for the first row that sorts after the text.
    int lo = 0;
    int hi = count();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (spanishLess(text, item(mid)->text()))
            hi = mid;
        else
            lo = mid + 1;
    }
    auto *it = new QListWidgetItem(text);
    it->setData(kIdRole, id);
    insertItem(lo, it);
    return lo;
}

qint64 SortedList::id(int row) const
{
    const QListWidgetItem *it = item(row);
    return it ? it->data(kIdRole).toLongLong() : 0;
}

int SortedList::rowOfId(qint64 id) const
{
    for (int row = 0; row < count(); ++row) {
        if (item(row)->data(kIdRole).toLongLong() == id)
            return row;
    }
    return -1;
}
