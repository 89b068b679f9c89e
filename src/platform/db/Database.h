#pragma once
// A password-protected database file (SQLCipher), held exclusively while it is open.
//
// open() keys the file with its password and checks the key at once; then the file
// is locked so that no other process can read or write it until it is closed
// (locking_mode=EXCLUSIVE), with journal_mode=DELETE (a closed file is complete by
// itself, ready for byte-copy backups) and synchronous=FULL. A missing file, a wrong
// password, a file that is not a database, or one held by another program gives a
// status with an error code and a Spanish message, never a crash.
//
// Database is a handle: copies share the one connection to the file, and so does a
// second open() of a file this program already holds (the same file under any path).
// close() lets go of this handle; the file closes when no handle and no record set
// holds it any more.
#include "platform/db/DbStatus.h"
#include "platform/db/Schema.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

struct sqlite3;
namespace dbdetail {
struct Connection;
}

class Database {
public:
    Database();
    ~Database();
    Database(const Database &);
    Database &operator=(const Database &);
    Database(Database &&) noexcept;
    Database &operator=(Database &&) noexcept;

    // Opens an existing file. On failure the database returned is closed and `status`
    // says why.
    static Database open(const QString &path, const QString &password, DbStatus &status);
    // Creates a new file with these tables (empty), refusing to replace an existing one.
    static Database create(const QString &path, const QString &password,
                           const std::vector<const schema::Table *> &tables, DbStatus &status);

    bool isOpen() const { return conn_ != nullptr; }
    QString path() const;
    // Lets go of this handle. True when the file is closed now; false when another
    // handle or a record set still holds it.
    bool close();

    // NotADatabase when a table is missing or its columns are not exactly the schema's.
    DbStatus checkTables(const std::vector<const schema::Table *> &tables) const;
    // The columns of a table of the file, in their order (empty when it has none).
    QStringList columns(const QString &table) const;

    // Transactions: everything between begin() and commit() is stored together or not
    // at all. A commit that fails rolls back and says so; so does the commit of a
    // transaction during which a read failed (Damaged), since what it stores may rest
    // on what could not be read. Record sets of the connection reload their row ids
    // after a rollback.
    DbStatus begin();
    DbStatus commit();
    void rollback();
    bool inTransaction() const;

    // Reads that failed: a page of the file that could not be read, or whose
    // authentication code did not match, makes the read that met it fail (RecordSet,
    // DbRead), handing back nothing. The first such failure is kept for the rest of
    // the connection's life (a Damaged status naming the file; OK while every read
    // succeeded), and the handler, when one is set, is called with it at once.
    DbStatus readFailure() const;
    void onReadFailure(std::function<void(const DbStatus &)> handler);

    // The SQLite connection, for tests and tools that need to look underneath.
    sqlite3 *handle() const;
    const std::shared_ptr<dbdetail::Connection> &connection() const { return conn_; }

private:
    explicit Database(std::shared_ptr<dbdetail::Connection> conn);
    std::shared_ptr<dbdetail::Connection> conn_;
};

// A transaction for one scope: begun by the constructor, rolled back by the
// destructor unless commit() stored it.
//
//     Transaction t(app.BdPrincipal);
//     ... record set changes ...
//     if (DbStatus s = t.commit(); !s) { show s.message; }
class Transaction {
public:
    explicit Transaction(Database &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    const DbStatus &status() const { return begun_; } // of the begin
    DbStatus commit();

private:
    Database &db_;
    DbStatus begun_;
    bool open_ = false;
};
