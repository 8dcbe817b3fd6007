/*
 * Serves a table of text to Qt views. The headings and rows are replaced together, and the
 * overrides answer from those two vectors alone. Rows are numbered from 1 in the vertical header,
 * though indexes count from 0.
 */
#include "stepwin/decisiontablemodel.h"

#include "platform/qt/qtext.h"

void DecisionTableModel::setRows(std::vector<std::u32string> columns,
                                 std::vector<DecisionRow> rows) {
    // Both moves lie inside the reset, so attached views drop their old indexes before reading the
    // new sizes.
    beginResetModel();
    columns_ = std::move(columns);
    rows_ = std::move(rows);
    endResetModel();
}

int DecisionTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DecisionTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DecisionTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const auto& values = rows_[static_cast<std::size_t>(index.row())].values;
    const auto column = static_cast<std::size_t>(index.column());
    // A row with fewer values than there are columns leaves its last cells blank.
    return column < values.size() ? toQString(values[column]) : QString();
}

QVariant DecisionTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return toQString(columns_[static_cast<std::size_t>(section)]);
}
