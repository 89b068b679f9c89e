#pragma once
// A list box (IdList) kept in alphabetical order without regard to letter case, in
// Spanish order (platform/text/SpanishOrder.h): accents do not count, "ñ" comes after
// "n". Lines with the same text keep the order in which they came.
//
//   SortedList *LstTodas = new SortedList(panel);
//   int row = LstTodas->add("Gripe", rowId);   // where it went
//   qint64 id = LstTodas->id(LstTodas->currentRow());
//   LstTodos->setAll(lines);                   // a whole list at once, sorted once
//   LstTodos->setInOrder(std::move(lines));    // already in that order (read in the order
//                                              // of the sort key, RecordSet::SortedLines)
//
//   std::sort(v.begin(), v.end(), spanishLess);  // the same order for plain texts
#include "platform/text/SpanishOrder.h"
#include "platform/ui/IdList.h"

class SortedList : public IdList {
    Q_OBJECT
public:
    explicit SortedList(QWidget *parent = nullptr);
    // Adds a line with the number it keeps (a row id, a record number); gives the row
    // it went to.
    int add(const QString &text, qint64 id = 0);
    // Replaces every line with these, in the order add() would give, sorted once.
    void setAll(const std::vector<Line> &lines);
    // Replaces every line with these, which are in that order already, ties in the
    // order add() would give (rows read in the order of their sort key, then of their
    // row id); nothing checks it, and no sort key is worked out. The storage is taken
    // as it is.
    void setInOrder(ListLines lines);

private:
    using IdList::setLines; // lines come in through add() and setAll(), sorted
};
