/*
 * A RecordSet is a cursor over one table of a shared connection. It keeps the table's row ids
 * sorted in ids_, a position pos_ in them (-1 before the first, the size after the last), and a
 * cache of the current row's fields. Generation counters on the connection (rowsGen, dataGen) tell
 * each record set that another one, or a rollback, changed rows or data; each public call runs
 * sync() first to reload the ids or drop the cached row. Reads are wrapped in a ReadWatch, so a
 * page that fails turns the read into a Damaged status. AddNew or Edit fills buffer_, and Update
 * writes it.
 */
#include "platform/db/RecordSet.h"

#include "platform/db/Collation.h"
#include "platform/db/Connection.h"
#include "platform/db/CriteriaSql.h"

#include <sqlite3.h>

#include <QDebug>
#include <algorithm>
#include <limits>
#include <variant>

using dbdetail::Connection;
using dbdetail::Query;

namespace {

// Bounds for find's "> ?" and "< ?" that lie before and after every row id.
constexpr qint64 kBeforeAll = std::numeric_limits<qint64>::min();
constexpr qint64 kAfterAll = std::numeric_limits<qint64>::max();

DbStatus noCurrentRecord()
{
    return DbStatus::fail(DbError::NoCurrentRecord, QStringLiteral("No hay ningún registro actual."));
}

DbStatus notEditing()
{
    return DbStatus::fail(DbError::NotEditing, QStringLiteral("No se está añadiendo ni modificando ningún registro."));
}

// The criteria as SQL for the table; nothing, said in a warning, when they name a
// field it does not have.
std::optional<SqlCriteria> sqlOf(const Criteria &criteria, const schema::Table &table)
{
    QString error;
    auto sql = toSql(criteria, table, &error);
    if (!sql)
        qWarning("%s", qPrintable(error));
    return sql;
}

DbStatus badCriteria()
{
    return DbStatus::fail(DbError::BadCriteria, QStringLiteral("La búsqueda nombra un campo que la tabla no tiene."));
}

// Tells whether a read failed while it lives: the connection counts every read that the
// file failed (a page that could not be read, or that read as zeros; Query).
class ReadWatch {
public:
    // Snapshots the connection's failure count. Build it before the query runs, or a failure in
    // that query is not seen.
    explicit ReadWatch(const Connection &c) : c_(c), before_(c.readFailures) { }
    bool failed() const { return c_.readFailures != before_; }

private:
    const Connection &c_;
    quint64 before_;
};

DbStatus writeFailed(const Connection &c)
{
    return DbStatus::fail(DbError::WriteFailed,
                          QStringLiteral("No se ha podido guardar el registro:\r%1").arg(c.errorText()));
}

} // namespace

// Checked in this order: a closed database, a table the schema does not know, then columns that
// differ from the schema. Failing to read the ids afterwards gives NotADatabase.
std::unique_ptr<RecordSet> RecordSet::open(const Database &db, const QString &table, DbStatus &status)
{
    const schema::Table *t = schema::tabla(table);
    if (!db.isOpen())
        status = DbStatus::fail(DbError::Closed, QStringLiteral("La base de datos está cerrada."));
    else if (!t)
        status = DbStatus::fail(DbError::NotADatabase, QStringLiteral("No existe la tabla %1.").arg(table));
    else
        status = db.checkTables({t});
    if (!status)
        return nullptr;
    // The record set shares the connection through the shared_ptr, which keeps the file open while
    // the record set lives.
    std::unique_ptr<RecordSet> rs(new RecordSet(db.connection(), *t));
    if (!rs->loadIds()) {
        status = DbStatus::fail(DbError::NotADatabase,
                                QStringLiteral("No se puede leer la tabla %1:\r%2").arg(table, rs->conn_->errorText()));
        return nullptr;
    }
    return rs;
}

// The seen generations start at the connection's current values, so sync does nothing until
// something changes afterwards.
RecordSet::RecordSet(std::shared_ptr<Connection> conn, const schema::Table &table)
        : conn_(std::move(conn)), table_(table), tableSql_(schema::quoted(table.name)),
          idSql_(schema::quoted(table.idColumn)), seenRows_(conn_->rowsGen), seenData_(conn_->dataGen)
{
    QList<QByteArray> fields;
    for (const QString &f : table.fields)
        fields << schema::quoted(f);
    // The columns follow table.fields, so row_[i] matches field i.
    selectRow_ = "SELECT " + fields.join(", ") + " FROM " + tableSql_ + " WHERE " + idSql_ + " = ?";
}

RecordSet::~RecordSet() = default;

void RecordSet::Close()
{
    // After this, conn_ is null, and the calls that check it give Closed.
    conn_.reset();
    ids_.clear();
    pos_ = 0;
    onDeleted_ = false;
    rowId_ = 0;
    CancelUpdate();
}

DbStatus RecordSet::closed() const
{
    return DbStatus::fail(DbError::Closed, QStringLiteral("El conjunto de registros está cerrado."));
}

// --- Row ids and position ---------------------------------------------------------------

// Unordered, so SQLite reads the narrowest index that holds every row id rather than
// the table itself; sorting them here is much cheaper than reading whole records.
bool RecordSet::loadIds()
{
    Query q(*conn_, "SELECT " + idSql_ + " FROM " + tableSql_);
    std::vector<qint64> ids;
    ids.reserve(ids_.size() + 16);
    int rc;
    while ((rc = q.step()) == SQLITE_ROW)
        ids.push_back(q.int64(0));
    // On failure, ids_ and seenRows_ are left as they were, so the next sync tries again.
    if (rc != SQLITE_DONE)
        return false;
    std::sort(ids.begin(), ids.end());
    ids_ = std::move(ids);
    seenRows_ = conn_->rowsGen;
    return true;
}

// Catches up with what other record sets or a rollback did through the connection.
void RecordSet::sync()
{
    if (!conn_)
        return;
    // The place is taken by row id before the reload, because indexes shift. If that row is gone,
    // placeAt marks it deleted.
    if (seenRows_ != conn_->rowsGen) {
        const Place p = place();
        if (loadIds())
            placeAt(p);
    }
    if (seenData_ != conn_->dataGen) {
        // The cached row is dropped, so the next Field reads from the file again.
        rowId_ = 0;
        seenData_ = conn_->dataGen;
    }
}

// The deleted row's id counts as the place, so moves continue from where it stood.
RecordSet::Place RecordSet::place() const
{
    if (onDeleted_)
        return {Anchor::Row, deletedId_};
    if (pos_ < 0)
        return {Anchor::Bof, 0};
    if (pos_ >= int(ids_.size()))
        return {Anchor::Eof, 0};
    return {Anchor::Row, ids_[pos_]};
}

void RecordSet::placeAt(Place p)
{
    onDeleted_ = false;
    switch (p.anchor) {
    case Anchor::Bof: pos_ = -1; return;
    case Anchor::Eof: pos_ = int(ids_.size()); return;
    case Anchor::Row: {
        // Example: ids {3, 7, 9}, and row 7 is deleted elsewhere, leaving {3, 9}. lower_bound
        // gives index 1, the 9, with onDeleted_ set for 7. MoveNext then lands on 9, and
        // MovePrevious on 3.
        const auto it = std::lower_bound(ids_.begin(), ids_.end(), p.id);
        pos_ = int(it - ids_.begin());
        if (it == ids_.end() || *it != p.id) {
            onDeleted_ = true;
            deletedId_ = p.id;
        }
        return;
    }
    }
}

qint64 RecordSet::currentId() const
{
    // 0 stands for "no current row" everywhere in this class.
    return (!onDeleted_ && pos_ >= 0 && pos_ < int(ids_.size())) ? ids_[pos_] : 0;
}

// Moving drops an edit that was not stored, as leaving a record always did.
bool RecordSet::moveTo(int index)
{
    CancelUpdate();
    onDeleted_ = false;
    pos_ = index;
    // An index outside ids_ is kept as it is (-1 or the size), so Bof or Eof holds and the call
    // returns false.
    return currentId() != 0;
}

bool RecordSet::MoveFirst()
{
    sync();
    return !ids_.empty() && moveTo(0);
}

bool RecordSet::MoveLast()
{
    sync();
    return !ids_.empty() && moveTo(int(ids_.size()) - 1);
}

bool RecordSet::MoveNext()
{
    sync();
    if (onDeleted_)
        return moveTo(pos_); // the row that followed the deleted one stands there now
    // From before the first row (-1), this moves to index 0. At the end it stays put.
    return pos_ < int(ids_.size()) && moveTo(pos_ + 1);
}

bool RecordSet::MovePrevious()
{
    sync();
    if (onDeleted_)
        return moveTo(pos_ - 1);
    return pos_ >= 0 && moveTo(pos_ - 1);
}

bool RecordSet::Eof()
{
    sync();
    // On a deleted row, Eof is false even when that row was the last one; MoveNext then returns
    // false.
    return ids_.empty() || (!onDeleted_ && pos_ >= int(ids_.size()));
}

bool RecordSet::Bof()
{
    sync();
    return ids_.empty() || (!onDeleted_ && pos_ < 0);
}

int RecordSet::RecordCount()
{
    sync();
    return int(ids_.size());
}

int RecordSet::AbsolutePosition()
{
    sync();
    // -1 when there is no current row.
    return currentId() ? pos_ : -1;
}

DbStatus RecordSet::SetAbsolutePosition(int position)
{
    sync();
    if (!conn_)
        return closed();
    // The position is rejected before any move, so the current row stays.
    if (position < 0 || position >= int(ids_.size()))
        return DbStatus::fail(
            DbError::OutOfRange,
            QStringLiteral("La posición %1 está fuera del conjunto de %2 registros.").arg(position).arg(ids_.size()));
    moveTo(position);
    return {};
}

qint64 RecordSet::Bookmark()
{
    sync();
    return currentId();
}

DbStatus RecordSet::SetBookmark(qint64 rowId)
{
    sync();
    if (!conn_)
        return closed();
    // A bookmark is a row id, found by binary search in the sorted ids.
    const auto it = std::lower_bound(ids_.begin(), ids_.end(), rowId);
    if (it == ids_.end() || *it != rowId)
        return DbStatus::fail(DbError::NoCurrentRecord, QStringLiteral("El registro ya no existe."));
    moveTo(int(it - ids_.begin()));
    return {};
}

// --- Finds ----------------------------------------------------------------------------------

bool RecordSet::find(const Criteria &criteria, bool forward, qint64 from)
{
    // Set first, so every early return below leaves it reporting no match.
    noMatch_ = true;
    if (!conn_)
        return false;
    const auto sql = sqlOf(criteria, table_);
    if (!sql)
        return false;
    // Example: FindNext from row 42 runs "... WHERE (criteria) AND id > ? ORDER BY id LIMIT 1"
    // with 42 bound after the criteria's own values. Backward searches use "<" and DESC.
    const QByteArray text = "SELECT " + idSql_ + " FROM " + tableSql_ + " WHERE (" + sql->where + ") AND " + idSql_
                            + (forward ? " > ? ORDER BY " : " < ? ORDER BY ") + idSql_
                            + (forward ? " LIMIT 1" : " DESC LIMIT 1");
    qint64 found = 0;
    {
        Query q(*conn_, text);
        if (!q.ok()) {
            qWarning("%s", qPrintable(conn_->errorText()));
            return false;
        }
        int i = 1;
        for (const auto &value : sql->binds)
            std::visit([&](const auto &v) { q.bind(i++, v); }, value);
        q.bind(i, from);
        if (q.step() != SQLITE_ROW)
            return false;
        found = q.int64(0);
    }
    auto it = std::lower_bound(ids_.begin(), ids_.end(), found);
    // A match missing from ids_ means a row was written outside the record sets. The ids are
    // reloaded once, and the match is looked for again.
    if (it == ids_.end() || *it != found) { // written behind the record sets' back
        const Place p = place();
        if (!loadIds())
            return false;
        placeAt(p);
        it = std::lower_bound(ids_.begin(), ids_.end(), found);
        if (it == ids_.end() || *it != found)
            return false;
    }
    noMatch_ = false;
    moveTo(int(it - ids_.begin()));
    return true;
}

// Counts the matching rows whose id is at most upToRowId. Example: ids {2, 5, 8}, all matching,
// with upToRowId 5, give 2.
DbRead<int> RecordSet::Count(const Criteria &criteria, qint64 upToRowId)
{
    sync();
    if (!conn_)
        return closed();
    const auto sql = sqlOf(criteria, table_);
    if (!sql)
        return badCriteria();
    // Taken before the prepare, so a failure while preparing is caught as well.
    const ReadWatch watch(*conn_);
    Query q(*conn_, "SELECT COUNT(*) FROM " + tableSql_ + " WHERE (" + sql->where + ") AND " + idSql_ + " <= ?");
    if (!q.ok()) {
        qWarning("%s", qPrintable(conn_->errorText()));
        return unreadable();
    }
    int i = 1;
    for (const auto &value : sql->binds)
        std::visit([&](const auto &v) { q.bind(i++, v); }, value);
    q.bind(i, upToRowId);
    if (q.step() != SQLITE_ROW || watch.failed())
        return unreadable();
    return int(q.int64(0));
}

DbRead<std::vector<RecordSet::ListedRow>> RecordSet::List(const Criteria &criteria, const QStringList &fields)
{
    const auto sql = sqlOf(criteria, table_);
    if (!sql)
        return badCriteria();
    return list(&*sql, fields);
}

DbRead<std::vector<RecordSet::ListedRow>> RecordSet::ListAll(const QStringList &fields)
{
    return list(nullptr, fields);
}

// Column 0 of the listing is the row id; the requested values start at column 1.
qint64 RecordSet::ListedBytes::id() const
{
    return q_.int64(0);
}

QByteArrayView RecordSet::ListedBytes::value(int i) const
{
    return q_.utf8(i + 1);
}

DbStatus RecordSet::ReadSorted(const schema::Line &line, const Criteria *criteria, const QStringList &fields,
                               const std::function<void(const ListedBytes &)> &row)
{
    std::optional<SqlCriteria> sql;
    // Criteria are optional here; bad criteria stop the read before any query.
    if (criteria && !(sql = sqlOf(*criteria, table_)))
        return badCriteria();
    return runList(sql ? &*sql : nullptr, fields, &line, [&](Query &q) { row(ListedBytes(q)); });
}

DbStatus RecordSet::ReadRows(const Criteria &criteria, const QStringList &fields,
                             const std::function<void(const ListedBytes &)> &row)
{
    const auto sql = sqlOf(criteria, table_);
    if (!sql)
        return badCriteria();
    return runList(&*sql, fields, nullptr, [&](Query &q) { row(ListedBytes(q)); });
}

DbRead<ListLines> RecordSet::SortedLines(const schema::Line &line)
{
    return sortedLines(line, nullptr);
}

DbRead<ListLines> RecordSet::SortedLines(const schema::Line &line, const Criteria &criteria)
{
    return sortedLines(line, &criteria);
}

// Sized for every row of the table, the most that criteria can match: room that a
// narrower list does not fill is never written, and the storage moves nowhere while
// it fills.
DbRead<ListLines> RecordSet::sortedLines(const schema::Line &line, const Criteria *criteria)
{
    ListLines lines;
    lines.reserve(RecordCount());
    // With no fields asked for, the line's text is the first value column, value(0).
    const DbStatus read = ReadSorted(line, criteria, {},
                                     [&](const ListedBytes &r) { lines.append(r.id(), r.value(0)); });
    if (!read)
        return read;
    return lines;
}

// The rows are read straight into the vector handed back: a failure drops them.
DbRead<std::vector<RecordSet::ListedRow>> RecordSet::list(const SqlCriteria *where, const QStringList &fields)
{
    std::vector<ListedRow> rows;
    const DbStatus read = runList(where, fields, nullptr, [&](Query &q) {
        ListedRow row{q.int64(0), {}};
        row.values.reserve(fields.size());
        for (int c = 0; c < fields.size(); ++c)
            row.values << q.text(c + 1);
        rows.push_back(std::move(row));
    });
    if (!read)
        return read;
    return rows;
}

// SELECT row id[, line][, fields] FROM the table [WHERE ...] ORDER BY [the line's sort
// key,] row id.
DbStatus RecordSet::runList(const SqlCriteria *where, const QStringList &fields, const schema::Line *line,
                            const std::function<void(Query &)> &row)
{
    sync();
    if (!conn_)
        return closed();
    // Every name, including the line's own fields, is checked before any SQL is built, so an
    // unknown name gives UnknownField without a query.
    for (const QString &name : line ? fields + line->fields : fields)
        if (table_.fieldIndex(name) < 0)
            return unknownField(name);
    QByteArray columns = idSql_;
    if (line)
        columns += ", " + schema::lineSql(*line);
    for (const QString &name : fields)
        columns += ", " + schema::quoted(table_.fields.at(table_.fieldIndex(name)));
    QByteArray text = "SELECT " + columns + " FROM " + tableSql_;
    if (where)
        text += " WHERE " + where->where;
    // The row id comes last in the order, so rows with equal sort keys keep their row id order.
    text += " ORDER BY " + (line ? schema::sortKeySql(*line) + ", " : QByteArray()) + idSql_;
    const ReadWatch watch(*conn_);
    Query q(*conn_, text);
    if (!q.ok()) {
        qWarning("%s", qPrintable(conn_->errorText()));
        return unreadable();
    }
    if (where) {
        int i = 1;
        for (const auto &value : where->binds)
            std::visit([&](const auto &v) { q.bind(i++, v); }, value);
    }
    int rc;
    // The callback sees each row as it is stepped. A failure found later still gives Damaged, and
    // list and sortedLines then hand back nothing.
    while ((rc = q.step()) == SQLITE_ROW)
        row(q);
    if (rc != SQLITE_DONE || watch.failed())
        return unreadable();
    return {};
}

// The value is the number taken from the field by the kDigits SQL function. Example with maximum
// 100: if the last row holds 57, the result is 58. If no row holds 1 to 100, it is 1. If the
// highest is below 100, it is that plus 1. Otherwise it is the smallest gap, e.g. 3 when 1, 2 and
// 4 to 100 are taken.
DbRead<qint64> RecordSet::NextNumber(const QString &field, qint64 maximum)
{
    sync();
    if (!conn_)
        return closed();
    const int index = table_.fieldIndex(field);
    if (index < 0)
        return unknownField(field);
    const QByteArray number = QByteArray(collation::kDigits) + '(' + schema::quoted(table_.fields.at(index)) + ')';
    // SQLite runs a subquery only when its branch of the CASE is reached: the usual
    // case reads the last row alone.
    Query q(*conn_, "WITH numbers(n) AS (SELECT " + number + " FROM " + tableSql_ + " WHERE " + number
                        + " BETWEEN 1 AND ?1), last(n) AS (SELECT " + number + " FROM " + tableSql_ + " ORDER BY "
                        + idSql_ + " DESC LIMIT 1), highest(n) AS (SELECT MAX(n) FROM numbers) "
                        + "SELECT CASE WHEN (SELECT n FROM last) BETWEEN 1 AND ?1 - 1 THEN (SELECT n FROM last) + 1 "
                        + "WHEN (SELECT n FROM highest) IS NULL THEN 1 "
                        + "WHEN (SELECT n FROM highest) < ?1 THEN (SELECT n FROM highest) + 1 "
                        + "ELSE (SELECT MIN(c) FROM (SELECT 1 AS c UNION ALL SELECT n + 1 FROM numbers) "
                        + "WHERE c NOT IN (SELECT n FROM numbers)) END");
    if (!q.ok()) {
        qWarning("%s", qPrintable(conn_->errorText()));
        return unreadable();
    }
    // ?1 is used several times in the query and bound once.
    q.bind(1, maximum);
    const ReadWatch watch(*conn_);
    if (q.step() != SQLITE_ROW || watch.failed())
        return unreadable();
    return q.int64(0);
}

bool RecordSet::FindFirst(const Criteria &criteria)
{
    sync();
    // FindFirst searches forward from before every id, and FindLast backward from after every id.
    return find(criteria, true, kBeforeAll);
}

bool RecordSet::FindLast(const Criteria &criteria)
{
    sync();
    return find(criteria, false, kAfterAll);
}

// The row id that FindNext and FindPrevious search from: the current row, or the
// deleted one, or before or after every row.
qint64 RecordSet::findFrom() const
{
    const Place p = place();
    // Example: after deleting row 7, FindNext searches ids above 7, and FindPrevious ids below 7.
    return p.anchor == Anchor::Row ? p.id : p.anchor == Anchor::Bof ? kBeforeAll : kAfterAll;
}

bool RecordSet::FindNext(const Criteria &criteria)
{
    sync();
    return find(criteria, true, findFrom());
}

bool RecordSet::FindPrevious(const Criteria &criteria)
{
    sync();
    return find(criteria, false, findFrom());
}

// --- Fields -------------------------------------------------------------------------------------

// A row read whole is kept until the record set moves or the connection writes; a read
// that failed keeps nothing, so the next read goes to the file again.
DbStatus RecordSet::loadRow()
{
    const qint64 id = currentId();
    if (!id)
        return noCurrentRecord();
    // The cache counts only when every field of this same row is loaded; a partly loaded row is
    // read again whole.
    if (rowId_ == id && std::find(loaded_.begin(), loaded_.end(), false) == loaded_.end())
        return {};
    const ReadWatch watch(*conn_);
    Query q(*conn_, selectRow_);
    q.bind(1, id);
    const int n = int(table_.fields.size());
    std::vector<QString> row(n);
    // If no row comes back and no read failed, the row is gone. If a read failed, the next check
    // turns it into Damaged.
    if (q.step() == SQLITE_ROW)
        for (int i = 0; i < n; ++i)
            row[i] = q.text(i);
    else if (!watch.failed())
        return noCurrentRecord(); // deleted behind the record sets' back
    if (watch.failed()) {
        // Drops the partial cache, so the next read goes to the file again.
        rowId_ = 0;
        return unreadable();
    }
    row_ = std::move(row);
    loaded_.assign(n, true);
    rowId_ = id;
    return {};
}

// The first few fields of a row are read one by one (a list of found rows needs only
// those), then the whole row at once.
DbRead<QString> RecordSet::currentField(int index)
{
    const qint64 id = currentId();
    if (!id)
        return noCurrentRecord();
    // A different current row resets the per-field cache and the count of single reads.
    if (rowId_ != id) {
        rowId_ = id;
        row_.assign(table_.fields.size(), QString());
        loaded_.assign(table_.fields.size(), false);
        fieldLoads_ = 0;
    }
    if (loaded_[index])
        return row_[index];
    // Example: three distinct fields are read one by one; the fourth reads the whole row through
    // loadRow.
    if (++fieldLoads_ > 3) {
        if (const DbStatus read = loadRow(); !read)
            return read;
        return row_[index];
    }
    const ReadWatch watch(*conn_);
    Query q(*conn_,
            "SELECT " + schema::quoted(table_.fields.at(index)) + " FROM " + tableSql_ + " WHERE " + idSql_ + " = ?");
    q.bind(1, id);
    if (q.step() != SQLITE_ROW)
        return watch.failed() ? unreadable() : noCurrentRecord();
    QString value = q.text(0);
    // The failure count is checked again after taking the text, since that read may also meet a
    // bad page.
    if (watch.failed())
        return unreadable();
    row_[index] = value;
    loaded_[index] = true;
    return value;
}

DbRead<QString> RecordSet::Field(const QString &name)
{
    sync();
    const int i = table_.fieldIndex(name);
    if (i < 0)
        return unknownField(name);
    // While adding or editing, the buffer is read instead of the file. An unassigned field is
    // empty after AddNew, or the stored value after Edit.
    if (mode_ != EditMode::None)
        return buffer_[i];
    if (!conn_)
        return closed();
    return currentField(i);
}

DbRead<RecordSet::Row> RecordSet::CurrentRow()
{
    sync();
    Row row;
    // The Row keeps a pointer to this record set's schema table, so it can look fields up by name.
    row.table_ = &table_;
    if (mode_ != EditMode::None) {
        row.values_ = buffer_;
        return row;
    }
    if (!conn_)
        return closed();
    if (const DbStatus read = loadRow(); !read)
        return read;
    row.values_ = row_;
    return row;
}

QString RecordSet::Row::field(const QString &name) const
{
    // An unknown name asserts in a debug build and gives an empty text otherwise.
    const int i = table_ ? table_->fieldIndex(name) : -1;
    Q_ASSERT_X(i >= 0, "RecordSet::Row::field", qPrintable(name));
    return i >= 0 ? values_[i] : QString();
}

DbStatus RecordSet::unreadable() const
{
    // A Damaged status that names the connection's file; it needs conn_ to be set.
    return dbdetail::openFailure(DbError::Damaged, conn_->path);
}

DbStatus RecordSet::unknownField(const QString &name) const
{
    qWarning("La tabla %s no tiene el campo %s.", qPrintable(table_.name), qPrintable(name));
    return DbStatus::fail(DbError::UnknownField,
                          QStringLiteral("La tabla %1 no tiene el campo %2.").arg(table_.name, name));
}

DbStatus RecordSet::SetField(const QString &name, const QString &value)
{
    sync();
    if (mode_ == EditMode::None)
        return notEditing();
    const int i = table_.fieldIndex(name);
    // The id field is written by SQLite alone and is refused here like an unknown field.
    if (i < 0 || table_.isIdField(i))
        return DbStatus::fail(
            DbError::UnknownField,
            QStringLiteral("No se puede escribir el campo %1 de la tabla %2.").arg(name, table_.name));
    buffer_[i] = value;
    // Only fields marked here go into an UPDATE.
    assigned_[i] = true;
    return {};
}

// --- Changes ------------------------------------------------------------------------------------

DbStatus RecordSet::AddNew()
{
    sync();
    if (!conn_)
        return closed();
    CancelUpdate();
    mode_ = EditMode::AddNew;
    // A new row starts with every field empty; all of them except the id are inserted.
    buffer_.assign(table_.fields.size(), QString());
    assigned_.assign(table_.fields.size(), false);
    return {};
}

DbStatus RecordSet::Edit()
{
    sync();
    if (!conn_)
        return closed();
    CancelUpdate();
    // A row that cannot be read is not edited: what is stored rests on what was read.
    if (const DbStatus read = loadRow(); !read)
        return read;
    mode_ = EditMode::Edit;
    // Update writes to this id; moving away would have cancelled the edit first.
    editId_ = rowId_;
    buffer_ = row_;
    assigned_.assign(table_.fields.size(), false);
    return {};
}

void RecordSet::CancelUpdate()
{
    mode_ = EditMode::None;
    buffer_.clear();
    assigned_.clear();
}

DbStatus RecordSet::Update()
{
    sync();
    if (!conn_)
        return closed();
    if (mode_ == EditMode::None)
        return notEditing();
    // While the connection reports its transaction lost, writes are refused with the connection's
    // own status.
    if (conn_->transactionLost())
        return conn_->lostTransaction();
    const bool adding = mode_ == EditMode::AddNew;
    QByteArray names, values;
    std::vector<int> bound;
    // Example: fields Id, Nombre and Edad, editing with only Edad set, gives UPDATE ... SET "Edad"
    // = ? WHERE "Id" = ?. An INSERT lists Nombre and Edad whether or not they were set.
    for (int i = 0; i < table_.fields.size(); ++i) {
        if (table_.isIdField(i) || (!adding && !assigned_[i]))
            continue;
        const QByteArray column = schema::quoted(table_.fields.at(i));
        names += (bound.empty() ? "" : ", ") + column + (adding ? "" : " = ?");
        values += bound.empty() ? "?" : ", ?";
        bound.push_back(i);
    }
    qint64 id = editId_;
    // An Edit with nothing assigned runs no query, yet it still succeeds and marks the data
    // changed.
    if (adding || !bound.empty()) {
        Query q(*conn_, adding ? "INSERT INTO " + tableSql_ + " (" + names + ") VALUES (" + values + ")"
                               : "UPDATE " + tableSql_ + " SET " + names + " WHERE " + idSql_ + " = ?");
        if (!q.ok())
            return writeFailed(*conn_);
        int n = 1;
        for (int i : bound)
            q.bind(n++, buffer_[i]);
        if (!adding)
            q.bind(n, editId_);
        if (q.step() != SQLITE_DONE)
            return writeFailed(*conn_);
        // No changed row means the row was deleted elsewhere.
        if (!adding && sqlite3_changes(conn_->db) == 0)
            return DbStatus::fail(DbError::NoCurrentRecord, QStringLiteral("El registro ya no existe."));
        if (adding)
            id = sqlite3_last_insert_rowid(conn_->db);
    }
    if (adding) {
        const Place p = place();
        // The new id goes into its sorted place, and the cursor stays on the row it was on, found
        // again by row id.
        ids_.insert(std::upper_bound(ids_.begin(), ids_.end(), id), id);
        conn_->rowsChanged();
        placeAt(p);
    } else {
        conn_->dataChanged();
    }
    // This record set has already applied its own change, so it takes on the new generations and
    // will not reload; the others will.
    seenRows_ = conn_->rowsGen;
    seenData_ = conn_->dataGen;
    rowId_ = 0;
    // The id of the row just added or edited.
    lastModified_ = id;
    CancelUpdate();
    return {};
}

DbStatus RecordSet::Delete()
{
    sync();
    if (!conn_)
        return closed();
    CancelUpdate();
    const qint64 id = currentId();
    if (!id)
        return noCurrentRecord();
    if (conn_->transactionLost())
        return conn_->lostTransaction();
    {
        Query q(*conn_, "DELETE FROM " + tableSql_ + " WHERE " + idSql_ + " = ?");
        q.bind(1, id);
        if (q.step() != SQLITE_DONE)
            return writeFailed(*conn_);
    }
    // The cursor stays on the deleted row's place, so MoveNext goes to the row that followed it.
    ids_.erase(ids_.begin() + pos_);
    onDeleted_ = true;
    deletedId_ = id;
    conn_->rowsChanged();
    seenRows_ = conn_->rowsGen;
    seenData_ = conn_->dataGen;
    rowId_ = 0;
    return {};
}
