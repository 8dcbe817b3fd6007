/*
 * Keeps the headings and rows of a flat, read-only table for Qt views, answering them from its own
 * two vectors.
 */
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "stepwin/decisions.h"

// The runs table (the columns of the thin line) of a traced drawing.
class DecisionTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Taken by value, so a caller can move both in; the reset clears a view's selection.
    void setRows(std::vector<std::u32string> columns, std::vector<DecisionRow> rows);
    // References to single rows end with the next setRows.
    const std::vector<DecisionRow>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<std::u32string> columns_;
    std::vector<DecisionRow> rows_;
};
