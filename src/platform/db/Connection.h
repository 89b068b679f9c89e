#pragma once
// The one open SQLite connection to a database file, shared by every Database handle
// and record set over that file; it closes when the last of them lets go. Internal to
// platform/db.
#include "platform/db/Database.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>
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

    // Set at the first read that failed (a page that could not be read or did not pass
    // its check), and kept: the file's data can no longer be trusted for this run.
    DbStatus readFailure;
    quint64 readFailures = 0; // how many reads failed, to tell whether one did meanwhile

    // The transaction begun by Database::begin() and not yet committed or rolled back.
    // SQLite rolls a transaction back by itself after some errors (a disk that fails or
    // is full): the writes that follow would then be stored one by one, so they are
    // refused instead (transactionLost).
    bool transactionOpen = false;
    quint64 readFailuresAtBegin = 0; // readFailures when it began
    bool transactionLost() const;
    DbStatus lostTransaction() const; // the status of a write refused for it
    // Called once, at that first failed read (Database::onReadFailure).
    std::function<void(const DbStatus &)> onReadFailure;
    // Records a failed read; `what` says what was seen, for the log.
    void readFailed(const char *what);

    // A prepared statement for this SQL, kept for reuse; nullptr when SQLite refuses it.
    sqlite3_stmt *prepare(const QByteArray &sql);
    QString errorText() const;

private:
    QHash<QByteArray, sqlite3_stmt *> statements_;
};

// Opens a file as every connection of the program does: keyed with the password,
// 4 KiB pages, the program's own text functions registered (collation). A file that cannot be opened for what `flags`
// ask is ReadOnly; *db is set whenever SQLite made a handle, and the caller closes it.
DbStatus openKeyed(const QString &path, const QString &password, int flags, sqlite3 **db, const char *vfs = nullptr);

// The first read of a freshly keyed file: a wrong password, a file that is not a
// database of ours, one whose first page opens but not the pages of its tables
// (Damaged), or one that another program holds, told apart. OK when it reads.
DbStatus checkKey(sqlite3 *db, const QString &path);

// The columns of a table of the file, in their order (empty when it has none).
QStringList tableColumns(sqlite3 *db, const QString &table);
// NotADatabase when a table is missing or its columns are not exactly the schema's.
DbStatus checkTables(sqlite3 *db, const QString &path, const std::vector<const schema::Table *> &tables);

// The status of a file that cannot be opened or used, with its Spanish text and the
// path on the next line.
DbStatus openFailure(DbError error, const QString &path);

// The files this program holds open, by canonical path: a second opening of one of
// them shares its connection.
std::shared_ptr<Connection> heldConnection(const QString &canonicalPath);
void holdConnection(const std::shared_ptr<Connection> &connection);

// One use of a cached statement: bind, step, read; reset when it goes out of scope.
//
// A read that fails is recorded on the connection (Connection::readFailed): a step of
// a statement that only reads and ends in an error, a step of any statement that
// ends in an error of a damaged or unreadable file, and a text read back holding a
// NUL character. SQLCipher hands back a page whose authentication code does not
// match as a page of zeros, and reports nothing when it was the overflow page of a
// long text: the text then reads with NULs in it. The program never stores a NUL
// (bind drops them), so a NUL read back always means such a page.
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
    // The UTF-8 bytes of a column as SQLite holds them, valid until the next step;
    // empty, and the read recorded as failed, when they hold a NUL.
    QByteArrayView utf8(int column) const;

private:
    Connection &c_;
    sqlite3_stmt *stmt_;
};

} // namespace dbdetail
