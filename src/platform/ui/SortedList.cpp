#include "platform/ui/SortedList.h"

#include <algorithm>
#include <numeric>

SortedList::SortedList(QWidget *parent) : IdList(parent)
{ }

int SortedList::add(const QString &text, qint64 id)
{
    // Binary search for the first row that sorts after the text.
    const QString key = spanishKey(text);
    int lo = 0;
    int hi = count();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        const QString other = IdList::text(mid);
        const int byKey = QString::compare(key, spanishKey(other), Qt::CaseSensitive);
        if (byKey < 0 || (byKey == 0 && QString::compare(text, other, Qt::CaseSensitive) < 0))
            hi = mid;
        else
            lo = mid + 1;
    }
    return insertLine(lo, {text, id});
}

void SortedList::setAll(std::vector<Line> lines)
{
    // Each key is worked out once, not once per comparison.
    std::vector<QString> keys;
    keys.reserve(lines.size());
    for (const Line &l : lines)
        keys.push_back(spanishKey(l.text));
    std::vector<int> order(lines.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        if (const int byKey = QString::compare(keys[a], keys[b], Qt::CaseSensitive); byKey != 0)
            return byKey < 0;
        if (const int byText = QString::compare(lines[a].text, lines[b].text, Qt::CaseSensitive); byText != 0)
            return byText < 0;
        return a < b; // the same text: the order in which they came
    });
    keys = {};
    std::vector<Line> sorted;
    sorted.reserve(lines.size());
    for (const int i : order)
        sorted.push_back(std::move(lines[i]));
    setLines(std::move(sorted));
}
