#include "platform/db/Connection.h"

#include <sqlite3.h>

namespace dbdetail {
namespace {

// Never destroyed: connections held in other statics may close after it would be.
QHash<QString, std::weak_ptr<Connection>> &registry()
{
    static auto *held = new QHash<QString, std::weak_ptr<Connection>>;
    return *held;
}

} // namespace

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

QString Connection::errorText() const
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
}

Query::Query(Connection &c, const QByteArray &sql) : stmt_(c.prepare(sql))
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
    // Never NULL: an empty text is stored as '' like every other value.
    if (stmt_)
        sqlite3_bind_text(stmt_, index, utf8.isEmpty() ? "" : utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

int Query::step()
{
    return stmt_ ? sqlite3_step(stmt_) : SQLITE_MISUSE;
}

qint64 Query::int64(int column) const
{
    return stmt_ ? sqlite3_column_int64(stmt_, column) : 0;
}

QString Query::text(int column) const
{
    if (!stmt_)
        return QString();
    const auto *s = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, column));
    return QString::fromUtf8(s, sqlite3_column_bytes(stmt_, column));
}

} // namespace dbdetail
