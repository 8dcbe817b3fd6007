/*
 * Builds the chart of one kind of sweep figures and renders both kinds, one above the other, as an
 * SVG or PNG picture. sweepChart turns each pair of method and figure into a series, then adds the
 * axes and attaches every series to them. Both exporters hand their painter to paintCharts, which
 * builds fresh charts and draws them through a temporary scene, so the two formats share one
 * layout.
 */
#include "charts/sweepchart.h"

#include <QBuffer>
#include <QFont>
#include <QGraphicsScene>
#include <QImage>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <QSvgGenerator>
#include <QValueAxis>
#include <string_view>

#include "analysis/sweepstyle.h"
#include "platform/qt/qtcolourfont.h"
#include "platform/qt/qtext.h"
#include "platform/qt/pngencoding.h"

namespace {

QColor methodColour(DrawingMethod method) { return toQColor(methodDescription(method).chartColour); }

// Each method's marker, filled for the solid series and hollow for the
// dashed one.
QImage methodMarker(DrawingMethod method, bool filled) {
    constexpr int kSize = 11;
    QImage marker(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so the corners around the shape must be cleared
    // first.
    marker.fill(Qt::transparent);
    QPainter painter(&marker);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(methodColour(method), 1.5));
    painter.setBrush(filled ? QBrush(methodColour(method)) : QBrush(Qt::white));
    // The box runs from 1.5 to 9.5, so the outline, 1.5 wide, reaches from 0.75 to 10.25 and is
    // not cut off at the edge of the 11-pixel image.
    const QRectF box(1.5, 1.5, kSize - 3, kSize - 3);
    switch (methodDescription(method).chartMarker) {
        case ChartMarker::circle: painter.drawEllipse(box); break;
        case ChartMarker::square: painter.drawRect(box); break;
        case ChartMarker::triangle:
            painter.drawPolygon(QPolygonF{QPointF(box.center().x(), box.top()), box.bottomRight(),
                                          box.bottomLeft()});
            break;
    }
    return marker;
}

// The series' figures are read with the index of the sweep's directions, so there must be one for
// each direction, in the same order. figure.value is a member pointer that picks the number to
// plot.
void addSeries(QChart& chart, const Sweep& sweep, const SweepSeries& series, const SweepFigure& figure) {
    auto* line = new QLineSeries;
    line->setName(toQString(sweepSeriesName(series.method, figure)));
    for (std::size_t i = 0; i < sweep.directions.size(); ++i)
        line->append(sweep.directions[i].angle, static_cast<double>(series.figures[i].*figure.value));
    QPen pen(methodColour(series.method), 2.5, figure.solid ? Qt::SolidLine : Qt::DashLine);
    line->setPen(pen);
    line->setLightMarker(methodMarker(series.method, figure.solid));
    line->setMarkerSize(9);
    // The chart takes ownership of the series here.
    chart.addSeries(line);
}

void paintCharts(QPainter& painter, const Sweep& sweep) {
    QGraphicsScene scene;
    // Each chart gets half the height: 1000 / 2 gives two charts of 900 by 500, the lower one
    // starting at y = 500.
    const int half = kSweepPictureSize.height() / 2;
    std::unique_ptr<QChart> upper = sweepChart(sweep, SweepChartKind::paintedAndIdeal);
    std::unique_ptr<QChart> lower = sweepChart(sweep, SweepChartKind::missingAndExtra);
    for (QChart* chart : {upper.get(), lower.get()}) {
        scene.addItem(chart);
        chart->resize(kSweepPictureSize.width(), half);
    }
    lower->setPos(0, half);
    // The PNG's image starts uninitialised and an SVG has no background of its own, so the white
    // is painted here for both.
    painter.fillRect(QRect(QPoint(0, 0), kSweepPictureSize), Qt::white);
    // Equal source and target rectangles keep the scale at 1; without them the scene would fit its
    // own bounds to the device.
    scene.render(&painter, QRectF(QPointF(0, 0), kSweepPictureSize),
                 QRectF(QPointF(0, 0), kSweepPictureSize));
    // The scene must not delete the charts the unique pointers own.
    scene.removeItem(upper.get());
    scene.removeItem(lower.get());
}

}  // namespace

std::unique_ptr<QChart> sweepChart(const Sweep& sweep, SweepChartKind kind) {
    auto chart = std::make_unique<QChart>();
    QFont titleFont = chart->titleFont();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    chart->setTitleFont(titleFont);
    chart->setTitle(toQString(sweepChartTitle(kind)) + "<br>" + toQString(sweepInputsText(sweep.inputs)));
    for (const SweepSeries& series : sweep.series)
        for (const SweepFigure& figure : sweepFigures(kind)) addSeries(*chart, sweep, series, figure);
    const SweepValueRange range = sweepValueRange(sweep, kind);

    auto* angle = new QValueAxis;
    angle->setTitleText(toQString(kSweepAngleAxisTitle));
    angle->setRange(0, 45);
    // The ticks include both ends, so 10 of them make 9 steps of 45 / 9 = 5 degrees, which the
    // labels show without decimals.
    angle->setTickCount(10);
    angle->setLabelFormat("%.0f");
    auto* cells = new QValueAxis;
    cells->setTitleText(toQString(kSweepCellsAxisTitle));
    cells->setRange(range.lowest, range.highest);
    // This may widen the range and change the number of ticks to reach round values, so it has to
    // follow setRange.
    cells->applyNiceNumbers();
    cells->setLabelFormat("%.0f");
    // The chart takes ownership of both axes, and a series can only be attached to an axis its
    // chart already has.
    chart->addAxis(angle, Qt::AlignBottom);
    chart->addAxis(cells, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(angle);
        series->attachAxis(cells);
    }
    // Below the chart the legend has the width for whole entries, which it
    // lays out in rows; each entry shows its series' marker.
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    return chart;
}

QByteArray sweepChartsSvg(const Sweep& sweep) {
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(kSweepPictureSize);
    generator.setViewBox(QRect(QPoint(0, 0), kSweepPictureSize));
    generator.setTitle("thickline sweep");
    QPainter painter(&generator);
    paintCharts(painter, sweep);
    // The generator writes the document out when painting ends, so the buffer must not be read
    // before this.
    painter.end();
    return buffer.data();
}

std::optional<QByteArray> sweepChartsPng(const Sweep& sweep) {
    QImage image(kSweepPictureSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintCharts(painter, sweep);
    painter.end();
    return encodePng(image);
}
