#include "web/steppage.h"

#include <algorithm>

#include "stepwin/decisions.h"

namespace {

// A picture pixel under the run's black tint: c · (255 - alpha) / 255,
// rounded as a painter blends a translucent black.
Colour tinted(Colour c) {
    const auto channel = [](unsigned value) {
        const unsigned product = value * (255u - kRunTintAlpha);
        return (product + (product >> 8) + 0x80u) >> 8;
    };
    return Colour{channel(c.red()) | channel(c.green()) << 8 | channel(c.blue()) << 16};
}

PixelRect cellSquare(ImagePoint c) {
    return {c.x - kHalfSquare, c.y - kHalfSquare, c.x + kHalfSquare, c.y + kHalfSquare};
}

}  // namespace

std::vector<std::u32string> StepPage::setInputs(const StepTexts& texts) {
    texts_ = texts;
    StepReading reading = readStepTexts(texts, separator_);
    traced_ = traceLine(texts.method, reading.line);
    picture_.setLine(traced_);
    stale_ = true;
    updateOverlay();
    return std::move(reading.notes);
}

void StepPage::setView(bool filled, StepViewOptions options) {
    if (filled != filled_) {
        filled_ = filled;
        // Filled cells carry numbers of their own, which the page writes.
        picture_.setNumbersDrawn(!filled);
        stale_ = true;
    }
    options_ = options;
    updateOverlay();
}

void StepPage::updateOverlay() {
    // Compare Methods walks the inputs as a thick walk reads them.
    StepTexts thick = texts_;
    thick.method = DrawingMethod::ThickPerpendicular;
    overlay_ = stepOverlay(traced_, readStepTexts(thick, separator_).line, options_, separator_);
}

const Bitmap& StepPage::render(PixelRect region, int shown, int step) {
    // Painting on is exact, since later cells cover earlier ones as in the
    // walk; going back paints afresh from the picture's checkpoints.
    if (stale_ || !(picture_.region() == region) || picture_.sampling().step != step ||
        shown < picture_.shown())
        picture_.render(region, shown, step);
    else
        picture_.advance(shown);
    stale_ = false;
    marked_ = *picture_.bitmap();
    target_ = &*marked_;
    const auto& cells = traced_.trace.cells;
    const bool current = shown > 0 && shown <= static_cast<int>(cells.size());
    if (filled_) paintFill(shown);
    if (current) {
        paintRunTint(shown);
        paintFrame(picture_.centre(cells[static_cast<std::size_t>(shown - 1)].point));
    }
    const GridOverlay& overlay = overlay_.grid;
    if (!overlay.outline.empty() || overlay.idealLine) {
        marks_.reset(marked_->width(), marked_->height(), Colour{});
        std::fill_n(marks_.data(), static_cast<std::size_t>(marks_.width()) * marks_.height(), 0u);
        target_ = &marks_;
    } else {
        marks_.reset(0, 0, Colour{});
    }
    for (const GridOverlay::Mark& mark : overlay.marks) paintMark(mark.cell, mark.colour, mark.painted);
    if (current) paintCandidates(shown);
    return *marked_;
}

void StepPage::paintFill(int shown) {
    const auto& cells = traced_.trace.cells;
    const int count = std::min<int>(shown, static_cast<int>(cells.size()));
    for (int i = 0; i < count; ++i) {
        const TraceCell& cell = cells[static_cast<std::size_t>(i)];
        marked_->fill(picture_.sampling().bitmapRect(cellSquare(picture_.centre(cell.point))), cell.colour);
    }
}

void StepPage::paintMark(GridPoint cell, Colour colour, bool painted) {
    const ImagePoint c = picture_.centre(cell);
    // A painted cell keeps its number readable inside a ring; filled cells
    // get their numbers written over the rings.
    if (painted) {
        paintRing(markSquare(c.x, c.y, kRingReach), markSquare(c.x, c.y, kRingReach - kRingWidth), colour,
                  filled_ ? MarkCover::everything : MarkCover::clearOfInk);
        return;
    }
    target_->fill(picture_.sampling().bitmapRect(markSquare(c.x, c.y, kMarkReach)), colour);
}

void StepPage::paintRunTint(int shown) {
    const WalkTrace& trace = traced_.trace;
    const TraceCell& current = trace.cells[static_cast<std::size_t>(shown - 1)];
    // The thin line's one run is the whole line: its current column is the
    // current cell alone.
    const int runStart = methodDescription(traced_.method).thick
                             ? trace.runs[static_cast<std::size_t>(current.run)].firstCell
                             : shown;
    const PictureSampling sampling = picture_.sampling();
    for (int i = runStart; i < shown; ++i) {
        const PixelRect square = cellSquare(picture_.centre(trace.cells[static_cast<std::size_t>(i)].point));
        const auto within = marked_->clip(sampling.bitmapRect(square));
        if (!within) continue;
        for (int v = within->top; v < within->bottom; ++v)
            for (int u = within->left; u < within->right; ++u)
                marked_->setPixel(u, v, tinted(marked_->pixel(u, v)));
    }
}

void StepPage::paintFrame(ImagePoint centre) {
    // Three pixels wide just outside the square, which stays as the grid
    // painters painted it: two of yellow inside one of black, leaving the
    // ink of a wide number that runs out of the square.
    const PixelRect square = cellSquare(centre);
    paintRing(grown(square, 2), square, kCurrentFrameInner, MarkCover::white);
    paintRing(grown(square, 3), grown(square, 2), kCurrentFrameOuter, MarkCover::white);
}

void StepPage::paintCandidates(int shown) {
    const int cell = shown - 1;
    const auto& cells = traced_.trace.cells;
    const auto painted = [&](GridPoint p) {
        for (int i = 0; i < shown; ++i)
            if (cells[static_cast<std::size_t>(i)].point == p) return true;
        return false;
    };
    for (const auto& candidates : {nextCellCandidates(traced_, cell), nextStepCandidates(traced_, cell)}) {
        if (!candidates) continue;
        paintMark(candidates->chosen, kChosenColour, painted(candidates->chosen));
        paintMark(candidates->turnedDown, kTurnedDownColour, painted(candidates->turnedDown));
    }
}

void StepPage::paintRing(PixelRect outer, PixelRect inner, Colour colour, MarkCover cover) {
    // Judged by the picture as the grid painters left it, without the marks.
    forRingPixels(*picture_.bitmap(), picture_.sampling(), outer, inner, cover,
                  [&](int u, int v) { target_->setPixel(u, v, colour); });
}
