#include "platform/ui/SortedList.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

constexpr int kIdRole = Qt::UserRole + 1;

} // namespace

SortedList::SortedList(QWidget *parent) : QListWidget(parent)
{ }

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

void SortedList::setAll(const QList<std::pair<QString, qint64>> &items)
{
    // Each key is worked out once, not once per comparison.
    std::vector<QString> keys;
    keys.reserve(items.size());
    for (const auto &[text, id] : items)
        keys.push_back(spanishKey(text));
    std::vector<int> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int byKey = QString::compare(keys[a], keys[b], Qt::CaseSensitive);
        if (byKey != 0)
            return byKey < 0;
        return QString::compare(items[a].first, items[b].first, Qt::CaseSensitive) < 0;
    });

    setUpdatesEnabled(false);
    clear();
    for (const int i : order) {
        auto *it = new QListWidgetItem(items[i].first);
        it->setData(kIdRole, items[i].second);
        addItem(it);
    }
    setUpdatesEnabled(true);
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
