#pragma once
// Goes back to the current row of a record set at the end of a scope.
//
// Finds, counts and walks move a shared record set; a routine that only looks must
// leave it where it stood:
//
//     {
//         const BackToRow vuelta(*app.RsAgenda);
//         for (bool hay = rs.FindFirst(c); hay; hay = rs.FindNext(c)) ...
//     } // the row current before the walk is current again
//
// The row is kept by its row id, not by its position, so rows added or deleted
// meanwhile do not send it to another row. keepNewRow() keeps wherever the record set
// stands instead. With no current row when the guard was made (an empty table, past the
// last row), or when the row is gone at the end, the record set stays where the scope
// left it.
#include "platform/db/RecordSet.h"

class BackToRow {
public:
    explicit BackToRow(RecordSet &rs) : rs_(rs), row_(rs.Bookmark()) { }
    ~BackToRow()
    {
        // Deliberately unchecked: a row deleted meanwhile cannot be gone back to, and
        // then the record set stays where the scope left it, which is all a guard can do
        // (a caller that must know checks SetBookmark itself).
        if (row_ != 0)
            (void)rs_.SetBookmark(row_);
    }
    BackToRow(const BackToRow &) = delete;
    BackToRow &operator=(const BackToRow &) = delete;

    // The row gone back to (0: none).
    qint64 row() const { return row_; }
    // Stays wherever the record set stands at the end of the scope.
    void keepNewRow() { row_ = 0; }

private:
    RecordSet &rs_;
    qint64 row_;
};
