#pragma once
// Criteria as SQL for one table: a WHERE expression whose every value is a bound
// parameter. Field names are checked against the table's schema and written from the
// schema's own spelling; nothing of a criteria's text reaches the SQL.
#include "platform/db/Criteria.h"
#include "platform/db/Schema.h"

#include <QByteArray>
#include <variant>
#include <vector>

struct SqlCriteria {
    QByteArray where; // "nub_fold(\"Nombre\") = ? AND ..."
    std::vector<std::variant<qint64, QByteArray>> binds; // one per "?", in order (texts in UTF-8)
};

// Nothing when the criteria are empty or name a field the table does not have; the
// message then says which.
std::optional<SqlCriteria> toSql(const Criteria &criteria, const schema::Table &table, QString *error);
