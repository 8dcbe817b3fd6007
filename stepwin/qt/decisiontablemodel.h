#pragma once

#include <QAbstractTableModel>
#include <map>
#include <string>
#include <vector>

#include "stepwin/decisions.h"

// The runs table (the columns of the thin line) of a traced drawing; a row
// is written when it is first shown.
class DecisionTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit DecisionTableModel(char32_t decimalSeparator, QObject* parent = nullptr)
        : QAbstractTableModel(parent), separator_(decimalSeparator) {}

    // traced must outlive its use here.
    void setLine(const TracedLine& traced);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    char32_t separator_;
    const TracedLine* traced_ = nullptr;
    std::vector<std::u32string> columns_;
    mutable std::map<int, std::vector<std::u32string>> written_;
};
