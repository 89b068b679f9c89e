#pragma once
// Alphabetical order without regard to letter case, in Spanish order: accents do not
// count ("Ácido" beside "acido"), "ñ" comes after "n" and before "o". Equal keys fall
// back to the exact text, so an order never depends on the order of insertion. Every
// list the program keeps sorted (list boxes, the stored specialty list) uses it.
//
//   std::sort(v.begin(), v.end(), spanishLess);
#include <QString>

// The text as the order compares it: lower case, accents dropped, "ñ" after "n".
QString spanishKey(const QString &text);
bool spanishLess(const QString &a, const QString &b);
