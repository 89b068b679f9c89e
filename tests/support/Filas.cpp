/*
 * Adds one fixture row to a record set through AddNew, each field in key order, and Update; must()
 * checks every step and fails the test at the caller's line.
 */
#include "support/Filas.h"

#include "support/Fallo.h"

namespace testsupport {

qint64 anadirFila(RecordSet &rs, const QMap<QString, QString> &campos, const std::source_location &at)
{
    if (!must(rs.AddNew(), at))
        return -1;
    for (auto it = campos.cbegin(); it != campos.cend(); ++it) {
        if (!must(rs.SetField(it.key(), it.value()), at)) {
            // Cancelling drops the half-filled row, so a refused field leaves nothing added.
            rs.CancelUpdate();
            return -1;
        }
    }
    if (!must(rs.Update(), at)) {
        rs.CancelUpdate();
        return -1;
    }
    return rs.LastModified();
}

} // namespace testsupport
