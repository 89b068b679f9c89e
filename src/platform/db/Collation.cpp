#include "platform/db/Collation.h"

#include <sqlite3.h>

#include <QByteArray>
#include <limits>

namespace collation {
namespace {

// Bumped when the folding rules below change.
constexpr int kRules = 1;

bool isAscii(const unsigned char *s, int n)
{
    for (int i = 0; i < n; ++i)
        if (s[i] >= 0x80)
            return false;
    return true;
}

unsigned char lowerAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

QString fromSql(const unsigned char *s, int n)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(s), n);
}

// For ASCII text folding is just A-Z to a-z (no other ASCII character folds), which
// spares the UTF-16 round trip on most rows.
void sqlFold(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const unsigned char *s = sqlite3_value_text(argv[0]);
    const int n = sqlite3_value_bytes(argv[0]);
    if (isAscii(s, n)) {
        QByteArray out(reinterpret_cast<const char *>(s), n);
        for (char &c : out)
            c = char(lowerAscii(static_cast<unsigned char>(c)));
        sqlite3_result_text(ctx, out.constData(), n, SQLITE_TRANSIENT);
        return;
    }
    const QByteArray out = fromSql(s, n).toCaseFolded().toUtf8();
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

// The needle comes already folded (bound by the criteria).
void sqlInStr(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const unsigned char *hay = sqlite3_value_text(argv[0]);
    const int nh = sqlite3_value_bytes(argv[0]);
    const unsigned char *needle = sqlite3_value_text(argv[1]);
    const int nn = sqlite3_value_bytes(argv[1]);
    if (!hay || nh == 0) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    if (!needle || nn == 0) {
        sqlite3_result_int(ctx, 1);
        return;
    }
    if (isAscii(hay, nh)) {
        for (int i = 0; i + nn <= nh; ++i) {
            int j = 0;
            while (j < nn && lowerAscii(hay[i + j]) == needle[j])
                ++j;
            if (j == nn) {
                sqlite3_result_int(ctx, 1);
                return;
            }
        }
        sqlite3_result_int(ctx, 0);
        return;
    }
    sqlite3_result_int(ctx, fromSql(hay, nh).toCaseFolded().contains(fromSql(needle, nn)) ? 1 : 0);
}

void sqlCInt(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_INTEGER:
        sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]));
        return;
    case SQLITE_TEXT: {
        const auto *s = sqlite3_value_text(argv[0]);
        if (const auto v = cint(fromSql(s, sqlite3_value_bytes(argv[0])))) {
            sqlite3_result_int64(ctx, *v);
            return;
        }
        break;
    }
    default:
        break;
    }
    sqlite3_result_null(ctx);
}

} // namespace

QString fold(QStringView text)
{
    return text.toString().toCaseFolded();
}

bool contains(QStringView text, QStringView needle)
{
    if (text.isEmpty())
        return false;
    return fold(text).contains(fold(needle));
}

std::optional<qint64> cint(QStringView text)
{
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    const quint64 limit = negative ? quint64(std::numeric_limits<qint64>::max()) + 1
                                   : quint64(std::numeric_limits<qint64>::max());
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const quint64 digit = c.unicode() - u'0';
        if (value > (limit - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return negative ? qint64(0 - value) : qint64(value);
}

int version()
{
    return kRules * 1000 + int(QChar::currentUnicodeVersion());
}

bool registerFunctions(sqlite3 *db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    return sqlite3_create_function(db, kFold, 1, flags, nullptr, sqlFold, nullptr, nullptr) == SQLITE_OK
           && sqlite3_create_function(db, kInStr, 2, flags, nullptr, sqlInStr, nullptr, nullptr) == SQLITE_OK
           && sqlite3_create_function(db, kCInt, 1, flags, nullptr, sqlCInt, nullptr, nullptr) == SQLITE_OK;
}

} // namespace collation
