#include "platform/ui/SortedList.h"

namespace {

constexpr int kIdRole = Qt::UserRole + 1;

QChar fold(QChar c)
{
    switch (c.unicode()) {
    case u'á': case u'à': case u'â': case u'ä': case u'ã': case u'å': return u'a';
    case u'é': case u'è': case u'ê': case u'ë': return u'e';
    case u'í': case u'ì': case u'î': case u'ï': return u'i';
    case u'ó': case u'ò': case u'ô': case u'ö': case u'õ': return u'o';
    case u'ú': case u'ù': case u'û': case u'ü': return u'u';
    case u'ý': case u'ÿ': return u'y';
    case u'ç': return u'c';
    default: return c;
    }
}

} // namespace

QString spanishKey(const QString &text)
{
    QString key;
    key.reserve(text.size() + 2);
    for (const QChar c : text.toLower()) {
        if (c == u'ñ') {
            // After every "n" followed by anything else: n, then a mark above letters.
            key += u'n';
            key += QChar(0x7f);
        } else {
            key += fold(c);
        }
    }
    return key;
}

bool spanishLess(const QString &a, const QString &b)
{
    const int byKey = QString::compare(spanishKey(a), spanishKey(b), Qt::CaseSensitive);
    if (byKey != 0)
        return byKey < 0;
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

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
