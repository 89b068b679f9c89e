#pragma once
// The one open SQLite connection to a database file, shared by every Database handle
// and record set over that file; it closes when the last of them lets go. Internal to
// platform/db.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace dbdetail {

struct Connection {
    Connection() = default;
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    ~Connection(); // finalizes the statements, closes the file, leaves the registry

    sqlite3 *db = nullptr;
    QString path; // canonical path: the key of the registry of open files
    QByteArray keyHash; // hash of the password, to check a second opening of the file

    // Record sets compare these with what they last saw: rowsGen changes when rows are
    // added or deleted or a transaction rolls back (their row ids must be reloaded),
    // dataGen on every write (their cached current row may be stale).
    quint64 rowsGen = 0;
    quint64 dataGen = 0;
    void rowsChanged() { ++rowsGen, ++dataGen; }
    void dataChanged() { ++dataGen; }

    // A prepared statement for this SQL, kept for reuse; nullptr when SQLite refuses it.
    sqlite3_stmt *prepare(const QByteArray &sql);
    QString errorText() const;

private:
    QHash<QByteArray, sqlite3_stmt *> statements_;
};

// The files this program holds open, by canonical path: a second opening of one of
// them shares its connection.
std::shared_ptr<Connection> heldConnection(const QString &canonicalPath);
void holdConnection(const std::shared_ptr<Connection> &connection);

// One use of a cached statement: bind, step, read; reset when it goes out of scope.
class Query {
public:
    Query(Connection &c, const QByteArray &sql);
    ~Query();
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;

    bool ok() const { return stmt_ != nullptr; }
    void bind(int index, qint64 value);
    void bind(int index, const QByteArray &utf8);
    void bind(int index, const QString &text) { bind(index, text.toUtf8()); }
    int step(); // SQLITE_ROW, SQLITE_DONE or an error code
    qint64 int64(int column) const;
    QString text(int column) const;

private:
    sqlite3_stmt *stmt_;
};

} // namespace dbdetail
