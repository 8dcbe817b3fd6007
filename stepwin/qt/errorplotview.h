#pragma once

#include <QPixmap>
#include <QWidget>

#include "stepwin/errorplot.h"

// A small chart of a walk's terms over the whole walk: above, the error
// terms against the step threshold; below, for the thick walks, the
// distance term against the thickness limit. The current cell is marked;
// a click or a drag chooses the position of the timeline.
class ErrorPlotView final : public QWidget {
    Q_OBJECT

public:
    explicit ErrorPlotView(QWidget* parent = nullptr);

    void setPlot(ErrorPlot plot);
    const ErrorPlot& plot() const { return plot_; }
    // The timeline's position: cells 0 to shown - 1 are shown.
    void setPosition(int shown);

    // The x in widget coordinates at which cell i is plotted, and the
    // timeline position that makes the cell under x current.
    double cellX(int cell) const;
    int positionAt(double x) const;

    QSize sizeHint() const override { return {420, 170}; }
    QSize minimumSizeHint() const override { return {200, 110}; }

signals:
    void positionChosen(int shown);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Room on the left for the widest axis number.
    int labelWidth() const;
    QRectF plotArea() const;
    // The chart without the current cell's bar.
    void paintChart(QPainter& painter) const;

    ErrorPlot plot_;
    // The bands' spans: the error terms with the threshold, the distance
    // term with the limit.
    PlotRange errorRange_;
    PlotRange distanceRange_;
    int shown_ = 0;
    // The chart as last painted, kept while the plot, the size, the font
    // and the palette stay, so a step paints only the bar over it.
    QPixmap chart_;
};
