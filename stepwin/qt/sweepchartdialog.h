#pragma once

#include <QDialog>

#include "analysis/sweep.h"

class QChartView;

// The charts of a sweep over the first octant, painted cells against ideal
// cells above, missing and extra cells below, for the Step Through
// window's thickness and variation.
class SweepChartDialog final : public QDialog {
    Q_OBJECT

public:
    explicit SweepChartDialog(QWidget* parent = nullptr);

    void setSweep(const Sweep& sweep);

    QChartView* paintedView() const { return painted_; }
    QChartView* missingView() const { return missing_; }

private:
    QChartView* painted_ = nullptr;
    QChartView* missing_ = nullptr;
};
