#pragma once
// A whole-table dynaset over one table of an open Database.
//
// It keeps the table's row ids in order in memory (insertion order: a row added with
// AddNew stands last, also after reopening), a current position, and reads the
// current row only when a field is asked for. Finds run in SQL with bound values and
// go row by row from the current one, so memory stays flat however large the table.
//
// Positions are 0-based. With no current row (before the first, after the last,
// after a Delete, on an empty table) AbsolutePosition() is -1, Bookmark() is 0 and a
// read of a field fails (NoCurrentRecord). After Delete there is no current row until
// a move: MoveNext goes to the row that followed the deleted one, MovePrevious to the
// one before it.
// A find that finds nothing sets NoMatch() and leaves the current row where it was.
// After Update of a new row the current row is still the one before AddNew;
// SetBookmark(LastModified()) makes the new row current.
//
// Several record sets over one table of one connection see each other's changes:
// before every operation a record set checks whether rows were added or deleted
// through the connection (or a transaction rolled back) since it last looked, and if
// so reloads its row ids, keeping its current row, or, when that row is gone,
// standing where it was with no current row. A changed row is read again.
//
// Every read that hands back data (a field, a row, a list, a count, a number) carries
// its own failure (DbRead): a page of the file that could not be read or did not pass
// its check, a closed record set, no current row, a field the table does not have.
// A read that failed hands back nothing, never empty fields or an empty list.
#include "platform/db/Criteria.h"
#include "platform/db/Database.h"
#include "platform/db/DbRead.h"
#include "platform/text/ListLines.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

struct SqlCriteria;
namespace dbdetail {
class Query;
}

class RecordSet {
public:
    // Opens the whole table, standing on its first row (if any). Nothing, with the
    // reason in `status`, for a closed database, a table the schema does not know or
    // the file does not have.
    static std::unique_ptr<RecordSet> open(const Database &db, const QString &table, DbStatus &status);
    ~RecordSet();
    RecordSet(const RecordSet &) = delete;
    RecordSet &operator=(const RecordSet &) = delete;

    // Lets go of the connection; every operation afterwards finds nothing.
    void Close();
    bool IsOpen() const { return conn_ != nullptr; }
    const schema::Table &table() const { return table_; }

    // --- Position ---------------------------------------------------------------------
    // Each returns true when there is a current row afterwards.
    bool MoveFirst();
    bool MoveLast();
    bool MoveNext();
    bool MovePrevious();
    bool Eof();
    bool Bof();
    int RecordCount();
    int AbsolutePosition(); // -1 with no current row
    DbStatus SetAbsolutePosition(int position);

    // The bookmark of a row is its row id (stable across reopening); 0 for none.
    qint64 Bookmark();
    qint64 RowId() { return Bookmark(); }
    DbStatus SetBookmark(qint64 rowId);
    // The row id of the row last stored by Update (0 before any).
    qint64 LastModified() const { return lastModified_; }

    // --- Finds ----------------------------------------------------------------------------
    // True when found (the row found is then current); NoMatch() is the opposite.
    bool FindFirst(const Criteria &criteria);
    bool FindNext(const Criteria &criteria);
    bool FindLast(const Criteria &criteria);
    bool FindPrevious(const Criteria &criteria);
    bool NoMatch() const { return noMatch_; }
    // The number of rows matching the criteria, in one query that reads no field into
    // memory; with `upToRowId`, only the rows up to that row id (the 1-based place of
    // that row among the matches, when it matches). Moves nothing; 0 for criteria that
    // find nothing.
    DbRead<int> Count(const Criteria &criteria, qint64 upToRowId = std::numeric_limits<qint64>::max());

    // --- Lists ----------------------------------------------------------------------------
    // A row of a list: its row id (its bookmark) and the values of the fields asked for.
    struct ListedRow {
        qint64 id = 0;
        QStringList values;
    };
    // The rows matching the criteria (List) or every row (ListAll), in table order, with
    // the values of `fields` in their order, read in one query: what a walk with
    // FindFirst/FindNext (or MoveFirst/MoveNext) reading those fields would give, without
    // moving. Empty for criteria that find nothing.
    DbRead<std::vector<ListedRow>> List(const Criteria &criteria, const QStringList &fields);
    DbRead<std::vector<ListedRow>> ListAll(const QStringList &fields);
    // A row as a long list reads it: its row id and the UTF-8 bytes of its values as
    // the file holds them, valid only during the call that hands it, so that a list
    // takes them straight into its own storage (ListLines) with no string per row.
    class ListedBytes {
    public:
        qint64 id() const;
        // Value i: of ReadSorted, the line (0) and then the fields asked for besides;
        // of ReadRows, the fields asked for.
        QByteArrayView value(int i) const;

    private:
        friend class RecordSet;
        explicit ListedBytes(const dbdetail::Query &q) : q_(q) { }
        const dbdetail::Query &q_;
    };
    // Every row, or the rows matching the criteria (null for every row), in the order of
    // their lines in Spanish order (schema::Line), rows with the same line in table
    // order: the order a SortedList gives them. The schema's index on a line
    // (schema::LineaPaciente...) hands them without sorting; any other line of the
    // table's fields is sorted by SQLite. Each row read is handed to `row`; a failure
    // when the query cannot run or a row could not be read.
    DbStatus ReadSorted(const schema::Line &line, const Criteria *criteria, const QStringList &fields,
                        const std::function<void(const ListedBytes &)> &row);
    // The rows matching the criteria in table order, each handed to `row` with the
    // values of `fields`.
    DbStatus ReadRows(const Criteria &criteria, const QStringList &fields,
                      const std::function<void(const ListedBytes &)> &row);
    // The lines of every row, or of the rows matching the criteria, in that order with
    // their row ids, read in one pass straight into a list's storage, which is sized
    // first from the count of rows the record set holds.
    DbRead<ListLines> SortedLines(const schema::Line &line);
    DbRead<ListLines> SortedLines(const schema::Line &line, const Criteria &criteria);

    // --- Numbering ------------------------------------------------------------------------
    // The number to give a new row in a field that numbers the rows (a record number):
    // a stored value counts as a number when it is plain digits (collation::digits)
    // from 1 to `maximum`. The last row's number plus one; when the last row has none,
    // or has `maximum`, the highest number plus one; when that is `maximum` too, the
    // lowest number from 1 up that no row has; 1 for a table with no number at all.
    // One query, whatever the stored values look like; moves nothing.
    DbRead<qint64> NextNumber(const QString &field, qint64 maximum);

    // --- Fields ---------------------------------------------------------------------------
    // The value of a field (letter case of the name ignored) of the current row, or of
    // the row being added or edited.
    DbRead<QString> Field(const QString &name);

    // A whole row as it was read: the value of every field of the table, which then
    // cannot fail. A name the table does not have is a programming error (it asserts in
    // a debug build and gives an empty value otherwise).
    class Row {
    public:
        QString field(const QString &name) const;

    private:
        friend class RecordSet;
        const schema::Table *table_ = nullptr;
        std::vector<QString> values_;
    };
    // Every field of the current row (or of the row being added or edited), read in one
    // query: for a window that shows many fields of one record.
    DbRead<Row> CurrentRow();

    // Sets a field of the row being added or edited.
    DbStatus SetField(const QString &name, const QString &value);

    // --- Changes --------------------------------------------------------------------------
    enum class EditMode { None, Edit, AddNew };
    EditMode editMode() const { return mode_; }
    DbStatus AddNew(); // starts a new row, every field empty
    DbStatus Edit(); // starts changing the current row
    DbStatus Update(); // stores it; on failure nothing is stored and the edit stays open
    void CancelUpdate(); // drops the edit
    DbStatus Delete(); // deletes the current row

private:
    enum class Anchor { Bof, Eof, Row };
    struct Place {
        Anchor anchor;
        qint64 id;
    };

    RecordSet(std::shared_ptr<dbdetail::Connection> conn, const schema::Table &table);
    void sync();
    bool loadIds();
    Place place() const;
    void placeAt(Place p);
    bool moveTo(int index);
    qint64 currentId() const;
    bool find(const Criteria &criteria, bool forward, qint64 from);
    // The rows matching `where` (every row for nullptr) in row id order, with the values
    // of `fields`.
    DbRead<std::vector<ListedRow>> list(const SqlCriteria *where, const QStringList &fields);
    DbRead<ListLines> sortedLines(const schema::Line &line, const Criteria *criteria);
    // One query over the rows matching `where` (every row for nullptr), in row id
    // order or in the order of a line (then the line is the row's first value),
    // calling `row` on each row; a failure when it cannot run or a row could not be
    // read.
    DbStatus runList(const SqlCriteria *where, const QStringList &fields, const schema::Line *line,
                     const std::function<void(dbdetail::Query &)> &row);
    qint64 findFrom() const;
    // The current row read whole into row_; its failure, or the reason there is none.
    DbStatus loadRow();
    DbRead<QString> currentField(int index);
    // The status of a read that the file failed.
    DbStatus unreadable() const;
    DbStatus closed() const;
    DbStatus unknownField(const QString &name) const;

    std::shared_ptr<dbdetail::Connection> conn_;
    const schema::Table &table_;
    QByteArray tableSql_, idSql_; // quoted names
    QByteArray selectRow_; // the fields of one row, by row id

    std::vector<qint64> ids_; // the table's row ids, ascending
    int pos_ = 0; // -1 before the first row, ids_.size() after the last
    bool onDeleted_ = false; // the current row was deleted; pos_ is where it stood
    qint64 deletedId_ = 0;
    quint64 seenRows_ = 0, seenData_ = 0;

    // The current row as far as it was read: a few fields one by one (a list of found
    // rows needs only those), then the whole row at once.
    qint64 rowId_ = 0;
    std::vector<QString> row_;
    std::vector<bool> loaded_;
    int fieldLoads_ = 0;

    EditMode mode_ = EditMode::None;
    qint64 editId_ = 0;
    std::vector<QString> buffer_;
    std::vector<bool> assigned_;

    bool noMatch_ = false;
    qint64 lastModified_ = 0;
};
