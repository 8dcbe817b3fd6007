#include "web/steppage.h"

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
    StepReading reading = readStepTexts(texts, separator_);
    traced_ = traceLine(texts.method, reading.line);
    picture_.setLine(traced_);
    stale_ = true;
    return std::move(reading.notes);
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
    const auto& cells = traced_.trace.cells;
    if (shown > 0 && shown <= static_cast<int>(cells.size())) {
        paintRunTint(shown);
        paintFrame(picture_.centre(cells[static_cast<std::size_t>(shown - 1)].point));
        paintCandidates(shown);
    }
    return *marked_;
}

void StepPage::paintRunTint(int shown) {
    const WalkTrace& trace = traced_.trace;
    const TraceCell& current = trace.cells[static_cast<std::size_t>(shown - 1)];
    // The thin line's one run is the whole line: its current column is the
    // current cell alone.
    const int runStart = traced_.method == DrawingMethod::ThinLine
                             ? shown
                             : trace.runs[static_cast<std::size_t>(current.run)].firstCell;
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
    const auto mark = [&](GridPoint p, Colour colour) {
        const ImagePoint c = picture_.centre(p);
        // A cell already painted keeps its number readable inside a ring.
        if (painted(p)) {
            paintRing(markSquare(c.x, c.y, kRingReach),
                      markSquare(c.x, c.y, kRingReach - kRingWidth), colour, MarkCover::clearOfInk);
            return;
        }
        marked_->fill(picture_.sampling().bitmapRect(markSquare(c.x, c.y, kMarkReach)), colour);
    };
    for (const auto& candidates : {nextCellCandidates(traced_, cell), nextStepCandidates(traced_, cell)}) {
        if (!candidates) continue;
        mark(candidates->chosen, kChosenColour);
        mark(candidates->turnedDown, kTurnedDownColour);
    }
}

void StepPage::paintRing(PixelRect outer, PixelRect inner, Colour colour, MarkCover cover) {
    // Judged by the picture as the grid painters left it, without the marks.
    forRingPixels(*picture_.bitmap(), picture_.sampling(), outer, inner, cover,
                  [&](int u, int v) { marked_->setPixel(u, v, colour); });
}
