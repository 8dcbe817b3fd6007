/*
 * Feeds a Qt table view from a traced walk: setLine takes the line and its columns, and data
 * writes a row at its first request and keeps it in written_ for the row's other cells.
 */
#include "stepwin/qt/decisiontablemodel.h"

#include "platform/qt/qtext.h"

void DecisionTableModel::setLine(const TracedLine& traced) {
    beginResetModel();
    traced_ = &traced;
    columns_ = decisionColumns(traced.method);
    // The kept rows are the previous line's text.
    written_.clear();
    endResetModel();
}

int DecisionTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent asks for children of a cell, and a table has none.
    return parent.isValid() || !traced_ ? 0 : decisionRowCount(*traced_);
}

int DecisionTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DecisionTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || !traced_) return {};
    auto row = written_.find(index.row());
    if (row == written_.end())
        row = written_.emplace(index.row(), decisionRow(*traced_, index.row(), separator_)).first;
    const auto column = static_cast<std::size_t>(index.column());
    // A row shorter than the header leaves its last cells blank.
    return column < row->second.size() ? toQString(withMinusSigns(row->second[column])) : QString();
}

QVariant DecisionTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return toQString(columns_[static_cast<std::size_t>(section)]);
}
