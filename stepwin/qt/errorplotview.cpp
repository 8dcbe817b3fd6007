/*
 * Draws a walk's terms as curves over its cells and turns clicks and drags on them into timeline
 * positions. setPlot stores the plot and works out the two value ranges, on which the labels, the
 * left margin and the curves all rest. paintChart draws what does not depend on the position into
 * a pixmap, and paintEvent copies that and adds the bar. Whatever changes the chart's look must
 * therefore reset chart_. The mouse handlers just emit positionChosen; the bar moves when
 * setPosition is called.
 */
#include "stepwin/qt/errorplotview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "platform/qt/qtcolourfont.h"
#include "platform/qt/qtext.h"
#include "stepwin/decisions.h"

namespace {

// The core's styles as pens.
Qt::PenStyle penStyle(PlotDash dash) {
    switch (dash) {
        case PlotDash::solid: return Qt::SolidLine;
        case PlotDash::dashed: return Qt::DashLine;
        case PlotDash::dotted: return Qt::DotLine;
        case PlotDash::dashDotted: return Qt::DashDotLine;
    }
    // Reached only by a value outside the enumeration; without a default case a compiler can warn
    // of a dash that the switch leaves out.
    return Qt::SolidLine;
}

// Bounds the loops that index kErrorStyles, so that they never read past its end.
constexpr int kMaxStyles = static_cast<int>(std::size(kErrorStyles));
constexpr int kGap = 6;

struct Band {
    QRectF area;
    double lowest = 0.0;
    double highest = 1.0;

    // The lowest value lies on the bottom edge and larger ones above it, as widget y grows
    // downwards: in a band 100 high from 0 to 10, the value 2 lies 20 above the bottom. A range
    // without a span counts as 1, which keeps the division defined.
    double y(double value) const {
        const double span = highest > lowest ? highest - lowest : 1.0;
        return area.bottom() - (value - lowest) / span * area.height();
    }
};

QString numberText(double value) { return toQString(withMinusSigns(plotNumberText(value))); }

}  // namespace

ErrorPlotView::ErrorPlotView(QWidget* parent) : QWidget(parent) {
    setAccessibleName(tr("Error terms"));
    setCursor(Qt::PointingHandCursor);
    // paintEvent covers the whole widget with the chart, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ErrorPlotView::setPlot(ErrorPlot plot) {
    plot_ = std::move(plot);
    // The pointers go into plot_, so the plot has to be moved there before they are taken.
    std::vector<const ErrorPlot::Series*> errors;
    for (const ErrorPlot::Series& s : plot_.errors) errors.push_back(&s);
    errorRange_ = plotRange(errors, plot_.threshold);
    // The extra 0 keeps zero within the distance band.
    distanceRange_ = plotRange({&plot_.distance, &plot_.limit}, 0.0);
    chart_ = {};
    update();
}

void ErrorPlotView::setPosition(int shown) {
    shown_ = shown;
    update();
}

int ErrorPlotView::labelWidth() const {
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    // The distance numbers are measured even when their band is not drawn.
    for (const double value : {errorRange_.lowest, errorRange_.highest, plot_.threshold,
                               distanceRange_.lowest, distanceRange_.highest})
        widest = std::max(widest, metrics.horizontalAdvance(numberText(value)));
    return widest + 2 * kGap;
}

QRectF ErrorPlotView::plotArea() const {
    const int legend = fontMetrics().height() + 2;
    const int labels = labelWidth();
    // At least one pixel remains each way in a tiny widget, so positionAt can divide by the width.
    return QRectF(labels, legend + kGap, std::max(1, width() - labels - kGap),
                  std::max(1, height() - legend - 2 * kGap));
}

double ErrorPlotView::cellX(int cell) const {
    const QRectF area = plotArea();
    const auto count = static_cast<double>(std::max<std::size_t>(1, plot_.cellCount()));
    // The middle of the cell's share of the width: with 4 cells on 200 pixels, cell 1 lies 75 from
    // the left edge.
    return area.left() + (cell + 0.5) * area.width() / count;
}

int ErrorPlotView::positionAt(double x) const {
    const QRectF area = plotArea();
    const auto count = static_cast<int>(plot_.cellCount());
    if (count == 0) return 0;
    const int cell = static_cast<int>(std::floor((x - area.left()) / area.width() * count));
    // A drag can leave the plot area, hence the clamp. With 4 cells on 200 pixels, 75 from the
    // left edge is 1.5 shares in, so cell 1, which is current at position 2.
    return std::clamp(cell, 0, count - 1) + 1;
}

void ErrorPlotView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || plot_.cellCount() == 0) return;
    emit positionChosen(positionAt(event->position().x()));
}

void ErrorPlotView::mouseMoveEvent(QMouseEvent* event) {
    // During a move button() names no button; buttons() holds those still pressed.
    if (!(event->buttons() & Qt::LeftButton) || plot_.cellCount() == 0) return;
    emit positionChosen(positionAt(event->position().x()));
}

void ErrorPlotView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::StyleChange)
        chart_ = {};
    QWidget::changeEvent(event);
}

void ErrorPlotView::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    // The ratio is compared too, so a move to a screen of another density paints the chart anew.
    if (chart_.isNull() || chart_.deviceIndependentSize() != QSizeF(size()) ||
        chart_.devicePixelRatio() != ratio) {
        chart_ = QPixmap(size() * ratio);
        // With the ratio set, paintChart works in widget coordinates while the pixmap keeps the
        // screen's full resolution.
        chart_.setDevicePixelRatio(ratio);
        QPainter chartPainter(&chart_);
        chartPainter.setFont(font());
        paintChart(chartPainter);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, chart_);
    // The current cell: a vertical bar across both bands.
    if (shown_ > 0 && shown_ <= static_cast<int>(plot_.cellCount())) {
        const QRectF area = plotArea();
        const double x = cellX(shown_ - 1);
        painter.setPen(QPen(palette().text().color(), 2));
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
}

void ErrorPlotView::paintChart(QPainter& painter) const {
    painter.fillRect(rect(), palette().base());
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = plotArea();
    const QFontMetrics metrics = fontMetrics();
    const bool thick = !plot_.distance.values.empty();
    const double bandGap = metrics.height() + kGap;  // room for both bands' numbers
    // The bands share what the gap leaves: 200 high with a gap of 22 gives 89 each.
    const double half = thick ? (area.height() - bandGap) / 2 : area.height();
    const Band errorBand{QRectF(area.left(), area.top(), area.width(), half), errorRange_.lowest,
                         errorRange_.highest};
    const Band distanceBand{QRectF(area.left(), area.bottom() - half, area.width(), half),
                            distanceRange_.lowest, distanceRange_.highest};

    // The legend: a stroke of each series' pen before its name.
    double legendX = kGap;
    // Moves legendX on past its entry, so the order of the calls is the order of the legend.
    const auto legendEntry = [&](const QString& name, const PlotStyle& style) {
        const double y = metrics.height() / 2.0 + 1;
        painter.setPen(QPen(toQColor(style.colour), 2, penStyle(style.dash)));
        painter.drawLine(QPointF(legendX, y), QPointF(legendX + 22, y));
        legendX += 26;
        painter.setPen(palette().text().color());
        painter.drawText(QPointF(legendX, metrics.ascent() + 1), name);
        legendX += metrics.horizontalAdvance(name) + 14;
    };
    for (std::size_t i = 0; i < plot_.errors.size() && i < kMaxStyles; ++i)
        legendEntry(toQString(plot_.errors[i].name), kErrorStyles[i]);
    legendEntry(toQString(kThresholdLegend), kThresholdStyle);
    if (thick) {
        legendEntry(toQString(plot_.distance.name), kDistanceStyle);
        legendEntry(toQString(kLimitLegend), kLimitStyle);
    }

    // The label box is one text line high and centred on the band's top edge; shifted copies of it
    // serve the bottom edge and the mark. An empty markName leaves the mark unlabelled.
    const auto frame = [&](const Band& band, double mark, const QString& markName) {
        painter.setPen(palette().mid().color());
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(band.area);
        painter.setPen(palette().text().color());
        const QRectF labels(0, band.area.top() - metrics.height() / 2.0, area.left() - kGap,
                            metrics.height());
        painter.drawText(labels, Qt::AlignRight | Qt::AlignVCenter, numberText(band.highest));
        painter.drawText(labels.translated(0, band.area.height()), Qt::AlignRight | Qt::AlignVCenter,
                         numberText(band.lowest));
        if (!markName.isEmpty())
            painter.drawText(labels.translated(0, band.y(mark) - band.area.top()),
                             Qt::AlignRight | Qt::AlignVCenter, markName);
    };
    // At most four points a device pixel, and pens one pixel wide, which
    // Qt strokes dashes and all without building a polygon: a walk of
    // thousands of cells, every cell stroked 1.5 pixels wide, took a
    // tenth of a second and more to draw.
    const auto columns = static_cast<std::size_t>(std::ceil(area.width() * painter.device()->devicePixelRatioF()));
    const auto curve = [&](const Band& band, const ErrorPlot::Series& series, const PlotStyle& style) {
        QPainterPath path;
        for (const std::size_t i : plottedCells(series.values, columns)) {
            const QPointF p(cellX(static_cast<int>(i)), band.y(series.values[i]));
            // A lineTo on an empty path would draw from the point (0, 0).
            if (path.elementCount() == 0)
                path.moveTo(p);
            else
                path.lineTo(p);
        }
        painter.setPen(QPen(toQColor(style.colour), 1, penStyle(style.dash)));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    };

    // The frame and the threshold come first, so the curves lie over them.
    frame(errorBand, plot_.threshold, numberText(plot_.threshold));
    painter.setPen(QPen(toQColor(kThresholdStyle.colour), 1, penStyle(kThresholdStyle.dash)));
    painter.drawLine(QPointF(area.left(), errorBand.y(plot_.threshold)),
                     QPointF(area.right(), errorBand.y(plot_.threshold)));
    for (std::size_t i = 0; i < plot_.errors.size() && i < kMaxStyles; ++i)
        curve(errorBand, plot_.errors[i], kErrorStyles[i]);
    if (thick) {
        frame(distanceBand, 0.0, {});
        curve(distanceBand, plot_.limit, kLimitStyle);
        curve(distanceBand, plot_.distance, kDistanceStyle);
    }
}
