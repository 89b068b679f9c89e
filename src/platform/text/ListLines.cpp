/*
 * Stores list lines as UTF-8 in an arena of char blocks. room hands out bytes from the end of the
 * newest block, and the put overloads copy or encode a line there. Each append or insert then
 * records a Place (start and length) in places_ and the number in ids_, so the two vectors hold
 * one entry per row. Blocks are held by unique_ptr, so growing blocks_ never moves bytes, and
 * every Place stays valid until the object is cleared or assigned.
 */
#include "platform/text/ListLines.h"

#include <QStringEncoder>
#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Blocks grow with what is held, from 4 KiB for a short list to 1 MiB.
constexpr qsizetype kFirstBlock = 4096;
// This caps how big growth makes a block, not how long a line can be: room gives a longer line a
// block of its own exact size.
constexpr qsizetype kLargestBlock = 1 << 20;

} // namespace

ListLines::ListLines(const ListLines &other)
{
    // Lines are copied one by one into new blocks, so the copy holds only the lines' bytes,
    // without the unused tails of the original's blocks.
    reserve(other.size());
    for (qsizetype row = 0; row < other.size(); ++row)
        append(other.id(row), other.utf8(row));
}

ListLines &ListLines::operator=(const ListLines &other)
{
    if (this != &other) {
        // Building the copy first leaves *this as it was if the copy throws.
        ListLines copy(other);
        *this = std::move(copy);
    }
    return *this;
}

ListLines::ListLines(ListLines &&other) noexcept
        : blocks_(std::move(other.blocks_)), free_(std::exchange(other.free_, nullptr)),
          left_(std::exchange(other.left_, 0)), held_(std::exchange(other.held_, 0)), places_(std::move(other.places_)),
          ids_(std::move(other.ids_))
{
    // A moved-from vector is only guaranteed to be valid, so these are cleared to leave `other`
    // empty; with free_ and left_ at zero, its next line starts a new block.
    other.blocks_.clear();
    other.places_.clear();
    other.ids_.clear();
}

ListLines &ListLines::operator=(ListLines &&other) noexcept
{
    if (this != &other) {
        // After the swaps the old contents are in `taken`, and they are freed when it goes out of
        // scope.
        ListLines taken(std::move(other));
        std::swap(blocks_, taken.blocks_);
        std::swap(free_, taken.free_);
        std::swap(left_, taken.left_);
        std::swap(held_, taken.held_);
        std::swap(places_, taken.places_);
        std::swap(ids_, taken.ids_);
    }
    return *this;
}

void ListLines::reserve(qsizetype lines)
{
    places_.reserve(size_t(lines));
    ids_.reserve(size_t(lines));
}

void ListLines::clear()
{
    *this = ListLines();
}

char *ListLines::room(qsizetype n)
{
    if (n > left_) {
        // The new block's size is the total held so far, kept within 4 KiB..1 MiB, which gives
        // blocks of 4096, 4096, 8192, 16384 bytes and so on. The unused tail of the previous block
        // is left behind.
        const qsizetype size = std::max(n, std::clamp(held_, kFirstBlock, kLargestBlock));
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(size_t(size)));
        free_ = blocks_.back().get();
        left_ = size;
        held_ += size;
    }
    char *at = free_;
    free_ += n;
    left_ -= n;
    return at;
}

ListLines::Place ListLines::put(QByteArrayView utf8)
{
    char *at = room(utf8.size());
    // An empty line takes no room, and its start may be null, so memcpy is skipped.
    if (!utf8.isEmpty())
        std::memcpy(at, utf8.data(), size_t(utf8.size()));
    return {at, utf8.size()};
}

void ListLines::append(qint64 id, QByteArrayView utf8)
{
    places_.push_back(put(utf8));
    ids_.push_back(id);
}

void ListLines::append(qint64 id, std::initializer_list<QByteArrayView> parts)
{
    qsizetype length = 0;
    for (const QByteArrayView part : parts)
        length += part.size();
    // One room for the summed length keeps all parts together as one contiguous line.
    char *at = room(length);
    char *end = at;
    for (const QByteArrayView part : parts) {
        if (!part.isEmpty())
            std::memcpy(end, part.data(), size_t(part.size()));
        end += part.size();
    }
    places_.push_back({at, length});
    ids_.push_back(id);
}

// Encoded straight into the block: room for the longest UTF-8 the text can give, and
// what it did not take given back.
ListLines::Place ListLines::put(QStringView text)
{
    QStringEncoder utf8(QStringEncoder::Utf8);
    const qsizetype most = utf8.requiredSpace(text.size());
    char *at = room(most);
    char *end = text.isEmpty() ? at : utf8.appendToBuffer(at, text);
    // This was the latest call to room, so its unused end can be handed back: if "año" (4 bytes)
    // took room for `most` bytes, most - 4 bytes return to the block.
    free_ = end;
    left_ += most - (end - at);
    return {at, end - at};
}

void ListLines::append(qint64 id, const QString &text)
{
    places_.push_back(put(QStringView(text)));
    ids_.push_back(id);
}

void ListLines::insert(qsizetype row, const QString &text, qint64 id)
{
    // The bytes still go to the end of the blocks; only the row's place and number are shifted in.
    places_.insert(places_.begin() + row, put(QStringView(text)));
    ids_.insert(ids_.begin() + row, id);
}

QString ListLines::text(qsizetype row) const
{
    // Decoded at each call; nothing is cached.
    return QString::fromUtf8(utf8(row));
}

QByteArrayView ListLines::utf8(qsizetype row) const
{
    const Place &p = places_[size_t(row)];
    return QByteArrayView(p.start, p.length);
}
