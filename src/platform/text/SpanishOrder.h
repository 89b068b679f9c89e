#pragma once
// Alphabetical order without regard to letter case, in Spanish order: accents do not
// count ("Ácido" beside "acido"), "ñ" comes after "n" and before "o". Equal keys fall
// back to the exact text, so an order never depends on the order of insertion. Every
// list the program keeps sorted (list boxes, the stored specialty list) uses it.
//
//   std::sort(v.begin(), v.end(), spanishLess);
//
//   // The same order as bytes, worked out once per text:
//   std::sort(keys.begin(), keys.end());   // keys[i] = spanishSortKey(v[i])
#include <QByteArray>
#include <QString>
#include <QStringView>

// The text as the order compares it: lower case, accents dropped, "ñ" after "n".
QString spanishKey(const QString &text);
bool spanishLess(const QString &a, const QString &b);

// A text's place in the order as bytes: two keys compare byte by byte (a key that
// begins another comes first, as memcmp and SQLite's BLOB comparison have it) exactly
// as spanishLess compares their texts, and are equal only for the same text. The
// database keeps it in the indexes of the sorted lists (nub_orden, Collation.h), so
// it must never change for a text without those indexes being rebuilt.
QByteArray spanishSortKey(QStringView text);
// The same key appended to `key`, for many keys in one buffer.
void appendSpanishSortKey(QByteArray &key, QStringView text);
