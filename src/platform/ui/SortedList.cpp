#include "platform/ui/SortedList.h"

#include <algorithm>
#include <cstring>

SortedList::SortedList(QWidget *parent) : IdList(parent)
{ }

int SortedList::add(const QString &text, qint64 id)
{
    // Binary search for the first row that sorts after the text: after the lines
    // with the same text, which came before it.
    const QByteArray key = spanishSortKey(text);
    int lo = 0;
    int hi = count();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (key < spanishSortKey(IdList::text(mid)))
            hi = mid;
        else
            lo = mid + 1;
    }
    return insertLine(lo, {text, id});
}

namespace {

// A line's place in the order: its sort key (in a buffer shared by every line) and
// the key's first sixteen bytes packed into two numbers (zeros after a short key),
// which settle most comparisons without reading the buffer. Equal keys are the same
// text: those lines keep the order in which they came.
constexpr qsizetype kPrefijo = 16;

struct Clave {
    quint64 alto = 0, bajo = 0;
    qsizetype desde = 0;
    qsizetype largo = 0;
    int linea = 0;
};

} // namespace

void SortedList::setAll(const std::vector<Line> &lines)
{
    QByteArray buffer;
    std::vector<Clave> claves(lines.size());
    for (int i = 0; i < int(lines.size()); ++i) {
        Clave &c = claves[i];
        c.desde = buffer.size();
        appendSpanishSortKey(buffer, lines[i].text);
        c.largo = buffer.size() - c.desde;
        c.linea = i;
    }
    const char *bytes = buffer.constData();
    for (Clave &c : claves) {
        for (qsizetype i = 0; i < kPrefijo; ++i)
            (i < 8 ? c.alto : c.bajo) = (i < 8 ? c.alto : c.bajo) << 8 | (i < c.largo ? quint8(bytes[c.desde + i]) : 0);
    }
    std::sort(claves.begin(), claves.end(), [bytes](const Clave &a, const Clave &b) {
        if (a.alto != b.alto)
            return a.alto < b.alto;
        if (a.bajo != b.bajo)
            return a.bajo < b.bajo;
        if (a.largo > kPrefijo && b.largo > kPrefijo) {
            const int r = std::memcmp(bytes + a.desde + kPrefijo, bytes + b.desde + kPrefijo,
                                      size_t(std::min(a.largo, b.largo) - kPrefijo));
            if (r != 0)
                return r < 0;
        }
        if (a.largo != b.largo)
            return a.largo < b.largo;
        return a.linea < b.linea;
    });
    buffer = {};
    ListLines sorted;
    sorted.reserve(qsizetype(lines.size()));
    for (const Clave &c : claves)
        sorted.append(lines[c.linea].id, lines[c.linea].text);
    claves = {};
    setLines(std::move(sorted));
}

void SortedList::setInOrder(ListLines lines)
{
    setLines(std::move(lines));
}
