#pragma once
// A test's fixture rows: one row with these fields added to a record set.
//
//   const qint64 ana = anadirFila(*app.RsPacientes, {{"Nombre", "Ana"}, {"Apellidos", "Gil"}});
//
// The fields not given stay empty. A step the database refuses fails the running test
// at the line of the call (failTest) and leaves nothing added.
#include "platform/db/RecordSet.h"

#include <QMap>
#include <QString>
#include <source_location>

namespace testsupport {

// The row id of the new row; -1 when it could not be added. The record set's current
// row stays where it was.
qint64 anadirFila(RecordSet &rs, const QMap<QString, QString> &campos,
                  const std::source_location &at = std::source_location::current());

} // namespace testsupport
