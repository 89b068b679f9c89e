#pragma once
// The raw side of every case: the same database work as the program, done directly
// with the SQLCipher C API. It opens a file as the program opens one (Database::open and
// RecordSet::open: the key derived once per run and file salt, the same pragmas, cache
// size, key check, lock, folding version, index check, table checks and row ids), keeps
// each statement it prepares on a connection and reuses it as the program's
// connections do, and reads integers as integers and texts as UTF-8.
#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <variant>
#include <vector>

struct sqlite3;
namespace schema {
struct Table;
}

namespace medida {

// A statement prepared once per connection and SQL text, bound, stepped to the end
// reading every column of every row (an integer as an integer, anything else as
// text), and reset. Gives the rows read; a statement that fails stops the program.
using Valor = std::variant<qint64, QByteArray>;
int consulta(sqlite3 *db, const char *sql, std::initializer_list<Valor> valores = {});
int consulta(sqlite3 *db, const char *sql, const std::vector<Valor> &valores);

// A text as the program binds it to its finds: folded (collation::fold), in UTF-8.
QByteArray plegado(const QString &texto);

// "SELECT <every field of a patient> FROM "TblPacientes" ", for a WHERE to follow.
QByteArray todosLosCampos();

// Finalizes the statements kept for one connection (before it closes), or for every
// connection (at the end of each case: the program's connections may close next).
void olvidarSentencias(sqlite3 *db);
void olvidarSentencias();

// A connection to the file opened exactly as the program opens it, with its record
// sets over `tablas` opened too (schema::tablasPrincipales() for the main database,
// schema::tablasFacturas() for a month); a file that does not open stops the program.
// cerrar() finalizes its statements and closes it.
sqlite3 *abrir(const QString &ruta, const QString &clave, const std::vector<const schema::Table *> &tablas);
void cerrar(sqlite3 *db);

} // namespace medida
