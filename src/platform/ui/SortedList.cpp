#include "platform/ui/SortedList.h"

#include <algorithm>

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

namespace {

// A line's place in the order: its key, and the key's first eight UTF-16 units packed
// into two numbers (zeros after a short key), which settle most comparisons without
// reading the strings. Equal packs fall back to the whole key, then the text, then
// the order in which the lines came.
struct Clave {
    quint64 alto = 0, bajo = 0;
    QString key;
    int linea = 0;
};

Clave clave(const QString &text, int linea)
{
    Clave c{0, 0, spanishKey(text), linea};
    for (int i = 0; i < 8; ++i) {
        const quint64 unidad = i < c.key.size() ? c.key[i].unicode() : 0;
        (i < 4 ? c.alto : c.bajo) |= unidad << (16 * (3 - i % 4));
    }
    return c;
}

// The two texts compared unit by unit from `desde` on, as QString::compare with
// letter case does; inline, for the ties that the packs leave.
int comparar(const QString &a, const QString &b, int desde)
{
    const qsizetype n = std::min(a.size(), b.size());
    const QChar *pa = a.constData(), *pb = b.constData();
    for (qsizetype i = desde; i < n; ++i) {
        if (pa[i] != pb[i])
            return pa[i].unicode() < pb[i].unicode() ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

} // namespace

void SortedList::setAll(std::vector<Line> lines)
{
    // Each key is worked out once, not once per comparison.
    std::vector<Clave> claves;
    claves.reserve(lines.size());
    for (int i = 0; i < int(lines.size()); ++i)
        claves.push_back(clave(lines[i].text, i));
    std::sort(claves.begin(), claves.end(), [&](const Clave &a, const Clave &b) {
        if (a.alto != b.alto)
            return a.alto < b.alto;
        if (a.bajo != b.bajo)
            return a.bajo < b.bajo;
        if (const int byKey = comparar(a.key, b.key, 8); byKey != 0)
            return byKey < 0;
        if (const int byText = comparar(lines[a.linea].text, lines[b.linea].text, 0); byText != 0)
            return byText < 0;
        return a.linea < b.linea; // the same text: the order in which they came
    });
    std::vector<Line> sorted;
    sorted.reserve(lines.size());
    for (const Clave &c : claves)
        sorted.push_back(std::move(lines[c.linea]));
    claves = {};
    setLines(std::move(sorted));
}
