#include "stepwin/steppicture.h"

#include <algorithm>
#include <cmath>

#include "grid/drawgrid.h"
#include "grid/gridpainters.h"
#include "grid/gridtoscreen.h"
#include "platform/textconv.h"
#include "trace/tracereplay.h"

namespace {

// The main window's grid, which the picture always holds.
constexpr int kMainColumns = 24;
constexpr int kMainRows = 14;
// Free grid points around the drawing, to drag an end point into.
constexpr int kMargin = 2;
// The cell's square reaches 10 pixels beyond its centre; a margin of 12
// leaves its outline inside the picture.
constexpr int kCellReach = 12;

std::int16_t clamp16(int value) {
    return static_cast<std::int16_t>(std::clamp(value, -32768, 32767));
}

}  // namespace

void StepPicture::setLine(const TracedLine& traced) {
    traced_ = &traced;
    int lowX = std::min<int>(traced.line.start.x, traced.line.end.x);
    int lowY = std::min<int>(traced.line.start.y, traced.line.end.y);
    int highX = std::max<int>(traced.line.start.x, traced.line.end.x);
    int highY = std::max<int>(traced.line.start.y, traced.line.end.y);
    for (const TraceCell& cell : traced.trace.cells) {
        lowX = std::min<int>(lowX, cell.point.x);
        lowY = std::min<int>(lowY, cell.point.y);
        highX = std::max<int>(highX, cell.point.x);
        highY = std::max<int>(highY, cell.point.y);
    }
    lowest_ = {clamp16(std::min(0, lowX < 0 ? lowX - kMargin : 0)),
               clamp16(std::min(0, lowY < 0 ? lowY - kMargin : 0))};
    highest_ = {clamp16(std::max(kMainColumns, highX + kMargin)),
                clamp16(std::max(kMainRows, highY + kMargin))};

    state_ = {};
    state_.pixsize = kPitch;
    state_.xmax = highest_.x;
    state_.ymax = highest_.y;
    height_ = kPitch * state_.ymax + 11;
    const int width = kPitch * state_.xmax + 11;
    const ImagePoint low = centre(lowest_);
    bounds_ = {std::min(0, low.x - kCellReach), 0, width, std::max(height_, low.y + kCellReach)};
    target_.reset();
    surface_.reset();
    offset_.reset();
    shown_ = 0;
}

ImagePoint StepPicture::centre(GridPoint p) const {
    return {p.x * kPitch + 10, height_ - p.y * kPitch - 10};
}

GridPoint StepPicture::gridPointAt(ImagePoint p) const {
    // The nearest centre: centres lie kPitch apart from (10, H - 10).
    const int gx = static_cast<int>(std::lround((p.x - 10) / double{kPitch}));
    const int gy = static_cast<int>(std::lround((height_ - 10 - p.y) / double{kPitch}));
    return {clamp16(std::clamp(gx, int{lowest_.x}, int{highest_.x})),
            clamp16(std::clamp(gy, int{lowest_.y}, int{highest_.y}))};
}

void StepPicture::render(PixelRect region, int shown) {
    target_ = std::make_unique<BitmapDevice>(std::max(1, region.right - region.left),
                                             std::max(1, region.bottom - region.top), text_);
    begin(*target_, region, shown);
}

void StepPicture::renderTo(CanvasDevice& device, PixelRect region, int shown) {
    target_.reset();
    begin(device, region, shown);
}

void StepPicture::begin(CanvasDevice& device, PixelRect region, int shown) {
    region_ = region;
    offset_ = std::make_unique<OffsetDevice>(device, ImagePoint{region.left, region.top});
    // The surface's own bitmap of one pixel takes nothing; its size is the
    // grid's, which the mapping and the grid's frame read.
    surface_ = std::make_unique<ImageSurface>(1, 1, text_);
    surface_->canvas();
    surface_->setWidth(kPitch * state_.xmax + 11);
    surface_->setHeight(height_);
    surface_->mirrorTo(*offset_);

    const GridView view{state_, *surface_};
    DrawGrid(view);
    drawBelowZero();
    shown_ = -1;
    advance(shown);
}

void StepPicture::advance(int to) {
    if (!traced_ || !surface_) return;
    const int cellCount = static_cast<int>(traced_->trace.cells.size());
    to = std::clamp(to, std::max(shown_, 0), cellCount);
    GridPainters painters(GridView{state_, *surface_});
    replayCells(traced_->trace, painters, shown_, to);
    shown_ = to;
}

void StepPicture::drawBelowZero() {
    const GridView view{state_, *surface_};
    Canvas& canvas = surface_->canvas();
    const auto dot = [&](int i, int j) {
        const ImagePoint p = centre({static_cast<std::int16_t>(i), static_cast<std::int16_t>(j)});
        canvas.setPixel(p.x, p.y, clBlack);
    };
    // The same order as the grid of rows and columns from 0: numbers of the
    // columns, their dots, then the numbers of the rows.
    for (int i = lowest_.x; i < 0; ++i) {
        DrawLabel(view, static_cast<std::int16_t>(i), 0, integerToText(i));
        for (int j = lowest_.y; j <= highest_.y; ++j) dot(i, j);
    }
    for (int i = 0; i <= highest_.x; ++i)
        for (int j = lowest_.y; j < 0; ++j) dot(i, j);
    for (int j = lowest_.y; j < 0; ++j) DrawLabel(view, 0, static_cast<std::int16_t>(j), integerToText(j));
}
