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
// Beyond this many grid points the grid's dots are drawn only where they
// are in view.
constexpr long long kMaxGridPoints = 1 << 21;
// The memory the checkpoints of a rendered bitmap may take, and how many
// are kept below the cells shown at a rendering: a step back that scrolls
// the view paints the new region afresh, with a copy of the bitmap for each
// checkpoint on the way, so few are kept, and close together: one every
// 1/256 of the cells and at least 16 apart.
constexpr long long kCheckpointBytes = 48LL << 20;
constexpr long long kKeptCheckpoints = 4;
constexpr long long kCheckpointIntervals = 256;
constexpr long long kMinCheckpointEvery = 16;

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
    if (target_) spare_ = std::move(target_);
    painting_ = false;
    shown_ = 0;
}

void StepPicture::setNumbersDrawn(bool drawn) {
    if (drawn == numbersDrawn_) return;
    numbersDrawn_ = drawn;
    // The bitmap and every checkpoint hold the numbers as they were.
    if (target_) spare_ = std::move(target_);
    painting_ = false;
    kept_ = 0;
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

void StepPicture::render(PixelRect region, int shown, int step) {
    const auto after = std::upper_bound(
        checkpoints_.begin(), checkpoints_.begin() + static_cast<std::ptrdiff_t>(kept_), std::max(shown, 0),
        [](int count, const Checkpoint& checkpoint) { return count < checkpoint.shown; });
    const bool sameBitmap = target_ && region == region_ && step == step_;
    if (sameBitmap && keepCheckpoints_ && after != checkpoints_.begin()) {
        const Checkpoint& nearest = *std::prev(after);
        // Painting on from the picture as it stands is as good when that
        // lies between the checkpoint and shown.
        if (shown < shown_ || nearest.shown > shown_) {
            // The bitmap and the checkpoint differ only where the cells
            // between them reach.
            const PixelRect differs =
                reached(std::min(nearest.shown, shown_), std::max(nearest.shown, shown_));
            target_->copyFrom(nearest.picture, sampling().bitmapRect(differs));
            surface_->canvas() = nearest.canvas;
            state_ = nearest.state;
            shown_ = nearest.shown;
        }
        advance(shown);
        return;
    }
    // Checkpoints cost a copy of the bitmap each, so they are kept from the
    // first step back on, not for a picture that is only painted on; a step
    // back that scrolls the view keeps them for the new region at once.
    keepCheckpoints_ = shown < shown_;
    // A drag paints a region of about the same size again and again: the
    // bitmap keeps its memory, which a fresh one would fault in page by page.
    const int width = std::max(1, region.right - region.left);
    const int height = std::max(1, region.bottom - region.top);
    if (!target_) target_ = std::move(spare_);
    if (target_)
        target_->reset(width, height, step);
    else
        target_ = std::make_unique<SampledDevice>(width, height, step, text_);
    step_ = step;
    // The last kKeptCheckpoints checkpoints at or below shown, or as many of
    // them as fit in kCheckpointBytes.
    const Bitmap& bitmap = target_->bitmap();
    const long long bytes = 4LL * bitmap.width() * bitmap.height();
    const long long count = std::clamp<long long>(kCheckpointBytes / std::max(bytes, 1LL), 1, kKeptCheckpoints);
    const long long cells = traced_ ? static_cast<long long>(traced_->trace.cells.size()) : 0;
    checkpointEvery_ = static_cast<int>(
        std::max<long long>(kMinCheckpointEvery, (cells + kCheckpointIntervals - 1) / kCheckpointIntervals));
    checkpointsFrom_ = static_cast<int>(std::max<long long>(-1, shown - count * checkpointEvery_ + 1));
    // The checkpoints' memory serves bitmaps of its own size only, so that
    // it stays within kCheckpointBytes.
    kept_ = 0;
    if (!checkpoints_.empty() && !(checkpoints_.front().picture.bitmap().width() == bitmap.width() &&
                                   checkpoints_.front().picture.bitmap().height() == bitmap.height()))
        checkpoints_.clear();
    begin(*target_, region, shown);
}

void StepPicture::renderTo(PaintingDevice& device, PixelRect region, int shown) {
    if (target_) spare_ = std::move(target_);
    step_ = 1;
    keepCheckpoints_ = false;
    kept_ = 0;
    begin(device, region, shown);
}

void StepPicture::keepCheckpoint() {
    if (!keepCheckpoints_ || shown_ < checkpointsFrom_ || (kept_ > 0 && checkpoints_[kept_ - 1].shown >= shown_))
        return;
    // Into the memory of a checkpoint no longer valid where there is one:
    // fresh memory is faulted in page by page.
    if (kept_ < checkpoints_.size()) {
        Checkpoint& checkpoint = checkpoints_[kept_];
        checkpoint.shown = shown_;
        checkpoint.picture = *target_;
        checkpoint.canvas = surface_->canvas();
        checkpoint.state = state_;
    } else {
        checkpoints_.push_back({shown_, *target_, surface_->canvas(), state_});
    }
    ++kept_;
}

void StepPicture::begin(PaintingDevice& device, PixelRect region, int shown) {
    region_ = region;
    painting_ = true;
    offset_ = std::make_unique<OffsetDevice>(device, ImagePoint{region.left, region.top});
    const GridKey key{region, step_, lowest_, highest_};
    const bool toBitmap = target_ && &device == target_.get();
    const auto kept = std::find_if(grids_.begin(), grids_.end(), [&](const GridBase& grid) { return grid.key == key; });
    if (toBitmap && kept != grids_.end()) {
        // The grid as a rendering of the same grid painted it, on the surface
        // whose canvas it kept.
        *target_ = kept->picture;
        surface_ = kept->surface;
        surface_->mirrorTo(*offset_);
        surface_->canvas() = kept->canvas;
        state_.seqno = 0;
        std::rotate(grids_.begin(), kept, kept + 1);
    } else {
        paintGrid(region);
        // Kept when it went to the bitmap, for the next renderings of the
        // same grid: a drag renders one of two grids at every move, as the
        // end point moves the grid's edge to and fro.
        if (toBitmap) {
            if (grids_.size() == kKeptGrids) grids_.pop_back();
            grids_.insert(grids_.begin(), GridBase{key, *target_, surface_, surface_->canvas()});
        }
    }
    offset_->setTextDrawn(numbersDrawn_);
    shown_ = -1;
    keepCheckpoint();
    advance(shown);
}

void StepPicture::paintGrid(PixelRect region) {
    // The surface's own bitmap of one pixel takes nothing; its size is the
    // grid's, which the mapping and the grid's frame read.
    surface_ = std::make_shared<ImageSurface>(1, 1, text_);
    surface_->canvas();
    surface_->setWidth(kPitch * state_.xmax + 11);
    surface_->setHeight(height_);
    surface_->mirrorTo(*offset_);

    const GridView view{state_, *surface_};
    const long long columns = highest_.x - lowest_.x + 1;
    const long long rows = highest_.y - lowest_.y + 1;
    const bool grown = lowest_.x < 0 || lowest_.y < 0;
    if (!grown && columns * rows <= kMaxGridPoints) {
        DrawGrid(view);
        drawGridPoints(lowest_, highest_, true);
    } else {
        // A grid grown to the left or downwards is framed as a whole, with
        // its numbers along its lowest row and column, outside the drawing;
        // a grid this large (cells that wrapped around the 16-bit range)
        // gets its dots and numbers in view only. The grid of no columns
        // chooses the font and restarts the numbering; the whole frame then
        // wipes its frame.
        const DrawState whole = state_;
        state_.xmax = -1;
        state_.ymax = -1;
        DrawGrid(view);
        state_.xmax = whole.xmax;
        state_.ymax = whole.ymax;
        surface_->canvas().rectangle(bounds_.left, bounds_.top, bounds_.right - 1, bounds_.bottom - 1);
        GridPoint low = lowest_;
        GridPoint high = highest_;
        if (columns * rows > kMaxGridPoints) {
            low = gridPointAt({region.left - kCellReach, region.bottom + kCellReach});
            high = gridPointAt({region.right + kCellReach, region.top - kCellReach});
        }
        drawGridPoints(low, high, false);
    }
}

PixelRect StepPicture::advance(int to) {
    if (!traced_ || !painting_) return {};
    const WalkTrace& trace = traced_->trace;
    const int cellCount = static_cast<int>(trace.cells.size());
    to = std::clamp(to, std::max(shown_, 0), cellCount);
    GridPainters painters(GridView{state_, *surface_});
    const int first = shown_;
    // A bitmap is painted in stretches that end at the checkpoints on the
    // way.
    const int every = target_ ? checkpointEvery_ : cellCount + 1;
    for (int from = first; from < to;) {
        const int next = std::min(to, (std::max(from, 0) / every + 1) * every);
        replayCells(trace, painters, from, next);
        from = next;
        if (from % every == 0) {
            shown_ = from;
            keepCheckpoint();
        }
    }

    const PixelRect changed = reached(first, to);
    shown_ = to;
    if (changed.empty()) return {};
    return sampling().bitmapRect(changed);
}

PixelRect StepPicture::reached(int first, int to) const {
    // The squares and numbers of the cells from first on, and the lines and
    // links that lead to them from the cells and run starts before.
    const WalkTrace& trace = traced_->trace;
    const int cellCount = static_cast<int>(trace.cells.size());
    PixelRect changed{region_.right, region_.bottom, region_.left, region_.top};
    const auto include = [&](GridPoint p, int right) {
        const ImagePoint c = centre(p);
        changed.left = std::min(changed.left, c.x - kCellReach);
        changed.top = std::min(changed.top, c.y - kCellReach);
        changed.right = std::max(changed.right, c.x + right);
        changed.bottom = std::max(changed.bottom, c.y + kCellReach);
    };
    // A number's box may reach past the square's right side.
    constexpr int kNumberReach = 80;
    for (int i = std::max(first, 0); i < to; ++i) {
        const TraceCell& cell = trace.cells[static_cast<std::size_t>(i)];
        include(cell.point, kNumberReach);
        int firstRun = 0;
        if (i > 0) {
            const TraceCell& before = trace.cells[static_cast<std::size_t>(i - 1)];
            include(before.point, kCellReach);
            firstRun = before.run;
        }
        for (int r = firstRun; r <= cell.run; ++r)
            include(trace.runs[static_cast<std::size_t>(r)].start, kCellReach);
    }
    // Empty runs at the end bring their links with the last cell.
    if (to == cellCount && first < to)
        for (const TraceRun& run : trace.runs) include(run.start, kCellReach);
    return changed;
}

void StepPicture::drawGridPoints(GridPoint low, GridPoint high, bool besideMainGrid) {
    const GridView view{state_, *surface_};
    Canvas& canvas = surface_->canvas();
    const auto onMainGrid = [besideMainGrid](int i, int j) { return besideMainGrid && i >= 0 && j >= 0; };
    // Beside the main grid the numbers go as the main grid's do: a column's
    // before its dots. Elsewhere they go on the grid's lowest row and column
    // after the dots, whose dots they cover.
    const int labelRow = lowest_.y;
    const int labelColumn = lowest_.x;
    const auto columnLabel = [&](int i) {
        if (low.y <= labelRow && labelRow <= high.y && !onMainGrid(i, labelRow))
            DrawLabel(view, static_cast<std::int16_t>(i), static_cast<std::int16_t>(labelRow),
                      integerToText(i));
    };
    for (int i = low.x; i <= high.x; ++i) {
        const auto column = static_cast<std::int16_t>(i);
        if (besideMainGrid) columnLabel(i);
        for (int j = low.y; j <= high.y; ++j) {
            if (onMainGrid(i, j)) continue;
            const ImagePoint p = centre({column, static_cast<std::int16_t>(j)});
            canvas.setPixel(p.x, p.y, clBlack);
        }
    }
    if (!besideMainGrid)
        for (int i = low.x; i <= high.x; ++i) columnLabel(i);
    if (low.x > labelColumn || high.x < labelColumn) return;
    for (int j = low.y; j <= high.y; ++j)
        if (!onMainGrid(labelColumn, j))
            DrawLabel(view, static_cast<std::int16_t>(labelColumn), static_cast<std::int16_t>(j),
                      integerToText(j));
}
