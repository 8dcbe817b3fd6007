/*
 * Shows the picture of a traced walk in a scrolled and zoomed view, and lets the mouse pan it or
 * drag the line's end points. Grid points, picture pixels and widget positions meet here, tied
 * together by origin(), zoom_ and ratio(); scroll values are device pixels. Whatever makes the
 * bitmap out of date sets stale_, and paintEvent then renders the visible region again or else
 * lets the picture paint on to the current cell. Fill, marks, overlay and fill numbers go over the
 * bitmap in that order. Dragging an end point just emits signals; the view takes up a changed line
 * in lineChanged.
 */
#include "stepwin/qt/stepgridview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "analysis/analysisstyle.h"
#include "platform/qt/bitmapimage.h"
#include "platform/qt/qtcolourfont.h"
#include "platform/qt/qtext.h"
#include "stepwin/fillnumbers.h"
#include "stepwin/stepmarks.h"
#include "stepwin/stepzooms.h"

namespace {

constexpr const auto& kZooms = kStepZooms;

// The index of the zoom nearest to zoom, nearness measured as a ratio.
int nearestZoom(double zoom) {
    // Between zooms of 1 and 2, a zoom of 1.45 goes to 2, since 2 / 1.45 is about 1.38 and so the
    // smaller ratio. On a tie the earlier entry stays. The zoom must be above 0 for the logarithm.
    int best = 0;
    for (int i = 1; i < static_cast<int>(std::size(kZooms)); ++i)
        if (std::abs(std::log(kZooms[i] / zoom)) < std::abs(std::log(kZooms[best] / zoom))) best = i;
    return best;
}

QRect toQRect(PixelRect r) {
    // PixelRect's right and bottom lie just past its last pixel, unlike QRect's, so the size is
    // passed rather than the corners.
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

}  // namespace

StepGridView::StepGridView(StepPicture& picture, QWidget* parent)
    : QAbstractScrollArea(parent), picture_(picture) {
    setFocusPolicy(Qt::StrongFocus);
    // Bars that came and went would change the viewport's size, and with it origin() and the
    // scroll ranges.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without tracking, moves arrive while a button is held, which is all that dragging needs.
    viewport()->setMouseTracking(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

double StepGridView::ratio() const {
    // Asked afresh at each use, since the ratio changes when the window moves to a screen of
    // another density.
    return viewport()->devicePixelRatioF();
}

void StepGridView::lineChanged(int shown) {
    shown_ = shown;
    stale_ = true;
    // The grid may have grown to the left or upwards: what was in view
    // stays in view.
    const PixelRect bounds = picture_.bounds();
    // The shift in device pixels: when the left edge goes from 0 to -40 at zoom 2, the old content
    // lies 80 further right, and the bar follows by 80.
    const int moveX = static_cast<int>(std::lround((bounds_.left - bounds.left) * zoom_));
    const int moveY = static_cast<int>(std::lround((bounds_.top - bounds.top) * zoom_));
    bounds_ = bounds;
    // The ranges come before the values, because a bar clamps its value to its range.
    updateScrollBars();
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + moveX);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + moveY);
    // A pan in progress reckons from the scroll values at the press, so they take the same shift;
    // otherwise its next move would undo it.
    scrollOrigin_ += QPoint(moveX, moveY);
    viewport()->update();
}

void StepGridView::setShown(int shown) {
    if (shown == shown_) return;
    // Painting on is exact, since later cells cover earlier ones as in the
    // walk; going back paints the picture afresh.
    if (shown < shown_) stale_ = true;
    // Set before following, which finds the current cell through shown_.
    shown_ = shown;
    followCurrentCell();
    viewport()->update();
}

void StepGridView::followCurrentCell() {
    const TracedLine* traced = picture_.line();
    // At position 0 no cell is shown, so there is none to follow.
    if (!traced || shown_ <= 0 || shown_ > static_cast<int>(traced->trace.cells.size())) return;
    const ImagePoint c = picture_.centre(traced->trace.cells[static_cast<std::size_t>(shown_ - 1)].point);
    const PixelRect bounds = picture_.bounds();
    const double r = ratio();
    const QPoint o = origin();
    // Handles one axis by itself, in device pixels from the viewport's edge, and leaves the bar
    // alone while the cell's square is wholly in view.
    const auto follow = [&](QScrollBar* bar, int centre, int boundsStart, int originAt, double view) {
        const double low = (centre - kHalfSquare - boundsStart) * zoom_ + originAt;
        const double high = (centre + kHalfSquare - boundsStart) * zoom_ + originAt;
        if (low >= 0 && high <= view) return;
        const double room = StepPicture::kPitch * zoom_;
        // A square that does not fit with a pitch of room on both sides is centred; otherwise the
        // move leaves that room at the edge it had crossed. In a view of 500 with a room of 40, a
        // square from 490 to 510 needs 510 + 40 - 500 = 50 and ends up from 440 to 460.
        const double move = high - low + 2 * room > view ? (low + high - view) / 2
                            : low < 0                    ? low - room
                                                         : high + room - view;
        // The bar clamps the value, so at the picture's own edge there may be less room.
        bar->setValue(bar->value() + static_cast<int>(std::lround(move)));
    };
    follow(horizontalScrollBar(), c.x, bounds.left, o.x(), viewport()->width() * r);
    follow(verticalScrollBar(), c.y, bounds.top, o.y(), viewport()->height() * r);
}

// Takes the table's nearest zoom and keeps the middle of the view in place.
void StepGridView::setZoom(double zoom) {
    zoomAround(kZooms[nearestZoom(zoom)],
               QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0));
}

// Moves through the table from the entry nearest the present zoom and stops at either end.
void StepGridView::zoomStep(int steps) {
    const double zoom =
        kZooms[std::clamp(nearestZoom(zoom_) + steps, 0, static_cast<int>(std::size(kZooms)) - 1)];
    // About the current cell while it is in view, so that it stays where it
    // is; about the middle of the view otherwise.
    if (const std::optional<QPoint> current = currentCellInView()) {
        zoomAround(zoom, QPointF(*current));
        // Its square may reach past the edge of the view now.
        followCurrentCell();
    } else {
        setZoom(zoom);
    }
}

std::optional<QPoint> StepGridView::currentCellInView() const {
    return currentCellWithin(viewport()->rect());
}

// Tests the middle of the current cell, not its whole square. The view is a parameter so that
// resizeEvent can ask about the viewport as it was before the resize.
std::optional<QPoint> StepGridView::currentCellWithin(QRect view) const {
    const TracedLine* traced = picture_.line();
    if (!traced || shown_ <= 0 || shown_ > static_cast<int>(traced->trace.cells.size()))
        return std::nullopt;
    const QPoint at = widgetPoint(traced->trace.cells[static_cast<std::size_t>(shown_ - 1)].point);
    if (!view.contains(at)) return std::nullopt;
    return at;
}

void StepGridView::zoomIn() { zoomStep(1); }

void StepGridView::zoomOut() { zoomStep(-1); }

QString StepGridView::zoomText() const {
    // The flag is true when the cells are filled but their numbers find no room at this zoom.
    return toQString(::zoomText(zoom_, filled_ && !fillNumbersShown()));
}

void StepGridView::zoomAround(double zoom, QPointF widget) {
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (zoom == zoom_) return;
    // Has to be read before zoom_ changes, since picturePoint reckons with the old zoom and scroll
    // values.
    const ImagePoint fixed = picturePoint(widget);
    const double r = ratio();
    zoom_ = zoom;
    updateScrollBars();
    const PixelRect bounds = picture_.bounds();
    // Puts the fixed picture pixel back under the same widget point: a pixel 100 from the
    // picture's left edge, at zoom 2 and with the point 50 device pixels into the view, needs a
    // scroll value of 200 - 50 = 150. Near the picture's edges the bar clamps it, and the pixel
    // shifts.
    horizontalScrollBar()->setValue(
        static_cast<int>(std::lround((fixed.x - bounds.left) * zoom_ - widget.x() * r)));
    verticalScrollBar()->setValue(
        static_cast<int>(std::lround((fixed.y - bounds.top) * zoom_ - widget.y() * r)));
    stale_ = true;
    viewport()->update();
    emit zoomChanged();
}

void StepGridView::fitLine() {
    const TracedLine* traced = picture_.line();
    if (!traced) return;
    // Starts from the line's start, so the box is defined even when the trace has no cells. The
    // box spans the centres of the end points and of all traced cells, shown or not.
    ImagePoint low = picture_.centre(traced->line.start);
    ImagePoint high = low;
    const auto include = [&](GridPoint p) {
        const ImagePoint c = picture_.centre(p);
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    };
    include(traced->line.end);
    for (const TraceCell& cell : traced->trace.cells) include(cell.point);
    // Whole cells and a cell's room around them.
    const int width = high.x - low.x + 6 * kHalfSquare;
    const int height = high.y - low.y + 6 * kHalfSquare;
    const double r = ratio();
    // The six half squares keep both sizes above 0 even for a line of a single point, so the
    // divisions hold.
    const double fit = std::min(viewport()->width() * r / width, viewport()->height() * r / height);
    // The largest zoom at or below the fit.
    zoom_ = kZooms[0];
    // Relies on the table ascending, so that a later entry that fits replaces a smaller one. When
    // none fits, the first one stays.
    for (const double zoom : kZooms)
        if (zoom <= fit) zoom_ = zoom;
    updateScrollBars();
    const PixelRect bounds = picture_.bounds();
    // The middle of the box, measured from the picture's corner as the scroll values are.
    const double cx = (low.x + high.x) / 2.0 - bounds.left;
    const double cy = (low.y + high.y) / 2.0 - bounds.top;
    horizontalScrollBar()->setValue(static_cast<int>(cx * zoom_ - viewport()->width() * r / 2));
    verticalScrollBar()->setValue(static_cast<int>(cy * zoom_ - viewport()->height() * r / 2));
    stale_ = true;
    viewport()->update();
    emit zoomChanged();
}

void StepGridView::setFilled(bool filled) {
    if (filled == filled_) return;
    filled_ = filled;
    // Filled cells carry numbers of their own: the picture is painted
    // without its numbers, so none shows beside a filled square.
    picture_.setNumbersDrawn(!filled);
    stale_ = true;
    viewport()->update();
    // zoomText depends on the fill as well as on the zoom, so its readers have to ask again.
    emit zoomChanged();
}

bool StepGridView::fillNumbersShown() const {
    return fillNumberSize() > 0;
}

int StepGridView::fillNumberSize() const {
    const TracedLine* traced = picture_.line();
    if (!traced) return 0;
    const WalkTrace& trace = traced->trace;
    const int shown = std::min<int>(shown_, static_cast<int>(trace.cells.size()));
    // One size serves all the numbers, so the longest among the shown cells decides. As the walk
    // goes from number 9 to 10, the size may drop.
    qsizetype widest = 1;
    for (int i = 0; i < shown; ++i)
        widest = std::max(widest, QString::number(trace.cells[static_cast<std::size_t>(i)].number).size());
    QFont font = fillFont();
    // The :: reaches the free function that the method of the same name hides. That one chooses
    // the size; the lambda merely answers how large a text comes out, setting the one font to each
    // size it is asked about.
    return ::fillNumberSize(static_cast<int>(widest), zoom_, [&font](int size, std::u32string_view text) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        return TextBox{static_cast<double>(metrics.boundingRect(toQString(std::u32string(text))).width()),
                       static_cast<double>(metrics.height())};
    });
}

void StepGridView::setOverlay(GridOverlay overlay) {
    overlay_ = std::move(overlay);
    // The overlay is painted over the bitmap and not into it, so the bitmap stays valid and stale_
    // is left alone.
    viewport()->update();
}

void StepGridView::updateScrollBars() {
    // Scroll values are device pixels, so every scroll position keeps the
    // picture's pixels on whole device pixels.
    const PixelRect bounds = picture_.bounds();
    const double r = ratio();
    const int width = static_cast<int>(std::ceil((bounds.right - bounds.left) * zoom_));
    const int height = static_cast<int>(std::ceil((bounds.bottom - bounds.top) * zoom_));
    const int viewWidth = static_cast<int>(viewport()->width() * r);
    const int viewHeight = static_cast<int>(viewport()->height() * r);
    // A picture smaller than the view gets the range 0 to 0, and origin() centres it instead.
    horizontalScrollBar()->setRange(0, std::max(0, width - viewWidth));
    horizontalScrollBar()->setPageStep(viewWidth);
    // At least 1, as half a square at a small zoom can come to less than a pixel and the arrows
    // would then do nothing.
    horizontalScrollBar()->setSingleStep(std::max(1, static_cast<int>(kHalfSquare * zoom_)));
    verticalScrollBar()->setRange(0, std::max(0, height - viewHeight));
    verticalScrollBar()->setPageStep(viewHeight);
    verticalScrollBar()->setSingleStep(std::max(1, static_cast<int>(kHalfSquare * zoom_)));
}

// The picture's corner in device pixels from the viewport's: positive when there is room to spare,
// else minus the scroll value. In a view 800 wide, a picture of 600 starts at 100, and one of 1000
// scrolled by 150 starts at -150.
QPoint StepGridView::origin() const {
    const double r = ratio();
    const PixelRect bounds = picture_.bounds();
    const int spareX = static_cast<int>(viewport()->width() * r -
                                        std::ceil((bounds.right - bounds.left) * zoom_));
    const int spareY = static_cast<int>(viewport()->height() * r -
                                        std::ceil((bounds.bottom - bounds.top) * zoom_));
    return {std::max(0, spareX / 2) - horizontalScrollBar()->value(),
            std::max(0, spareY / 2) - verticalScrollBar()->value()};
}

// Floor rather than truncation, so that a point just left of the picture gives the pixel before
// its edge and not the first one inside. With ratio 2, zoom 4 and an origin of 10, widget x 25 is
// device pixel 50, and (50 - 10) / 4 gives pixel 10.
ImagePoint StepGridView::picturePoint(QPointF widget) const {
    const double r = ratio();
    const PixelRect bounds = picture_.bounds();
    const QPoint o = origin();
    return {bounds.left + static_cast<int>(std::floor((widget.x() * r - o.x()) / zoom_)),
            bounds.top + static_cast<int>(std::floor((widget.y() * r - o.y()) / zoom_))};
}

// Goes the opposite way to picturePoint, from a cell's centre to whole widget pixels.
QPoint StepGridView::widgetPoint(GridPoint p) const {
    const double r = ratio();
    const PixelRect bounds = picture_.bounds();
    const ImagePoint c = picture_.centre(p);
    const QPoint o = origin();
    // The middle of the centre pixel.
    return QPoint(static_cast<int>(((c.x - bounds.left + 0.5) * zoom_ + o.x()) / r),
                  static_cast<int>(((c.y - bounds.top + 0.5) * zoom_ + o.y()) / r));
}

int StepGridView::sampleStep() const {
    // A zoom of 0.25 gives 4, one device pixel for 4 x 4 picture pixels; rounding removes the
    // small error of a reciprocal.
    return zoom_ < 1 ? static_cast<int>(std::lround(1 / zoom_)) : 1;
}

PixelRect StepGridView::visibleRegion() const {
    const double r = ratio();
    const PixelRect bounds = picture_.bounds();
    const QPoint o = origin();
    const int viewWidth = static_cast<int>(std::ceil(viewport()->width() * r));
    const int viewHeight = static_cast<int>(std::ceil(viewport()->height() * r));
    int left, top, width, height;
    // A positive origin means room to spare, and the region then starts at the picture's corner; a
    // negative one says how far the view has scrolled. Scrolled by 30 at a step of 4, the region
    // starts 120 picture pixels in.
    if (const int step = sampleStep(); step > 1) {
        // Zoomed out, a device pixel shows a block of step x step picture
        // pixels, the blocks counted from the picture's corner.
        left = bounds.left + step * std::max(0, -o.x());
        top = bounds.top + step * std::max(0, -o.y());
        width = step * (viewWidth + 1);
        height = step * (viewHeight + 1);
    } else {
        left = bounds.left + static_cast<int>(std::floor(std::max(0, -o.x()) / zoom_));
        top = bounds.top + static_cast<int>(std::floor(std::max(0, -o.y()) / zoom_));
        // The start is rounded down, so part of the first pixel may lie outside the view; the 2
        // more make up for that at the far edge.
        width = static_cast<int>(std::ceil(viewWidth / zoom_)) + 2;
        height = static_cast<int>(std::ceil(viewHeight / zoom_)) + 2;
    }
    // Zoomed out, the view may reach far beyond the picture.
    return {left, top, std::min(left + width, bounds.right), std::min(top + height, bounds.bottom)};
}

void StepGridView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A current cell that was in view stays in view, as when the overlay's
    // figures above the grid take some of its height.
    const QRect before(QPoint(0, 0), viewport()->size() + (event->oldSize() - event->size()));
    // A widget without an earlier size has an invalid oldSize, and then there is no earlier view
    // to keep.
    const bool wasInView = event->oldSize().isValid() && currentCellWithin(before).has_value();
    // Following sets scroll values, so the ranges for the new size have to be in place first.
    updateScrollBars();
    if (wasInView) followCurrentCell();
    stale_ = true;
}

// Called when a bar's value changes. The view then shows another region, for which the bitmap has
// to be rendered again.
void StepGridView::scrollContentsBy(int, int) {
    stale_ = true;
    viewport()->update();
}

void StepGridView::paintEvent(QPaintEvent*) {
    if (!picture_.line()) return;
    const PixelRect region = visibleRegion();
    const int step = sampleStep();
    // The bitmap is used again while region and step stay the same, and advance then brings it up
    // to the current cell. This is why setShown marks a step back as stale.
    if (stale_ || !(picture_.region() == region) || picture_.sampling().step != step) {
        // Zoomed out, the picture is painted at the view's own resolution,
        // a device pixel for each block it shows.
        picture_.render(region, shown_, step);
        stale_ = false;
    } else {
        picture_.advance(shown_);
    }

    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().window());
    // Device pixels from here on: whole pixels per picture pixel.
    const double r = ratio();
    painter.scale(1 / r, 1 / r);
    const PixelRect bounds = picture_.bounds();
    const QPoint o = origin();
    // Each bitmap pixel on a whole number of device pixels: zoomed out, one.
    const double scale = step > 1 ? 1.0 : zoom_;
    // Puts the region's corner where the view shows it. At a step of 4, with a region starting 120
    // in and an origin of -30, this is 120 / 4 - 30 = 0, the viewport's edge. The division leaves
    // no remainder, as the region starts a whole number of blocks in.
    painter.translate((region.left - bounds.left) / step * scale + o.x(),
                      (region.top - bounds.top) / step * scale + o.y());
    painter.scale(scale, scale);
    painter.drawImage(QPoint(0, 0), bitmapView(*picture_.bitmap()));
    // Kept for paintRing, which draws in bitmap pixels after the painter has gone on to picture
    // pixels.
    bitmapTransform_ = painter.transform();
    // Picture pixels from here on.
    painter.scale(1.0 / step, 1.0 / step);
    painter.translate(-region.left, -region.top);
    // The fill goes beneath the marks and the overlay, which it would otherwise cover.
    if (filled_) paintFill(painter, region);
    paintMarks(painter);
    if (!overlay_.empty()) paintOverlay(painter, region);
    // Numbers last, so that no mark or ring hides them.
    if (filled_) paintFillNumbers(painter, region);
}

void StepGridView::paintOverlay(QPainter& painter, PixelRect region) const {
    // Grid coordinates to picture pixels: the middle of a centre's pixel.
    const ImagePoint origin = picture_.centre({0, 0});
    const auto at = [origin](BandCorner c) {
        // Grid y grows upwards and picture y downwards, hence the minus: the corner (1, 1) lies a
        // pitch to the right of and a pitch above the middle of the cell (0, 0).
        return QPointF(origin.x + 0.5 + c.x * StepPicture::kPitch,
                       origin.y + 0.5 - c.y * StepPicture::kPitch);
    };
    if (!overlay_.outline.empty()) {
        QPolygonF outline;
        for (const BandCorner& corner : overlay_.outline) outline << at(corner);
        painter.setPen(QPen(toQColor(kBandOutlineColour), kOverlayPenWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(outline);
    }
    if (overlay_.idealLine) {
        painter.setPen(QPen(toQColor(kIdealLineColour), kOverlayPenWidth));
        painter.drawLine(at(overlay_.idealLine->from), at(overlay_.idealLine->to));
    }
    for (const GridOverlay::Mark& mark : overlay_.marks) {
        // Marks whose reach ends outside the region are passed over, which spares the work on
        // cells out of view.
        const ImagePoint c = picture_.centre(mark.cell);
        if (c.x + kRingReach < region.left || c.x - kRingReach >= region.right ||
            c.y + kRingReach < region.top || c.y - kRingReach >= region.bottom)
            continue;
        const QColor colour = toQColor(mark.colour);
        if (!mark.painted) {
            painter.fillRect(toQRect(markSquare(c.x, c.y, kMarkReach)), colour);
            continue;
        }
        // Filled cells get their numbers written over the rings.
        paintRing(painter, markSquare(c.x, c.y, kRingReach),
                  markSquare(c.x, c.y, kRingReach - kRingWidth), colour,
                  filled_ ? MarkCover::everything : MarkCover::clearOfInk);
    }
}

// Collects the ring in a transparent image the size of its box, setting just the pixels that
// forRingPixels reports for the chosen cover. It reads the bitmap for that, so the picture must
// have been rendered before.
void StepGridView::paintRing(QPainter& painter, PixelRect outer,
                             PixelRect inner, const QColor& colour, MarkCover cover) const {
    const Bitmap& picture = *picture_.bitmap();
    const PictureSampling sampling = picture_.sampling();
    const std::optional<PixelRect> box = markBox(picture, sampling, outer);
    if (!box) return;
    QImage image(box->right - box->left, box->bottom - box->top, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // u and v are bitmap pixels; the image starts at the box's corner, so that is taken off.
    forRingPixels(picture, sampling, outer, inner, cover, [&](int u, int v) {
        image.setPixel(u - box->left, v - box->top, colour.rgba());
    });
    // On the bitmap's own pixels, which lie on whole device pixels.
    painter.save();
    // Replaces the painter's transform instead of adding to it; save and restore bring the picture
    // pixels back for the caller.
    painter.setTransform(bitmapTransform_);
    painter.drawImage(QPoint(box->left, box->top), image);
    painter.restore();
}

QFont StepGridView::fillFont() {
    // The length is passed along because a string_view need not end in a zero.
    QFont font(QString::fromLatin1(kFillNumberFace.data(), static_cast<qsizetype>(kFillNumberFace.size())));
    font.setBold(true);
    return font;
}

// Calls paint for the shown cells whose squares reach into the region, in painting order, so that
// a later cell covers an earlier one it overlaps. The squares and their numbers both go through
// here and so agree on the cells. The picture must have a line, which paintEvent tests first.
template <typename Paint>
void StepGridView::forShownSquares(PixelRect region, Paint paint) const {
    const WalkTrace& trace = picture_.line()->trace;
    const int shown = std::min<int>(shown_, static_cast<int>(trace.cells.size()));
    for (int i = 0; i < shown; ++i) {
        const TraceCell& cell = trace.cells[static_cast<std::size_t>(i)];
        const ImagePoint c = picture_.centre(cell.point);
        const QRect square(c.x - kHalfSquare, c.y - kHalfSquare, 2 * kHalfSquare, 2 * kHalfSquare);
        if (square.right() < region.left || square.left() > region.right ||
            square.bottom() < region.top || square.top() > region.bottom)
            continue;
        paint(cell, square);
    }
}

void StepGridView::paintFill(QPainter& painter, PixelRect region) const {
    forShownSquares(region, [&painter](const TraceCell& cell, const QRect& square) {
        painter.fillRect(square, toQColor(cell.colour));
    });
}

void StepGridView::paintFillNumbers(QPainter& painter, PixelRect region) const {
    // Numbers grow with the zoom and are written in device pixels, so they
    // stay crisp; each fits inside its square or none is written.
    const int size = fillNumberSize();
    if (size == 0) return;
    QFont font = fillFont();
    font.setPixelSize(size);
    const double r = ratio();
    // The painter's transform leads from picture pixels to widget pixels, and the factor r goes on
    // to device pixels; in a Qt product the left transform applies first.
    const QTransform toDevice = painter.transform() * QTransform::fromScale(r, r);
    painter.save();
    // One unit is now one device pixel, the unit in which the font's size was chosen.
    painter.setTransform(QTransform::fromScale(1 / r, 1 / r));
    painter.setFont(font);
    forShownSquares(region, [&](const TraceCell& cell, const QRect& square) {
        painter.setPen(toQColor(fillNumberColour(cell.colour)));
        painter.drawText(toDevice.mapRect(QRectF(square)), Qt::AlignCenter, QString::number(cell.number));
    });
    painter.restore();
}

void StepGridView::paintMarks(QPainter& painter) const {
    const TracedLine& traced = *picture_.line();
    const WalkTrace& trace = traced.trace;
    // With no cell shown there is no current one, and the index below would be out of range.
    if (shown_ <= 0 || shown_ > static_cast<int>(trace.cells.size())) return;
    const TraceCell& current = trace.cells[static_cast<std::size_t>(shown_ - 1)];
    const TraceRun& run = trace.runs[static_cast<std::size_t>(current.run)];
    // The thin line's one run is the whole line: its current column is the
    // current cell alone.
    const int runStart = methodDescription(traced.method).thick ? run.firstCell : shown_;
    QColor runTint = toQColor(kRunTint);
    runTint.setAlpha(kRunTintAlpha);
    // Takes in the current cell: with a run that starts at cell 12 and shown_ at 15, cells 12, 13
    // and 14 are tinted. For the thin line runStart equals shown_, so nothing is.
    for (int i = runStart; i < shown_; ++i) {
        const ImagePoint c = picture_.centre(trace.cells[static_cast<std::size_t>(i)].point);
        painter.fillRect(QRect(c.x - kHalfSquare, c.y - kHalfSquare, 2 * kHalfSquare,
                               2 * kHalfSquare),
                         runTint);
    }
    const ImagePoint c = picture_.centre(current.point);
    // A frame three pixels wide just outside the square, which stays as the
    // grid painters painted it: two of yellow inside one of black, leaving
    // the ink of a wide number that runs out of the square.
    const PixelRect square{c.x - kHalfSquare, c.y - kHalfSquare, c.x + kHalfSquare, c.y + kHalfSquare};
    // from and to count pixels outwards from the square, so 0 to 2 is the band that touches it and
    // 2 to 3 the one around that.
    const auto frame = [&](int from, int to, Colour colour) {
        paintRing(painter, grown(square, to), grown(square, from), toQColor(colour),
                  MarkCover::white);
    };
    frame(0, 2, kCurrentFrameInner);
    frame(2, 3, kCurrentFrameOuter);
}

void StepGridView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // Qt counts the turn in eighths of a degree, and a usual wheel notch is 15 degrees, hence 120;
    // a delta of -240 goes two zooms down.
    const int steps = event->angleDelta().y() / 120;
    const int at = std::clamp(nearestZoom(zoom_) + steps, 0, static_cast<int>(std::size(kZooms)) - 1);
    if (steps != 0) {
        // About the pointer; a current cell that was in view stays in view.
        const bool currentInView = currentCellInView().has_value();
        zoomAround(kZooms[at], event->position());
        if (currentInView) followCurrentCell();
    }
    // Accepted even when the zoom stays, so that the turn does not go on to a parent widget and
    // scroll that.
    event->accept();
}

void StepGridView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !picture_.line()) return;
    const GridPoint p = picture_.gridPointAt(picturePoint(event->position()));
    const ImagePoint at = picturePoint(event->position());
    const ImagePoint c = picture_.centre(p);
    // gridPointAt names a grid point for places between the squares too, so the press also has to
    // lie within half a square of its centre to take hold of an end point. Elsewhere it starts a
    // pan.
    const bool onCell = std::abs(at.x - c.x) <= kHalfSquare && std::abs(at.y - c.y) <= kHalfSquare;
    const ThickLine& line = picture_.line()->line;
    // The end point wins where both lie on one grid point: the start can be
    // dragged away from there after it.
    if (onCell && p == line.end)
        drag_ = Drag::end;
    else if (onCell && p == line.start)
        drag_ = Drag::start;
    else
        drag_ = Drag::pan;
    dragOrigin_ = event->position().toPoint();
    scrollOrigin_ = {horizontalScrollBar()->value(), verticalScrollBar()->value()};
    // The grid point of the press counts as already reported, so a click without movement sends no
    // move signal.
    dragPoint_ = p;
    viewport()->setCursor(drag_ == Drag::pan ? Qt::ClosedHandCursor : Qt::SizeAllCursor);
}

void StepGridView::mouseMoveEvent(QMouseEvent* event) {
    if (drag_ == Drag::none) return;
    if (drag_ == Drag::pan) {
        const QPoint moved = event->position().toPoint() - dragOrigin_;
        const double r = ratio();
        // Reckoned from the press and not from the last move, so rounding errors do not add up.
        // The distance is in widget pixels and the bars count device pixels, hence r; the minus
        // lets the picture follow the pointer.
        horizontalScrollBar()->setValue(scrollOrigin_.x() - static_cast<int>(moved.x() * r));
        verticalScrollBar()->setValue(scrollOrigin_.y() - static_cast<int>(moved.y() * r));
        return;
    }
    const GridPoint p = picture_.gridPointAt(picturePoint(event->position()));
    // Moves within one grid point are dropped, so the signals come once for each change of point.
    if (dragPoint_ && *dragPoint_ == p) return;
    dragPoint_ = p;
    if (drag_ == Drag::start)
        emit startMoved(p);
    else
        emit endMoved(p);
}

void StepGridView::mouseReleaseEvent(QMouseEvent*) {
    // Asked first, before the lines below clear the drag.
    const bool point = draggingPoint();
    drag_ = Drag::none;
    dragPoint_.reset();
    viewport()->unsetCursor();
    // Sent last, so that a slot finds the view with the drag already over. A pan ends without a
    // signal.
    if (point) emit pointDragEnded();
}
