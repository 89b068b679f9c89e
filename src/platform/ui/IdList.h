#pragma once
// A list box whose lines keep a number each (a row id, a record number), shown in the
// order given. The lines live in a model over their storage (platform/text/ListLines.h:
// their UTF-8 in a few large blocks and their numbers), so a list of 100,000 lines fills,
// selects and clears in one step each and holds no more than its texts: no widget item
// and no string per line.
//
//   IdList *LstBuscar = new IdList(panel);
//   LstBuscar->setLines(std::move(lines));            // every line at once, taken whole
//   qint64 fila = LstBuscar->id(LstBuscar->currentRow());
//   LstBuscar->selectAll(); LstBuscar->clearSelection(); // one range, one call
//   for (int row : LstBuscar->selectedRows()) ...      // ascending
//   connect(LstBuscar, &QAbstractItemView::doubleClicked, ...);
//   LstMedicinas->setCheckable(true); ... LstMedicinas->checkedRows();
//
// Lines are single lines of the list's font: every line is as tall as the first.
#include "platform/text/ListLines.h"

#include <QListView>
#include <QString>
#include <vector>

class IdListModel;

class IdList : public QListView {
    Q_OBJECT
public:
    struct Line {
        QString text;
        qint64 id = 0;
    };

    explicit IdList(QWidget *parent = nullptr);

    // Replaces every line with these, in this order; the storage is taken as it is.
    void setLines(ListLines lines);
    void setLines(const std::vector<Line> &lines);
    void clear();

    int count() const;
    // The text and the number of a row; "" and 0 for a row that does not exist.
    QString text(int row) const;
    qint64 id(int row) const;
    // The first row keeping that number, or showing exactly that text; -1 when none.
    int rowOfId(qint64 id) const;
    int rowOfText(const QString &text) const;

    // The current row (-1 for none). Setting it also selects it: alone in a list of
    // single selection, in addition to the others in one of multiple selection.
    int currentRow() const;
    void setCurrentRow(int row);

    bool isSelected(int row) const;
    // The selected rows, ascending, read from the selection's ranges.
    std::vector<int> selectedRows() const;

    // Lines with a check box each (off until set): the user ticks them by clicking the
    // box or pressing Space; every line starts unticked when the lines are replaced.
    void setCheckable(bool checkable);
    bool isChecked(int row) const;
    void setChecked(int row, bool checked);
    void uncheckAll();
    // The ticked rows, ascending.
    std::vector<int> checkedRows() const;

signals:
    void currentRowChanged(int row);

protected:
    // Inserts one line at a row (0 to count()) and gives that row.
    int insertLine(int row, const Line &line);

private:
    IdListModel *model_;
};
