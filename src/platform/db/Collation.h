#pragma once
// How finds compare texts. Equality and "contains" ignore letter case in every
// alphabet (Unicode case folding: "ÁCIDO" equals "ácido") but not accents ("acido"
// is not "ácido"). CInt reads a whole number. The same rules run inside SQLite as
// functions registered on every connection, with the Spanish sort key of the sorted
// lists (spanishSortKey, platform/text/SpanishOrder.h); the schema's indexes are built
// with them, so C++ and SQL must always agree.
#include <QString>
#include <QStringView>
#include <optional>

struct sqlite3;

namespace collation {

inline constexpr const char *kFold = "nub_fold"; // nub_fold(text): the folded text
inline constexpr const char *kInStr = "nub_instr"; // nub_instr(text, folded needle): 1 or 0
inline constexpr const char *kCInt = "nub_cint"; // nub_cint(text): the whole number, or NULL
inline constexpr const char *kDigits = "nub_digits"; // nub_digits(text): the plain number, or NULL
inline constexpr const char *kOrden = "nub_orden"; // nub_orden(text): its Spanish sort key (a BLOB)

// The text with letter case folded away.
QString fold(QStringView text);

// InStr(text, needle) <> 0: the text contains the needle, letter case ignored. An
// empty needle is contained in every non-empty text; an empty text contains nothing.
bool contains(QStringView text, QStringView needle);

// CInt of a text: optional blanks around an optional sign and decimal digits,
// leading zeros allowed ("00000012" is 12). Anything else, or a value beyond 64
// bits, is not a number.
std::optional<qint64> cint(QStringView text);

// A plain number, as record numbers are kept: decimal digits only, leading zeros and
// blanks around allowed, no sign ("0042" is 42). Anything else, or a value beyond 64
// bits, is not one.
std::optional<qint64> digits(QStringView text);

// Changes whenever folding or the sort key could give other results (a new rule here
// or in SpanishOrder, or another Unicode version in Qt). Database stores it in each
// file and rebuilds the indexes of a file that was indexed under another value.
// A file keeps its value when this program only adds an index to it, so older
// versions of the program still open it without rebuilding anything.
int version();

// Registers nub_fold, nub_instr, nub_cint, nub_digits and nub_orden on a connection;
// false if refused.
bool registerFunctions(sqlite3 *db);

} // namespace collation
