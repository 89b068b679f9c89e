#pragma once
// What an operation on a database file gives back: OK, or an error code with a Spanish
// message for the user. It cannot be ignored; where ignoring one is right, a comment
// beside a (void) says why.
#include <QString>

enum class DbError {
    None,
    FileMissing, // the file does not exist
    WrongPassword, // the password does not open it (or the encrypted file is damaged)
    NotADatabase, // not a database of this program (foreign or damaged file, a table missing)
    InUse, // another program holds the file
    ReadOnly, // the file cannot be written
    Closed, // the database or the record set is closed
    NoCurrentRecord, // no current row: before the first, after the last, deleted or gone
    OutOfRange, // a position outside the record set
    UnknownField, // a field the table does not have, or one that cannot be written
    BadCriteria, // empty criteria, or criteria naming a field the table does not have
    NotEditing, // Update or SetField without AddNew or Edit
    WriteFailed, // the database refused or failed a write: nothing was stored
    Damaged, // a page cannot be read or does not pass its check, or the file's structure is wrong
};

struct [[nodiscard]] DbStatus {
    DbError error = DbError::None;
    QString message; // in Spanish, for the user; empty when all went well

    bool ok() const { return error == DbError::None; }
    explicit operator bool() const { return ok(); }
    static DbStatus fail(DbError error, QString message) { return {error, std::move(message)}; }
};
