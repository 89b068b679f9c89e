/*
 * Translates criteria into a WHERE expression for one schema table. Each term looks up its field
 * by name, writes the column from the schema's spelling, and adds one ? with a matching entry in
 * binds, in the same order. Texts are folded with collation::fold before binding, so that they
 * meet the column folded in SQL by the same rules.
 */
#include "platform/db/CriteriaSql.h"

#include "platform/db/Collation.h"

std::optional<SqlCriteria> toSql(const Criteria &criteria, const schema::Table &table, QString *error)
{
    // error is written without a null check, so callers must pass one.
    if (criteria.isEmpty()) {
        *error = QStringLiteral("El criterio de búsqueda está vacío.");
        return std::nullopt;
    }
    SqlCriteria out;
    QList<QByteArray> parts;
    for (const Criteria::Term &t : criteria.terms()) {
        const int index = table.fieldIndex(t.field);
        if (index < 0) {
            *error = QStringLiteral("La tabla %1 no tiene el campo %2.").arg(table.name, t.field);
            return std::nullopt;
        }
        const bool isId = table.isIdField(index);
        const QByteArray column = schema::quoted(table.fields.at(index));
        const QByteArray folded = QByteArray(collation::kFold) + '(' + column + ')';
        // An ID field is compared as stored, and any other field goes through the CInt function
        // first.
        const QByteArray number = isId ? column : QByteArray(collation::kCInt) + '(' + column + ')';
        // A whole number compared with the field's number, or a part that matches no row.
        const auto numberEq = [&](std::optional<qint64> v) {
            // A value that is not a whole number becomes the constant 0, which is false in SQL.
            // The term then matches no row, and nothing is bound for it.
            if (!v) {
                parts << "0";
                return;
            }
            parts << number + " = ?";
            out.binds.emplace_back(*v);
        };
        switch (t.kind) {
        case Criteria::Kind::TextEq:
            // Text equality on an ID field becomes a number comparison, with the text read by
            // collation::cint.
            if (isId) {
                numberEq(collation::cint(t.text));
            } else {
                parts << folded + " = ?";
                out.binds.emplace_back(collation::fold(t.text).toUtf8());
            }
            break;
        case Criteria::Kind::NumEq: numberEq(t.number); break;
        case Criteria::Kind::InStr:
            parts << QByteArray(collation::kInStr) + '(' + column + ", ?)";
            out.binds.emplace_back(collation::fold(t.text).toUtf8());
            break;
        case Criteria::Kind::CIntEq: numberEq(collation::cint(t.text)); break;
        }
    }
    out.where = parts.join(" AND ");
    return out;
}
