#pragma once
// The tables of the program's database files, in one place: table names, the record's
// fields in their order, the row id column and the indexes that keep finds fast.
//
// Every field is text, stored as TEXT NOT NULL DEFAULT ''. Each table also has an
// INTEGER PRIMARY KEY AUTOINCREMENT row id that orders its record sets: insertion
// order, a new row always last, stable across reopening and byte-copy backups. In
// TblDatos that row id is the field Id; in the other tables it is the hidden column
// "_Id", which callers never see as a field.
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace schema {

struct Table {
    QString name;
    QStringList fields; // the record's fields in their order
    QString idColumn; // the row id column ("Id" in TblDatos, "_Id" elsewhere)
    QStringList indexes; // the CREATE INDEX IF NOT EXISTS statements of the table
    QHash<QString, int> lookup; // field name, as spelt and folded -> index in `fields`

    // Index of a field in `fields`, letter case ignored; -1 when the table has none.
    int fieldIndex(const QString &field) const;
    // True when the field at that index is the row id itself (TblDatos.Id).
    bool isIdField(int index) const { return index >= 0 && fields.at(index) == idColumn; }
    // The table's columns in their order: the hidden row id first, then the fields.
    QStringList columns() const;
    // CREATE TABLE followed by the CREATE INDEX statements.
    QStringList createStatements() const;
};

const Table &TblPacientes();
const Table &TblAgenda();
const Table &TblEnfermedades();
const Table &TblVademecum();
const Table &TblDatos();

// The four tables of the main database (and of its pristine copy DBFOriginal.mdb).
const std::vector<const Table *> &tablasPrincipales();
// The one table of a monthly invoice database (and of the template DbfFacturas.mdb).
const std::vector<const Table *> &tablasFacturas();
// Any of the five tables by name (exact spelling), or nullptr.
const Table *tabla(const QString &name);

// An identifier in double quotes for SQL text. Only names from this schema are
// ever passed here.
QByteArray quoted(const QString &identifier);

// The line of a list shown in Spanish order (platform/text/SpanishOrder.h): the values
// of `fields` joined by `separator`, as "Pérez Gómez, Ana" of Apellidos and Nombre.
struct Line {
    QStringList fields;
    QString separator;
};
// The line as SQL over the table's columns: "Apellidos" || ', ' || "Nombre".
QByteArray lineSql(const Line &line);
// Its sort key, nub_orden(line) (Collation.h): rows ordered by it, then by row id, are
// in the order a SortedList gives their lines.
QByteArray sortKeySql(const Line &line);

// The long lists in Spanish order, each with an index of its table on the line's sort
// key, the row id and the line's fields, which hands the rows in order with their
// fields (RecordSet::ReadSorted): every patient "Apellidos, Nombre", the old
// appointments "FCita - Paciente", and the names of the two catalogues.
const Line &LineaPaciente();
const Line &LineaCita();
const Line &LineaEnfermedad();
const Line &LineaMedicamento();

} // namespace schema
