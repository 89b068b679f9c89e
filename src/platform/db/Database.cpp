/*
 * Opens, creates and shares keyed SQLite connections, and runs the transactions written through
 * them. open and create go through connect, which keys the file and installs a rollback hook, and
 * then through prepareFile. prepareFile checks the key, takes an exclusive lock, sets the
 * journaling, and brings the folded and missing indexes up to date. Only a connection that passes
 * is registered with holdConnection, so that later opens of the same canonical path share it.
 * begin stores a snapshot on the shared Connection, which lets commit refuse a transaction SQLite
 * lost or one that read a failed page, and Transaction rolls back what it began unless it was
 * committed.
 */
#include "platform/db/Database.h"

#include "platform/db/Collation.h"
#include "platform/db/Connection.h"

#include <sqlite3.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using dbdetail::Connection;
using dbdetail::openFailure;

namespace {

QByteArray keyHash(const QString &password)
{
    // SHA-256 over the UTF-8 bytes, so the same password always gives the same 32 bytes to
    // compare.
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256);
}

int exec(sqlite3 *db, const QByteArray &sql)
{
    return sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
}

int pragmaInt(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *s = nullptr;
    int value = 0;
    // A statement that does not prepare, or that gives no row, yields 0; sqlite3_finalize accepts
    // the null statement left by a failed prepare.
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        value = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
    return value;
}

void rolledBack(void *connection)
{
    // Every rollback the hook reports counts as a change of rows, so record sets reload their row
    // ids.
    static_cast<Connection *>(connection)->rowsChanged();
}

std::shared_ptr<Connection> connect(const QString &path, const QString &password, int flags, DbStatus &status)
{
    auto conn = std::make_shared<Connection>();
    conn->path = path;
    conn->keyHash = keyHash(password);
    status = dbdetail::openKeyed(path, password, flags, &conn->db);
    // On failure the Connection is dropped, and its destructor closes any handle openKeyed made.
    if (!status)
        return nullptr;
    // The hook holds a raw pointer to the Connection, which owns db, so the pointer lives as long
    // as the handle it is registered on.
    sqlite3_rollback_hook(conn->db, rolledBack, conn.get());
    return conn;
}

// Adds the indexes of the schema that a file made by an older version of the program
// lacks, for the tables of the schema it has, in one transaction. A failure leaves
// the file as it was: every query gives the same rows without them, only slower.
void addMissingIndexes(Connection &c)
{
    QByteArray sql = "BEGIN;";
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(c.db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &s, nullptr) != SQLITE_OK)
        return;
    while (sqlite3_step(s) == SQLITE_ROW)
        if (const schema::Table *t = schema::tabla(QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(s, 0)), sqlite3_column_bytes(s, 0))))
            for (const QString &index : t->indexes)
                sql += index.toUtf8() + ';';
    sqlite3_finalize(s);
    // sqlite3_exec stops at the first statement that fails, and the ROLLBACK then undoes the
    // indexes already made in the batch.
    if (exec(c.db, sql + "COMMIT;") != SQLITE_OK) {
        qWarning("%s", qPrintable(c.errorText()));
        exec(c.db, "ROLLBACK");
    }
}

// Checks the key, takes the file for this process alone and sets how it is written.
DbStatus prepareFile(Connection &c)
{
    if (DbStatus key = dbdetail::checkKey(c.db, c.path); !key)
        return key;
    if (sqlite3_db_readonly(c.db, "main") == 1)
        return openFailure(DbError::ReadOnly, c.path);

    // In exclusive locking mode SQLite keeps a lock once it is taken. The empty BEGIN EXCLUSIVE
    // and COMMIT below take it now, so a file another program holds shows up as InUse at open, not
    // at the first write.
    exec(c.db, "PRAGMA locking_mode=EXCLUSIVE");
    if (exec(c.db, "PRAGMA journal_mode=DELETE") != SQLITE_OK || exec(c.db, "PRAGMA synchronous=FULL") != SQLITE_OK)
        return openFailure(DbError::NotADatabase, c.path);
    exec(c.db, "PRAGMA cache_size=-32768"); // 32 MiB of decrypted pages
    const int rc = exec(c.db, "BEGIN EXCLUSIVE");
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        return openFailure(DbError::InUse, c.path);
    if (rc != SQLITE_OK || exec(c.db, "COMMIT") != SQLITE_OK)
        return openFailure(DbError::ReadOnly, c.path);

    // Folded-key indexes built under other folding rules would miss rows: rebuild them.
    if (pragmaInt(c.db, "PRAGMA user_version") != collation::version()) {
        const QByteArray sql = "BEGIN; REINDEX; PRAGMA user_version=" + QByteArray::number(collation::version())
                               + "; COMMIT;";
        if (exec(c.db, sql) != SQLITE_OK) {
            exec(c.db, "ROLLBACK");
            return openFailure(DbError::ReadOnly, c.path);
        }
    }
    // This runs last, after the lock and the reindex, and its own failure does not fail the open.
    addMissingIndexes(c);
    return {};
}

DbStatus writeFailure(const QString &what, const Connection &c)
{
    return DbStatus::fail(DbError::WriteFailed, what + QChar('\r') + c.errorText());
}

} // namespace

Database::Database() = default;
Database::~Database() = default;
Database::Database(const Database &) = default;
Database &Database::operator=(const Database &) = default;
Database::Database(Database &&) noexcept = default;
Database &Database::operator=(Database &&) noexcept = default;
Database::Database(std::shared_ptr<Connection> conn) : conn_(std::move(conn))
{ }

Database Database::open(const QString &path, const QString &password, DbStatus &status)
{
    // The order matters here. A missing file and an empty password are refused first, and a held
    // connection is shared before the size check, so a file this program already holds is never
    // opened by SQLite again. An empty file is refused because SQLite would read it as an empty
    // database.
    const QFileInfo info(path);
    if (!info.isFile()) {
        status = openFailure(DbError::FileMissing, path);
        return {};
    }
    const QString canonical = info.canonicalFilePath();
    if (password.isEmpty()) {
        status = openFailure(DbError::WrongPassword, canonical);
        return {};
    }
    if (auto held = dbdetail::heldConnection(canonical)) {
        // A held connection is shared only for a password with the same hash; otherwise the result
        // is WrongPassword and the held connection is left as it is.
        status = held->keyHash == keyHash(password) ? DbStatus() : openFailure(DbError::WrongPassword, canonical);
        return status ? Database(held) : Database();
    }
    if (info.size() == 0) {
        status = openFailure(DbError::NotADatabase, canonical);
        return {};
    }
    auto conn = connect(canonical, password, SQLITE_OPEN_READWRITE, status);
    if (!conn)
        return {};
    status = prepareFile(*conn);
    if (!status)
        return {};
    dbdetail::holdConnection(conn);
    return Database(std::move(conn));
}

Database Database::create(const QString &path, const QString &password,
                          const std::vector<const schema::Table *> &tables, DbStatus &status)
{
    // The path is absolute but not canonical, because canonicalFilePath is empty for a file that
    // does not exist yet; the registry key is taken once SQLite has made the file.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (QFileInfo::exists(absolute)) {
        status = DbStatus::fail(DbError::WriteFailed,
                                QStringLiteral("Ya existe el archivo:\r%1").arg(QDir::toNativeSeparators(absolute)));
        return {};
    }
    if (password.isEmpty()) {
        status = openFailure(DbError::WrongPassword, absolute);
        return {};
    }
    auto conn = connect(absolute, password, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, status);
    if (!conn)
        return {};
    // The tables are created only when prepareFile passed. On any failure the connection is
    // dropped first, which closes the file, and only then is the file removed.
    status = prepareFile(*conn);
    QByteArray sql = "BEGIN;";
    for (const schema::Table *t : tables)
        for (const QString &statement : t->createStatements())
            sql += statement.toUtf8() + ';';
    if (status && exec(conn->db, sql + "COMMIT;") != SQLITE_OK) {
        status = writeFailure(QStringLiteral("No se puede crear la base de datos:"), *conn);
        exec(conn->db, "ROLLBACK");
    }
    if (!status) {
        conn.reset();
        QFile::remove(absolute);
        return {};
    }
    conn->path = QFileInfo(absolute).canonicalFilePath();
    dbdetail::holdConnection(conn);
    return Database(std::move(conn));
}

QString Database::path() const
{
    return conn_ ? conn_->path : QString();
}

bool Database::close()
{
    if (!conn_)
        return true;
    // use_count is read before letting go. The result is true when no other shared_ptr to the
    // connection remained, so the connection and its file go away now.
    const bool last = conn_.use_count() == 1;
    conn_.reset();
    return last;
}

QStringList Database::columns(const QString &table) const
{
    return conn_ ? dbdetail::tableColumns(conn_->db, table) : QStringList();
}

DbStatus Database::checkTables(const std::vector<const schema::Table *> &tables) const
{
    if (!conn_)
        return DbStatus::fail(DbError::Closed, QStringLiteral("La base de datos está cerrada."));
    return dbdetail::checkTables(conn_->db, conn_->path, tables);
}

DbStatus Database::begin()
{
    if (!conn_)
        return DbStatus::fail(DbError::Closed, QStringLiteral("La base de datos está cerrada."));
    if (exec(conn_->db, "BEGIN") != SQLITE_OK)
        return writeFailure(QStringLiteral("No se puede empezar a guardar en la base de datos:"), *conn_);
    conn_->transactionOpen = true;
    // This snapshot lets commit tell whether any read failed during the transaction.
    conn_->readFailuresAtBegin = conn_->readFailures;
    return {};
}

DbStatus Database::commit()
{
    if (!conn_)
        return DbStatus::fail(DbError::Closed, QStringLiteral("La base de datos está cerrada."));
    // A transaction that transactionLost reports is not committed: the flag is cleared and the
    // refusal returned.
    if (conn_->transactionLost()) {
        conn_->transactionOpen = false;
        return conn_->lostTransaction();
    }
    // What a transaction stores may rest on what it read (a row found, a field compared):
    // after a read that failed, it is not stored at all.
    if (conn_->readFailures != conn_->readFailuresAtBegin) {
        rollback();
        return DbStatus::fail(DbError::Damaged,
                              QStringLiteral("No se han podido guardar los datos: una parte de la base de datos no "
                                             "se ha podido leer.\r%1")
                                  .arg(QDir::toNativeSeparators(conn_->path)));
    }
    if (exec(conn_->db, "COMMIT") == SQLITE_OK) {
        conn_->transactionOpen = false;
        return {};
    }
    // The error text is taken before rollback, which would replace SQLite's last error message.
    const DbStatus status = writeFailure(QStringLiteral("No se han podido guardar los datos:"), *conn_);
    rollback();
    return status;
}

void Database::rollback()
{
    if (!conn_)
        return;
    conn_->transactionOpen = false;
    // ROLLBACK is sent only while SQLite reports an open transaction; otherwise only the flag is
    // cleared.
    if (inTransaction())
        exec(conn_->db, "ROLLBACK");
}

bool Database::inTransaction() const
{
    // sqlite3_get_autocommit returns 0 only while a transaction is open.
    return conn_ && sqlite3_get_autocommit(conn_->db) == 0;
}

DbStatus Database::readFailure() const
{
    return conn_ ? conn_->readFailure : DbStatus();
}

void Database::onReadFailure(std::function<void(const DbStatus &)> handler)
{
    if (conn_)
        conn_->onReadFailure = std::move(handler);
}

sqlite3 *Database::handle() const
{
    return conn_ ? conn_->db : nullptr;
}

// begin runs in the initializer, and open_ is true only when it succeeded, so the destructor rolls
// back only what this object began.
Transaction::Transaction(Database &db) : db_(db), begun_(db.begin()), open_(begun_.ok())
{ }

Transaction::~Transaction()
{
    if (open_)
        db_.rollback();
}

DbStatus Transaction::commit()
{
    // A second commit gives WriteFailed, and the commit of a transaction that never began gives
    // the failure of its begin.
    if (!open_)
        return begun_.ok() ? DbStatus::fail(DbError::WriteFailed, QStringLiteral("La transacción ya ha terminado."))
                           : begun_;
    // open_ is cleared before the commit is tried, so the destructor never rolls back afterwards,
    // whatever the commit returns.
    open_ = false;
    return db_.commit();
}
