#pragma once
// Lists kept in alphabetical order without regard to letter case, in Spanish order
// (platform/text/SpanishOrder.h): accents do not count, "ñ" comes after "n".
//
//   SortedList *LstTodas = new SortedList(panel);
//   int row = LstTodas->add("Gripe", rowId);   // where it went
//   qint64 id = LstTodas->id(LstTodas->currentRow());
//   LstTodos->setAll(items);                   // a whole list at once: fast for thousands
//
//   std::sort(v.begin(), v.end(), spanishLess);  // the same order for plain texts
#include "platform/text/SpanishOrder.h"

#include <QList>
#include <QListWidget>
#include <QString>
#include <utility>

class SortedList : public QListWidget {
public:
    explicit SortedList(QWidget *parent = nullptr);
    // Adds an item with the number it keeps (a row id, a record number); gives the
    // row it went to.
    int add(const QString &text, qint64 id = 0);
    // Replaces every item with these texts and the numbers they keep, in the same order
    // as add() would give, sorted once.
    void setAll(const QList<std::pair<QString, qint64>> &items);
    // The number kept with a row; 0 for a row that does not exist.
    qint64 id(int row) const;
    // The row of the first item keeping that number; -1 when none does.
    int rowOfId(qint64 id) const;
};
