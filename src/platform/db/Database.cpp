#include "platform/db/Database.h"

#include "platform/db/Collation.h"
#include "platform/db/Connection.h"
#include "platform/db/DerivedKeys.h"

#include <sqlite3.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using dbdetail::Connection;

namespace {

DbStatus failure(DbError error, const QString &path)
{
    QString text;
    switch (error) {
    case DbError::FileMissing: text = QStringLiteral("No se encuentra el archivo de la base de datos:"); break;
    case DbError::WrongPassword:
        text = QStringLiteral("La contraseña no abre la base de datos, o el archivo está dañado:");
        break;
    case DbError::NotADatabase:
        text = QStringLiteral("El archivo no es una base de datos de Nubrovel, o está dañado:");
        break;
    case DbError::InUse: text = QStringLiteral("La base de datos está abierta en otro programa:"); break;
    case DbError::ReadOnly:
        text = QStringLiteral("No se puede abrir el archivo de la base de datos para leer y escribir:");
        break;
    default: text = QStringLiteral("No se puede abrir la base de datos:"); break;
    }
    return DbStatus::fail(error, text + QChar('\r') + QDir::toNativeSeparators(path));
}

QByteArray keyHash(const QString &password)
{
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
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        value = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
    return value;
}

// A file that a wrong password cannot read is either one of ours (whole encrypted
// pages) or something else; a plain SQLite file says so in its first bytes.
bool looksEncrypted(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return f.read(16) != QByteArray("SQLite format 3\0", 16) && f.size() % 4096 == 0;
}

void rolledBack(void *connection)
{
    static_cast<Connection *>(connection)->rowsChanged();
}

// `key`: what the file is keyed with, the password or a key derived from it.
std::shared_ptr<Connection> connect(const QString &path, const QString &password, const QByteArray &key, int flags,
                                    DbStatus &status)
{
    auto conn = std::make_shared<Connection>();
    conn->path = path;
    conn->keyHash = keyHash(password);
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &conn->db, flags, nullptr) != SQLITE_OK) {
        status = failure(DbError::ReadOnly, path);
        return nullptr;
    }
    // 4 KiB pages: every page read is decrypted and checked, and the cost is mostly per
    // page, so larger pages read the files two to three times faster than the default.
    if (sqlite3_key(conn->db, key.constData(), int(key.size())) != SQLITE_OK
        || exec(conn->db, "PRAGMA cipher_page_size = 4096") != SQLITE_OK || !collation::registerFunctions(conn->db)) {
        status = failure(DbError::NotADatabase, path);
        return nullptr;
    }
    sqlite3_rollback_hook(conn->db, rolledBack, conn.get());
    return conn;
}

// Checks the key, takes the file for this process alone and sets how it is written.
DbStatus prepareFile(Connection &c)
{
    int rc = exec(c.db, "SELECT count(*) FROM sqlite_master");
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        return failure(DbError::InUse, c.path);
    if (rc == SQLITE_NOTADB)
        return failure(looksEncrypted(c.path) ? DbError::WrongPassword : DbError::NotADatabase, c.path);
    if (rc != SQLITE_OK)
        return failure(DbError::NotADatabase, c.path);
    if (sqlite3_db_readonly(c.db, "main") == 1)
        return failure(DbError::ReadOnly, c.path);

    exec(c.db, "PRAGMA locking_mode=EXCLUSIVE");
    if (exec(c.db, "PRAGMA journal_mode=DELETE") != SQLITE_OK || exec(c.db, "PRAGMA synchronous=FULL") != SQLITE_OK)
        return failure(DbError::NotADatabase, c.path);
    exec(c.db, "PRAGMA cache_size=-32768"); // 32 MiB of decrypted pages
    rc = exec(c.db, "BEGIN EXCLUSIVE");
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        return failure(DbError::InUse, c.path);
    if (rc != SQLITE_OK || exec(c.db, "COMMIT") != SQLITE_OK)
        return failure(DbError::ReadOnly, c.path);

    // Folded-key indexes built under other folding rules would miss rows: rebuild them.
    if (pragmaInt(c.db, "PRAGMA user_version") != collation::version()) {
        const QByteArray sql = "BEGIN; REINDEX; PRAGMA user_version=" + QByteArray::number(collation::version())
                               + "; COMMIT;";
        if (exec(c.db, sql) != SQLITE_OK) {
            exec(c.db, "ROLLBACK");
            return failure(DbError::ReadOnly, c.path);
        }
    }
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
    const QFileInfo info(path);
    if (!info.isFile()) {
        status = failure(DbError::FileMissing, path);
        return {};
    }
    const QString canonical = info.canonicalFilePath();
    if (password.isEmpty()) {
        status = failure(DbError::WrongPassword, canonical);
        return {};
    }
    if (auto held = dbdetail::heldConnection(canonical)) {
        status = held->keyHash == keyHash(password) ? DbStatus() : failure(DbError::WrongPassword, canonical);
        return status ? Database(held) : Database();
    }
    if (info.size() == 0) {
        status = failure(DbError::NotADatabase, canonical);
        return {};
    }
    auto conn = connect(canonical, password, dbdetail::keySpec(canonical, password), SQLITE_OPEN_READWRITE, status);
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
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (QFileInfo::exists(absolute)) {
        status = DbStatus::fail(DbError::WriteFailed,
                                QStringLiteral("Ya existe el archivo:\r%1").arg(QDir::toNativeSeparators(absolute)));
        return {};
    }
    if (password.isEmpty()) {
        status = failure(DbError::WrongPassword, absolute);
        return {};
    }
    // A new file gets a new salt: SQLCipher derives its key from the password.
    auto conn = connect(absolute, password, password.toUtf8(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, status);
    if (!conn)
        return {};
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
    const bool last = conn_.use_count() == 1;
    conn_.reset();
    return last;
}

QStringList Database::columns(const QString &table) const
{
    QStringList out;
    if (!conn_)
        return out;
    sqlite3_stmt *s = nullptr;
    const QByteArray sql = "PRAGMA table_info(" + schema::quoted(table) + ")";
    if (sqlite3_prepare_v2(conn_->db, sql.constData(), -1, &s, nullptr) == SQLITE_OK)
        while (sqlite3_step(s) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 1)));
    sqlite3_finalize(s);
    return out;
}

DbStatus Database::checkTables(const std::vector<const schema::Table *> &tables) const
{
    if (!conn_)
        return DbStatus::fail(DbError::Closed, QStringLiteral("La base de datos está cerrada."));
    for (const schema::Table *t : tables)
        if (columns(t->name) != t->columns())
            return DbStatus::fail(DbError::NotADatabase,
                                  QStringLiteral("La tabla %1 falta en la base de datos o no tiene sus campos:\r%2")
                                      .arg(t->name, QDir::toNativeSeparators(conn_->path)));
    return {};
}

DbStatus Database::begin()
{
    if (!conn_)
        return DbStatus::fail(DbError::Closed, QStringLiteral("La base de datos está cerrada."));
    if (exec(conn_->db, "BEGIN") != SQLITE_OK)
        return writeFailure(QStringLiteral("No se puede empezar a guardar en la base de datos:"), *conn_);
    return {};
}

DbStatus Database::commit()
{
    if (!conn_)
        return DbStatus::fail(DbError::Closed, QStringLiteral("La base de datos está cerrada."));
    if (exec(conn_->db, "COMMIT") == SQLITE_OK)
        return {};
    const DbStatus status = writeFailure(QStringLiteral("No se han podido guardar los datos:"), *conn_);
    rollback();
    return status;
}

void Database::rollback()
{
    if (inTransaction())
        exec(conn_->db, "ROLLBACK");
}

bool Database::inTransaction() const
{
    return conn_ && sqlite3_get_autocommit(conn_->db) == 0;
}

sqlite3 *Database::handle() const
{
    return conn_ ? conn_->db : nullptr;
}

Transaction::Transaction(Database &db) : db_(db), begun_(db.begin()), open_(begun_.ok())
{ }

Transaction::~Transaction()
{
    if (open_)
        db_.rollback();
}

DbStatus Transaction::commit()
{
    if (!open_)
        return begun_.ok() ? DbStatus::fail(DbError::WriteFailed, QStringLiteral("La transacción ya ha terminado."))
                           : begun_;
    open_ = false;
    return db_.commit();
}
