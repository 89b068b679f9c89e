#include "platform/text/SpanishOrder.h"

#include <algorithm>

namespace {

QChar fold(QChar c)
{
    switch (c.unicode()) {
    case u'á':
    case u'à':
    case u'â':
    case u'ä':
    case u'ã':
    case u'å': return u'a';
    case u'é':
    case u'è':
    case u'ê':
    case u'ë': return u'e';
    case u'í':
    case u'ì':
    case u'î':
    case u'ï': return u'i';
    case u'ó':
    case u'ò':
    case u'ô':
    case u'ö':
    case u'õ': return u'o';
    case u'ú':
    case u'ù':
    case u'û':
    case u'ü': return u'u';
    case u'ý':
    case u'ÿ': return u'y';
    case u'ç': return u'c';
    default: return c;
    }
}

// Writes a UTF-16 unit of a sort key as 1 to 3 bytes whose order is the order of the
// units, none of them starting with the 0 that ends the first part of a key. The
// value u + 1 goes in one byte up to 0x7f, in two bytes (the first 0x80 to 0xbf) up
// to 0x3fff, in three (the first 0xc0 or 0xc1) above.
char *putUnit(char *out, char16_t u)
{
    const unsigned v = unsigned(u) + 1;
    if (v < 0x80) {
        *out++ = char(v);
    } else if (v < 0x4000) {
        *out++ = char(0x80 | (v >> 8));
        *out++ = char(v & 0xff);
    } else {
        *out++ = char(0xc0 | (v >> 16));
        *out++ = char((v >> 8) & 0xff);
        *out++ = char(v & 0xff);
    }
    return out;
}

// spanishKey of each character of Latin-1 (its lower case is one character of
// Latin-1 too): one unit, or "n" and 0x7f for "ñ" and "Ñ".
struct Latin1Keys {
    char16_t unit[256];
    Latin1Keys()
    {
        for (int c = 0; c < 256; ++c)
            unit[c] = fold(QChar(char16_t(c)).toLower()).unicode();
    }
};

} // namespace

QString spanishKey(const QString &text)
{
    const QString lower = text.toLower();
    // Written in place: lists work out thousands of keys at once.
    QString key(lower.size() * 2, Qt::Uninitialized);
    QChar *out = key.data();
    for (const QChar c : lower) {
        if (c == u'ñ') {
            // After every "n" followed by anything else: n, then a mark above letters.
            *out++ = u'n';
            *out++ = QChar(0x7f);
        } else {
            *out++ = fold(c);
        }
    }
    key.truncate(out - key.constData());
    return key;
}

bool spanishLess(const QString &a, const QString &b)
{
    const int byKey = QString::compare(spanishKey(a), spanishKey(b), Qt::CaseSensitive);
    if (byKey != 0)
        return byKey < 0;
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

QByteArray spanishSortKey(QStringView text)
{
    QByteArray key;
    key.reserve(text.size() * 2 + 8);
    appendSpanishSortKey(key, text);
    return key;
}

void appendSpanishSortKey(QByteArray &key, QStringView text)
{
    // The key of the text, a 0, then the text itself for the ties: the order of
    // spanishLess. Texts of Latin-1 alone (nearly all) skip the copy in lower case.
    static const Latin1Keys latin1;
    const bool narrow = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x100; });
    const QString wide = narrow ? QString() : spanishKey(text.toString());
    const qsizetype start = key.size();
    // At most 3 bytes a unit; "ñ" is two units.
    key.resize(start + 3 * (narrow ? 2 * text.size() : wide.size()) + 1 + 3 * text.size());
    char *out = key.data() + start;
    if (narrow) {
        for (const QChar c : text) {
            if (c == u'ñ' || c == u'Ñ') {
                out = putUnit(out, u'n');
                out = putUnit(out, 0x7f);
            } else {
                out = putUnit(out, latin1.unit[c.unicode()]);
            }
        }
    } else {
        for (const QChar c : wide)
            out = putUnit(out, c.unicode());
    }
    *out++ = '\0';
    for (const QChar c : text)
        out = putUnit(out, c.unicode());
    key.truncate(out - key.constData());
}
