#include "platform/db/Connection.h"

#include "platform/db/Collation.h"
#include "platform/db/DerivedKeys.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>

#include <cstring>

namespace dbdetail {
namespace {

// Never destroyed: connections held in other statics may close after it would be.
QHash<QString, std::weak_ptr<Connection>> &registry()
{
    static auto *held = new QHash<QString, std::weak_ptr<Connection>>;
    return *held;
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

} // namespace

DbStatus openFailure(DbError error, const QString &path)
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
    case DbError::Damaged: text = QStringLiteral("El archivo de la base de datos está dañado:"); break;
    default: text = QStringLiteral("No se puede abrir la base de datos:"); break;
    }
    return DbStatus::fail(error, text + QChar('\r') + QDir::toNativeSeparators(path));
}

DbStatus openKeyed(const QString &path, const QString &password, int flags, sqlite3 **db, const char *vfs)
{
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), db, flags, vfs) != SQLITE_OK)
        return openFailure(DbError::ReadOnly, path);
    // 4 KiB pages: every page read is decrypted and checked, and the cost is mostly per
    // page, so larger pages read the files two to three times faster than the default.
    // An existing file is keyed with the key derived from its salt (worked out once per
    // run); a new file gets a new salt, from which SQLCipher derives its key itself.
    const QByteArray key = (flags & SQLITE_OPEN_CREATE) ? password.toUtf8() : dbdetail::keySpec(path, password);
    if (sqlite3_key(*db, key.constData(), int(key.size())) != SQLITE_OK
        || sqlite3_exec(*db, "PRAGMA cipher_page_size = 4096", nullptr, nullptr, nullptr) != SQLITE_OK
        || !collation::registerFunctions(*db))
        return openFailure(DbError::NotADatabase, path);
    return {};
}

DbStatus checkKey(sqlite3 *db, const QString &path)
{
    const int rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        return openFailure(DbError::InUse, path);
    if (rc == SQLITE_NOTADB)
        return openFailure(looksEncrypted(path) ? DbError::WrongPassword : DbError::NotADatabase, path);
    // The first page opened with the password, but a page that it leads to did not: a
    // page of the schema itself that fails its authentication code makes SQLCipher
    // stop the schema's reading with a plain error rather than a corrupt one.
    if ((rc == SQLITE_CORRUPT || rc == SQLITE_ERROR) && looksEncrypted(path))
        return openFailure(DbError::Damaged, path);
    if (rc != SQLITE_OK)
        return openFailure(DbError::NotADatabase, path);
    return {};
}

QStringList tableColumns(sqlite3 *db, const QString &table)
{
    QStringList out;
    sqlite3_stmt *s = nullptr;
    const QByteArray sql = "PRAGMA table_info(" + schema::quoted(table) + ")";
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) == SQLITE_OK)
        while (sqlite3_step(s) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 1)));
    sqlite3_finalize(s);
    return out;
}

DbStatus checkTables(sqlite3 *db, const QString &path, const std::vector<const schema::Table *> &tables)
{
    for (const schema::Table *t : tables)
        if (tableColumns(db, t->name) != t->columns())
            return DbStatus::fail(DbError::NotADatabase,
                                  QStringLiteral("La tabla %1 falta en la base de datos o no tiene sus campos:\r%2")
                                      .arg(t->name, QDir::toNativeSeparators(path)));
    return {};
}

std::shared_ptr<Connection> heldConnection(const QString &canonicalPath)
{
    return registry().value(canonicalPath).lock();
}

void holdConnection(const std::shared_ptr<Connection> &connection)
{
    registry().insert(connection->path, connection);
}

Connection::~Connection()
{
    if (registry().value(path).expired())
        registry().remove(path);
    for (sqlite3_stmt *s : std::as_const(statements_))
        sqlite3_finalize(s);
    if (db)
        sqlite3_close_v2(db);
}

sqlite3_stmt *Connection::prepare(const QByteArray &sql)
{
    if (sqlite3_stmt *s = statements_.value(sql))
        return s;
    // The SQL shapes come from program code (criteria kinds, tables, assigned fields),
    // so the cache stays small; it is trimmed anyway should it ever grow.
    if (statements_.size() > 512) {
        for (auto it = statements_.begin(); it != statements_.end();) {
            if (sqlite3_stmt_busy(it.value())) {
                ++it;
                continue;
            }
            sqlite3_finalize(it.value());
            it = statements_.erase(it);
        }
    }
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return nullptr;
    }
    statements_.insert(sql, s);
    return s;
}

void Connection::readFailed(const char *what)
{
    qWarning("Lectura fallida en %s: %s", qPrintable(path), what);
    ++readFailures;
    if (!readFailure.ok())
        return;
    readFailure = openFailure(DbError::Damaged, path);
    if (onReadFailure)
        onReadFailure(readFailure);
}

bool Connection::transactionLost() const
{
    return transactionOpen && sqlite3_get_autocommit(db) != 0;
}

DbStatus Connection::lostTransaction() const
{
    return DbStatus::fail(DbError::WriteFailed,
                          QStringLiteral("No se ha guardado nada: un error del disco ha deshecho lo que se estaba "
                                         "guardando."));
}

QString Connection::errorText() const
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
}

Query::Query(Connection &c, const QByteArray &sql) : c_(c), stmt_(c.prepare(sql))
{ }

Query::~Query()
{
    if (stmt_) {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
}

// A statement SQLite refused is null: binding and reading do nothing and step() fails.
void Query::bind(int index, qint64 value)
{
    if (stmt_)
        sqlite3_bind_int64(stmt_, index, value);
}

void Query::bind(int index, const QByteArray &utf8)
{
    // Never NULL: an empty text is stored as '' like every other value. Never a NUL
    // character either (see the class comment).
    if (!stmt_)
        return;
    if (utf8.contains('\0')) {
        QByteArray clean = utf8;
        clean.replace('\0', QByteArray());
        bind(index, clean);
        return;
    }
    sqlite3_bind_text(stmt_, index, utf8.isEmpty() ? "" : utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

namespace {

// An error that says the file itself could not be read or is not what it should be.
bool fileUnreadable(int extended)
{
    const int primary = extended & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || extended == SQLITE_IOERR_READ
           || extended == SQLITE_IOERR_SHORT_READ;
}

} // namespace

int Query::step()
{
    if (!stmt_)
        return SQLITE_MISUSE;
    const int rc = sqlite3_step(stmt_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE
        && (sqlite3_stmt_readonly(stmt_) || fileUnreadable(sqlite3_extended_errcode(c_.db))))
        c_.readFailed(sqlite3_errmsg(c_.db));
    return rc;
}

qint64 Query::int64(int column) const
{
    return stmt_ ? sqlite3_column_int64(stmt_, column) : 0;
}

QString Query::text(int column) const
{
    return QString::fromUtf8(utf8(column));
}

QByteArrayView Query::utf8(int column) const
{
    if (!stmt_)
        return {};
    const auto *s = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, column));
    const int n = sqlite3_column_bytes(stmt_, column);
    if (n > 0 && std::memchr(s, 0, size_t(n))) {
        c_.readFailed("una página leída como ceros");
        return {};
    }
    return QByteArrayView(s, n);
}

} // namespace dbdetail
