#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QRect>
#include <QTransform>
#include <QPoint>
#include <optional>

#include "stepwin/gridoverlay.h"
#include "stepwin/stepmarks.h"
#include "stepwin/steppicture.h"

// The Step Through window's grid: its picture at a whole number of device
// pixels per picture pixel (or, zoomed out, a whole number of picture pixels
// per device pixel), scrolled by the scroll bars or by dragging the
// background, zoomed by Ctrl+wheel. The current cell and its run are marked
// on top, and the view follows the current cell when it leaves; the start
// and end cells can be dragged to other grid points.
class StepGridView final : public QAbstractScrollArea {
    Q_OBJECT

public:
    // The zooms, in device pixels per picture pixel: 1/8 to 1/2 and 1 to 12.
    static constexpr double kMinZoom = 1.0 / 8;
    static constexpr double kMaxZoom = 12;

    StepGridView(StepPicture& picture, QWidget* parent = nullptr);

    // The picture's line has changed; shown cells of it are painted.
    void lineChanged(int shown);
    // Shows the first `shown` cells; the last of them is the current one.
    void setShown(int shown);

    // Device pixels per picture pixel; setZoom takes the nearest zoom.
    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    void zoomIn();
    void zoomOut();
    // The largest zoom at which the drawing and its end points fit, centred.
    void fitLine();
    // The zoom as the window names it, and whether it leaves out the
    // numbers of filled cells because the cells are too small for them.
    QString zoomText() const;

    void setFilled(bool filled);
    bool filled() const { return filled_; }
    // Whether the filled cells shown now carry their numbers.
    bool fillNumbersShown() const;

    // Drawn over the cells and marks; an empty overlay draws nothing.
    void setOverlay(GridOverlay overlay);
    const GridOverlay& overlay() const { return overlay_; }

    // Where the centre of grid point p is shown, in widget coordinates.
    QPoint widgetPoint(GridPoint p) const;
    // Whether an end point is being dragged.
    bool draggingPoint() const { return drag_ == Drag::start || drag_ == Drag::end; }

signals:
    // An end point was dragged to another grid point.
    void startMoved(GridPoint p);
    void endMoved(GridPoint p);
    // The drag of an end point ended.
    void pointDragEnded();
    void zoomChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Drag { none, pan, start, end };

    double ratio() const;
    // Where the picture's top-left corner is shown, in device pixels: a
    // picture smaller than the view is centred in it.
    QPoint origin() const;
    // The picture pixel under a widget position.
    ImagePoint picturePoint(QPointF widget) const;
    // Picture pixels per device pixel zoomed out, else 1.
    int sampleStep() const;
    // The picture's part in view, in picture pixels.
    PixelRect visibleRegion() const;
    void updateScrollBars();
    // Zooms by steps of the zoom list, about the current cell when it is in
    // view, keeping it in view.
    void zoomStep(int steps);
    // Zooms keeping the picture pixel under the widget position in place.
    void zoomAround(double zoom, QPointF widget);
    // Where the current cell's centre is shown, when it is in view.
    std::optional<QPoint> currentCellInView() const;
    // The same within view, a rectangle in widget coordinates.
    std::optional<QPoint> currentCellWithin(QRect view) const;
    // Scrolls, when the current cell is not wholly in view, just far enough
    // to show it with a cell's room around it.
    void followCurrentCell();
    // The pixel size of filled cells' numbers in device pixels, the widest
    // of those shown fitting inside its square; 0 when they do not fit.
    int fillNumberSize() const;
    void paintMarks(class QPainter& painter) const;
    void paintFill(class QPainter& painter, PixelRect region) const;
    void paintFillNumbers(class QPainter& painter, PixelRect region) const;
    // Calls paint(cell, square) for the shown cells whose square reaches
    // region, square in picture pixels.
    template <typename Paint>
    void forShownSquares(PixelRect region, Paint paint) const;
    static QFont fillFont();
    void paintOverlay(class QPainter& painter, PixelRect region) const;
    // Paints the picture pixels of outer that are not in inner in colour,
    // those that cover takes.
    void paintRing(class QPainter& painter, PixelRect outer, PixelRect inner,
                   const QColor& colour, MarkCover cover) const;

    StepPicture& picture_;
    int shown_ = 0;
    double zoom_ = 2;
    bool filled_ = false;
    GridOverlay overlay_;
    bool stale_ = true;  // the picture must be painted afresh
    PixelRect bounds_;  // the picture's bounds when last laid out
    QTransform bitmapTransform_;  // the picture's bitmap to the viewport, while it is painted
    Drag drag_ = Drag::none;
    QPoint dragOrigin_;
    QPoint scrollOrigin_;
    std::optional<GridPoint> dragPoint_;
};
