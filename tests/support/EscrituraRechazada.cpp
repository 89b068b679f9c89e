/*
 * Makes the database refuse chosen kinds of writes on one table while the guard lives. The
 * constructor adds one temporary BEFORE trigger per listed write kind; each trigger aborts the
 * statement with the given reason. The trigger names are kept, and the destructor drops them while
 * the connection is still open.
 */
#include "support/EscrituraRechazada.h"

#include "platform/db/Database.h"
#include "support/Fallo.h"

#include <sqlite3.h>

namespace testsupport {

namespace {

const char *orden(Escritura e)
{
    switch (e) {
    case Escritura::Insert: return "INSERT";
    case Escritura::Update: return "UPDATE";
    case Escritura::Delete: return "DELETE";
    }
    return "";
}

// A quoted SQL name or text, quotes inside doubled.
QString citado(const QString &texto, QChar comilla)
{
    // Doubling the quote keeps the text literal: with a single quote, O'Brien becomes 'O''Brien'.
    QString doble(2, comilla);
    return comilla + QString(texto).replace(comilla, doble) + comilla;
}

bool ejecutar(const Database &db, const QString &sql, QString *error = nullptr)
{
    char *mensaje = nullptr;
    // SQLite allocates the message only on failure; sqlite3_free accepts the null left on success.
    const bool ok = sqlite3_exec(db.handle(), sql.toUtf8().constData(), nullptr, nullptr, &mensaje) == SQLITE_OK;
    if (!ok && error)
        *error = QString::fromUtf8(mensaje);
    sqlite3_free(mensaje);
    return ok;
}

} // namespace

EscrituraRechazada::EscrituraRechazada(const Database &db, const QString &tabla,
                                       std::initializer_list<Escritura> escrituras, const QString &motivo)
        : db_(db)
{
    // The counter is shared by every guard in the process, so two guards on one table get distinct
    // names, such as rechazo_1 and rechazo_2.
    static int siguiente = 0;
    for (Escritura e : escrituras) {
        const QString nombre = QStringLiteral("rechazo_%1").arg(++siguiente);
        const QString sql = QStringLiteral(
                                "CREATE TEMP TRIGGER %1 BEFORE %2 ON main.%3 BEGIN SELECT RAISE(ABORT, %4); END")
                                .arg(nombre, QLatin1String(orden(e)), citado(tabla, QLatin1Char('"')),
                                     citado(motivo, QLatin1Char('\'')));
        QString error;
        if (!db_.isOpen() || !ejecutar(db_, sql, &error)) {
            failTest(QStringLiteral("the database does not refuse %1 on %2: %3")
                         .arg(QLatin1String(orden(e)), tabla, db_.isOpen() ? error : QStringLiteral("closed")));
            // A trigger that was not made is not recorded, so the destructor never tries to drop
            // it.
            continue;
        }
        disparadores_ << nombre;
    }
}

EscrituraRechazada::~EscrituraRechazada()
{
    if (!db_.isOpen())
        return; // the triggers went with the connection
    for (const QString &nombre : disparadores_)
        ejecutar(db_, QStringLiteral("DROP TRIGGER IF EXISTS temp.%1").arg(nombre));
}

} // namespace testsupport
