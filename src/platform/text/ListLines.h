#pragma once
// The lines of a list and the number each keeps (a row id, a record number), held as
// a list box shows them: the UTF-8 bytes of the lines one after another in a few large
// blocks, and for each line where its bytes are and its number. A list of 100,000 lines
// fills without one allocation per line and without moving what it holds as it grows,
// and a line becomes a QString only when it is asked for (the few lines a list box
// paints).
//
//   ListLines lines;
//   lines.reserve(count);                        // from a count: no regrowth
//   lines.append(rowId, utf8);                   // a line read as it is stored
//   lines.append(rowId, {registro, " | ", apellidos, ", ", nombre});  // in parts
//   QString t = lines.text(0); qint64 id = lines.id(0);
#include <QByteArrayView>
#include <QString>
#include <initializer_list>
#include <memory>
#include <vector>

class ListLines {
public:
    ListLines() = default;
    ListLines(const ListLines &other);
    ListLines &operator=(const ListLines &other);
    // What was moved from is left empty, and can be filled again.
    ListLines(ListLines &&other) noexcept;
    ListLines &operator=(ListLines &&other) noexcept;

    qsizetype size() const { return qsizetype(ids_.size()); }
    bool empty() const { return ids_.empty(); }

    // Room for this many lines, so that appending them moves nothing.
    void reserve(qsizetype lines);
    void clear();

    // Appends a line of these UTF-8 bytes (or of these parts, one after the other).
    void append(qint64 id, QByteArrayView utf8);
    void append(qint64 id, std::initializer_list<QByteArrayView> parts);
    void append(qint64 id, const QString &text);
    // Inserts a line at a row (0 to size()).
    void insert(qsizetype row, const QString &text, qint64 id);

    // The text, bytes and number of a row that exists.
    QString text(qsizetype row) const;
    QByteArrayView utf8(qsizetype row) const;
    qint64 id(qsizetype row) const { return ids_[size_t(row)]; }
    const std::vector<qint64> &ids() const { return ids_; }

private:
    struct Place {
        const char *start;
        qsizetype length;
    };
    // `n` bytes of room after the bytes held, in a new block when the last one is full;
    // a block never moves, so the places stay valid.
    char *room(qsizetype n);
    Place put(QByteArrayView utf8); // the bytes copied into room
    Place put(QStringView text); // the text written into room as UTF-8

    std::vector<std::unique_ptr<char[]>> blocks_;
    char *free_ = nullptr; // the unused end of the last block
    qsizetype left_ = 0;
    qsizetype held_ = 0; // bytes of every block
    std::vector<Place> places_;
    std::vector<qint64> ids_;
};
