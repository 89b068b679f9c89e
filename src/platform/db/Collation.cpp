#include "platform/db/Collation.h"

#include "platform/text/SpanishOrder.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QList>
#include <QVarLengthArray>
#include <algorithm>
#include <limits>

namespace collation {
namespace {

// Bumped when the folding rules below or the sort key (SpanishOrder) change: the
// indexes built with them are rebuilt.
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

using CodePoints = QVarLengthArray<char32_t, 256>;

// The folds of the code points of Latin-1, looked up instead of worked out: nearly
// every letter of a Spanish text is one of them.
struct Latin1Folds {
    char32_t fold[256];
    Latin1Folds()
    {
        for (char32_t c = 0; c < 256; ++c)
            fold[c] = QChar::toCaseFolded(c);
    }
};

// Folding is done code point by code point (Unicode simple case folding), the same
// in C++ and in SQL; texts stored by the program are valid UTF-8.
CodePoints foldedUtf8(const unsigned char *s, int n)
{
    static const Latin1Folds latin1;
    CodePoints out;
    for (int i = 0; i < n;) {
        char32_t c = s[i];
        int len = 1;
        if (c >= 0xF0 && i + 3 < n) {
            c = ((c & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
            len = 4;
        } else if (c >= 0xE0 && i + 2 < n) {
            c = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
            len = 3;
        } else if (c >= 0xC0 && i + 1 < n) {
            c = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F);
            len = 2;
        }
        out.append(c < 256 ? latin1.fold[c] : QChar::toCaseFolded(c));
        i += len;
    }
    return out;
}

// For ASCII text folding is just A-Z to a-z (no other ASCII character folds), which
// spares the decoding on most rows.
void sqlFold(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const unsigned char *s = sqlite3_value_text(argv[0]);
    const int n = sqlite3_value_bytes(argv[0]);
    QByteArray out;
    if (isAscii(s, n)) {
        out = QByteArray(reinterpret_cast<const char *>(s), n);
        for (char &c : out)
            c = char(lowerAscii(static_cast<unsigned char>(c)));
    } else {
        const CodePoints f = foldedUtf8(s, n);
        out = QString::fromUcs4(f.constData(), f.size()).toUtf8();
    }
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

// nub_instr(text, needle): the needle comes already folded (bound by the criteria).
void sqlInStr(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const unsigned char *hay = sqlite3_value_text(argv[0]);
    const int nh = sqlite3_value_bytes(argv[0]);
    const unsigned char *needle = sqlite3_value_text(argv[1]);
    const int nn = sqlite3_value_bytes(argv[1]);
    bool found;
    if (!hay || nh == 0) {
        found = false;
    } else if (!needle || nn == 0) {
        found = true;
    } else if (isAscii(hay, nh)) {
        // A folded needle with other characters than ASCII cannot match ASCII text.
        found = std::search(hay, hay + nh, needle, needle + nn,
                            [](unsigned char h, unsigned char c) { return lowerAscii(h) == c; })
                != hay + nh;
    } else {
        // The needle is the same on every row of a query: decoded once and kept with
        // the statement while it runs.
        const auto *w = static_cast<const CodePoints *>(sqlite3_get_auxdata(ctx, 1));
        CodePoints decoded;
        if (!w) {
            decoded = foldedUtf8(needle, nn);
            w = &decoded;
            sqlite3_set_auxdata(ctx, 1, new CodePoints(decoded),
                                [](void *kept) { delete static_cast<CodePoints *>(kept); });
        }
        const CodePoints h = foldedUtf8(hay, nh);
        found = std::search(h.begin(), h.end(), w->begin(), w->end()) != h.end();
    }
    sqlite3_result_int(ctx, found ? 1 : 0);
}

void sqlCInt(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_INTEGER: sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0])); return;
    case SQLITE_TEXT: {
        const auto *s = sqlite3_value_text(argv[0]);
        const QString text = QString::fromUtf8(reinterpret_cast<const char *>(s), sqlite3_value_bytes(argv[0]));
        if (const auto v = cint(text)) {
            sqlite3_result_int64(ctx, *v);
            return;
        }
        break;
    }
    default: break;
    }
    sqlite3_result_null(ctx);
}

constexpr quint64 kLargest = quint64(std::numeric_limits<qint64>::max());

// The value of a text made of decimal digits alone, up to `limit`; nothing for an
// empty text, any other character or a value beyond the limit.
template <typename View>
std::optional<quint64> decimal(View text, quint64 limit)
{
    if (text.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const quint64 digit = c.unicode() - u'0';
        if (value > (limit - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

template <typename View>
std::optional<qint64> readDigits(View text)
{
    const std::optional<quint64> v = decimal(text.trimmed(), kLargest);
    return v ? std::optional<qint64>(qint64(*v)) : std::nullopt;
}

// Whole numbers without sign; most stored values are plain ASCII and are read from
// their bytes.
void sqlDigits(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto *s = sqlite3_value_text(argv[0]);
    const int n = sqlite3_value_bytes(argv[0]);
    std::optional<qint64> v;
    if (isAscii(s, n))
        v = readDigits(QLatin1StringView(reinterpret_cast<const char *>(s), n));
    else
        v = readDigits(QStringView(QString::fromUtf8(reinterpret_cast<const char *>(s), n)));
    if (v)
        sqlite3_result_int64(ctx, *v);
    else
        sqlite3_result_null(ctx);
}

// The Spanish sort key of a text, in SQL as in C++.
void sqlOrden(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto *s = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const QByteArray key = spanishSortKey(QString::fromUtf8(s, sqlite3_value_bytes(argv[0])));
    sqlite3_result_blob(ctx, key.constData(), int(key.size()), SQLITE_TRANSIENT);
}

} // namespace

QString fold(QStringView text)
{
    QList<uint> ucs4 = text.toUcs4();
    for (uint &c : ucs4)
        c = QChar::toCaseFolded(c);
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(ucs4.constData()), ucs4.size());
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
    const std::optional<quint64> value = decimal(text, negative ? kLargest + 1 : kLargest);
    if (!value)
        return std::nullopt;
    return negative ? qint64(0 - *value) : qint64(*value);
}

std::optional<qint64> digits(QStringView text)
{
    return readDigits(text);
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
           && sqlite3_create_function(db, kCInt, 1, flags, nullptr, sqlCInt, nullptr, nullptr) == SQLITE_OK
           && sqlite3_create_function(db, kDigits, 1, flags, nullptr, sqlDigits, nullptr, nullptr) == SQLITE_OK
           && sqlite3_create_function(db, kOrden, 1, flags, nullptr, sqlOrden, nullptr, nullptr) == SQLITE_OK;
}

} // namespace collation
