#include "platform/text/SpanishOrder.h"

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
