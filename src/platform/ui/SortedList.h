#pragma once
// Lists kept in alphabetical order without regard to letter case, in Spanish order:
// accents do not count ("Ácido" beside "acido"), "ñ" comes after "n" and before
// "o". Equal keys fall back to the exact text, so the order never depends on the
// order of insertion.
//
//   SortedList *LstTodas = new SortedList(panel);
//   int row = LstTodas->add("Gripe", rowId);   // where it went
//   qint64 id = LstTodas->id(LstTodas->currentRow());
//
//   std::sort(v.begin(), v.end(), spanishLess);  // the same order for plain texts
#include <QListWidget>
#include <QString>

// The text as the order compares it: lower case, accents dropped, "ñ" after "n".
QString spanishKey(const QString &text);
bool spanishLess(const QString &a, const QString &b);

class SortedList : public QListWidget {
public:
    explicit SortedList(QWidget *parent = nullptr);
    // Adds an item with the number it keeps (a row id, a record number); gives the
    // row it went to.
    int add(const QString &text, qint64 id = 0);
    // The number kept with a row; 0 for a row that does not exist.
    qint64 id(int row) const;
    // The row of the first item keeping that number; -1 when none does.
    int rowOfId(qint64 id) const;
};
