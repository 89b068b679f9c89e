#include "platform/text/ListLines.h"

void ListLines::reserve(qsizetype lines)
{
    places_.reserve(size_t(lines));
    ids_.reserve(size_t(lines));
}

void ListLines::clear()
{
    bytes_.clear();
    places_.clear();
    ids_.clear();
}

void ListLines::append(qint64 id, QByteArrayView utf8)
{
    places_.push_back({bytes_.size(), utf8.size()});
    bytes_.append(utf8);
    ids_.push_back(id);
}

void ListLines::append(qint64 id, std::initializer_list<QByteArrayView> parts)
{
    const qsizetype start = bytes_.size();
    for (const QByteArrayView part : parts)
        bytes_.append(part);
    places_.push_back({start, bytes_.size() - start});
    ids_.push_back(id);
}

void ListLines::append(qint64 id, const QString &text)
{
    append(id, QByteArrayView(text.toUtf8()));
}

// The bytes go last in the buffer whatever the row: only the places keep the order.
void ListLines::insert(qsizetype row, const QString &text, qint64 id)
{
    const QByteArray utf8 = text.toUtf8();
    places_.insert(places_.begin() + row, {bytes_.size(), utf8.size()});
    bytes_.append(utf8);
    ids_.insert(ids_.begin() + row, id);
}

QString ListLines::text(qsizetype row) const
{
    return QString::fromUtf8(utf8(row));
}

QByteArrayView ListLines::utf8(qsizetype row) const
{
    const Place &p = places_[size_t(row)];
    return QByteArrayView(bytes_.constData() + p.start, p.length);
}
