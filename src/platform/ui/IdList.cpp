/*
 * Backs a QListView with a list model over ListLines storage plus a parallel vector of tick flags;
 * IdList forwards its calls to that model. Replacing the lines is one model reset, while a single
 * insertion uses the begin/end insert calls. The selection stays in the view's selection model,
 * and the ticks stay in the model's checked vector. That vector is sized to the line count only
 * while checkable, so replacing the lines or switching checkability unticks every row. The
 * selection model's current row is relayed as currentRowChanged, with -1 for none.
 */
#include "platform/ui/IdList.h"

#include <QAbstractListModel>
#include <QItemSelectionModel>
#include <algorithm>

// The lines of an IdList, in their storage (ListLines): texts and numbers, one entry per row.
class IdListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        // A flat list has rows only under the invalid root, so any valid parent reports 0.
        return parent.isValid() ? 0 : int(lines.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // Refuses rows past the end, such as a stale index held across a reset.
        if (!index.isValid() || index.row() >= int(lines.size()))
            return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::AccessibleTextRole)
            return lines.text(index.row());
        // Giving no value for this role while not checkable makes the view draw no box.
        if (role == Qt::CheckStateRole && checkable)
            return checked[index.row()] ? Qt::Checked : Qt::Unchecked;
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags f = QAbstractListModel::flags(index);
        // The flag lets the view toggle the box on a click or Space, and the change comes back
        // through setData.
        return checkable ? f | Qt::ItemIsUserCheckable : f;
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        // Only tick states are writable; texts are never edited, and the view's edit triggers are
        // off as well.
        if (!checkable || role != Qt::CheckStateRole || !index.isValid() || index.row() >= int(lines.size()))
            return false;
        // Only Qt::Checked ticks the row; Qt::PartiallyChecked or any other value counts as
        // unticked.
        checked[index.row()] = value.toInt() == Qt::Checked;
        emit dataChanged(index, index, {Qt::CheckStateRole});
        return true;
    }

    void setCheckable(bool on)
    {
        beginResetModel();
        checkable = on;
        // Every row starts unticked, one flag per line, and the vector is emptied when ticks are
        // turned off.
        checked.assign(on ? lines.size() : 0, 0);
        endResetModel();
    }

    void setAllChecked(bool on)
    {
        // The row count is unchanged, so one dataChanged over rows 0 to count-1 is enough. It is
        // skipped on an empty list, where the last row would be -1.
        std::fill(checked.begin(), checked.end(), char(on));
        if (!lines.empty())
            emit dataChanged(index(0, 0), index(int(lines.size()) - 1, 0), {Qt::CheckStateRole});
    }

    // The lines are taken as they are: one reset of the view, nothing copied.
    void reset(ListLines newLines)
    {
        beginResetModel();
        lines = std::move(newLines);
        checked.assign(checkable ? lines.size() : 0, 0);
        endResetModel();
    }

    void insert(int row, const IdList::Line &line)
    {
        beginInsertRows(QModelIndex(), row, row);
        lines.insert(row, line.text, line.id);
        // Keeps the flags aligned with the lines: a flag inserted at row 2 moves the old flags of
        // rows 2 and up one row down.
        if (checkable)
            checked.insert(checked.begin() + row, 0);
        endInsertRows();
    }

    ListLines lines;
    bool checkable = false;
    std::vector<char> checked; // one per row while checkable, else empty
};

IdList::IdList(QWidget *parent) : QListView(parent), model_(new IdListModel(this))
{
    setModel(model_);
    // Every line is as tall as the first: the view lays out 100,000 lines at once
    // without measuring each.
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Connected after setModel, because setModel gives the view a new selection model.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { emit currentRowChanged(current.isValid() ? current.row() : -1); });
}

void IdList::setLines(const std::vector<Line> &lines)
{
    ListLines l;
    l.reserve(qsizetype(lines.size()));
    // ListLines::append takes the number first, while insert takes the text first.
    for (const Line &line : lines)
        l.append(line.id, line.text);
    setLines(std::move(l));
}

void IdList::setLines(ListLines lines)
{
    // Clearing the selection first reports the loss of the current row, as a list
    // emptied and refilled does.
    selectionModel()->clear();
    model_->reset(std::move(lines));
}

void IdList::clear()
{
    setLines(ListLines());
}

int IdList::count() const
{
    return int(model_->lines.size());
}

QString IdList::text(int row) const
{
    return row >= 0 && row < count() ? model_->lines.text(row) : QString();
}

qint64 IdList::id(int row) const
{
    return row >= 0 && row < count() ? model_->lines.id(row) : 0;
}

int IdList::rowOfId(qint64 id) const
{
    const auto &ids = model_->lines.ids();
    // Linear search; when several rows keep the same number, the first one wins.
    const auto it = std::find(ids.begin(), ids.end(), id);
    return it == ids.end() ? -1 : int(it - ids.begin());
}

int IdList::rowOfText(const QString &text) const
{
    // Converts the text once and compares it with each row's stored UTF-8 bytes, so the match is
    // exact and case-sensitive.
    const QByteArray utf8 = text.toUtf8();
    for (int row = 0; row < count(); ++row) {
        if (model_->lines.utf8(row) == utf8)
            return row;
    }
    return -1;
}

int IdList::currentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void IdList::setCurrentRow(int row)
{
    const QModelIndex index = model_->index(row, 0);
    // Single selection makes the row the only selected one, and NoSelection only moves the current
    // row. The other modes select the row with SelectCurrent, which has no Clear flag.
    switch (selectionMode()) {
    case SingleSelection: selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect); break;
    case NoSelection: selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate); break;
    default: selectionModel()->setCurrentIndex(index, QItemSelectionModel::SelectCurrent); break;
    }
}

bool IdList::isSelected(int row) const
{
    return row >= 0 && row < count() && selectionModel()->isSelected(model_->index(row, 0));
}

std::vector<int> IdList::selectedRows() const
{
    std::vector<int> rows;
    // Ranges can overlap, so rows are gathered, sorted and de-duplicated: ranges 2-4 and 3-5 give
    // 2, 3, 4, 5.
    for (const QItemSelectionRange &range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

int IdList::insertLine(int row, const Line &line)
{
    // A row of -1 becomes 0, and a row of 10 in a 3-line list becomes 3, an append.
    row = std::clamp(row, 0, count());
    model_->insert(row, line);
    return row;
}

void IdList::setCheckable(bool checkable)
{
    model_->setCheckable(checkable);
}

bool IdList::isChecked(int row) const
{
    // The checkable test comes first because checked is empty while the list is not checkable.
    return model_->checkable && row >= 0 && row < count() && model_->checked[row];
}

void IdList::setChecked(int row, bool checked)
{
    // Goes through setData so the view repaints the box. The call does nothing when the list is
    // not checkable or the row gives an invalid index.
    model_->setData(model_->index(row, 0), checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

void IdList::uncheckAll()
{
    model_->setAllChecked(false);
}

std::vector<int> IdList::checkedRows() const
{
    std::vector<int> rows;
    // The flags are empty while not checkable, so the result is then empty.
    for (int row = 0; row < int(model_->checked.size()); ++row) {
        if (model_->checked[row])
            rows.push_back(row);
    }
    return rows;
}
