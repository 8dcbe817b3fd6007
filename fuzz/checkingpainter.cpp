#include "fuzz/checkingpainter.h"

#include <algorithm>
#include <vector>

#include "fuzz/failure.h"

namespace {

// A cell's x in the high half and its y in the low half.
std::uint32_t cellKey(GridPoint p) {
    return static_cast<std::uint32_t>(static_cast<std::uint16_t>(p.x)) << 16 |
           static_cast<std::uint16_t>(p.y);
}

GridPoint cellOfKey(std::uint32_t key) {
    return {static_cast<std::int16_t>(key >> 16), static_cast<std::int16_t>(key & 0xFFFF)};
}

}  // namespace

void CheckingPainter::LinkStart(GridPoint& previousStart, GridPoint nextStart) {
    if (lastCall_ == Call::line) fail("a link after a joining line, before its cell");
    if (!(previousStart == currentRun().start)) {
        fail("a link from " + pointText(previousStart) + ", not from the run start " +
             pointText(currentRun().start));
    }
    previousStart = nextStart;
    beginRun(nextStart);
    lastCall_ = Call::link;
}

void CheckingPainter::LineToPixel(GridPoint p, Colour c) {
    if (lastCall_ != Call::plot) fail("a joining line to " + pointText(p) + " not after a cell");
    if (!(c == clBlack)) fail("a joining line that is not black");
    lineEnd_ = p;
    lastCall_ = Call::line;
}

void CheckingPainter::PlotPixel(GridPoint p, Colour c) {
    DrawnRun& run = currentRun();
    if (lastCall_ == Call::line) {
        if (!(p == lineEnd_)) {
            fail("cell " + pointText(p) + " after a joining line to " + pointText(lineEnd_));
        }
    } else if (!run.cells.empty() || !(p == run.start)) {
        fail("cell " + pointText(p) + " without a joining line, not the first cell of the run at " +
             pointText(run.start));
    }
    if (++cellCount_ > bounds_.cells) fail("more than " + std::to_string(bounds_.cells) + " cells");
    run.cells.push_back({p, c});
    lastCall_ = Call::plot;
}

const Drawing& CheckingPainter::finished() const {
    if (lastCall_ == Call::line) fail("a joining line without its cell at the end");
    std::vector<std::uint32_t> keys;
    keys.reserve(static_cast<std::size_t>(cellCount_));
    for (const DrawnRun& run : drawing_) {
        for (const DrawnCell& cell : run.cells) {
            keys.push_back(cellKey(cell.point));
        }
    }
    std::sort(keys.begin(), keys.end());
    const auto twice = std::adjacent_find(keys.begin(), keys.end());
    if (twice != keys.end()) fail("cell " + pointText(cellOfKey(*twice)) + " painted twice");
    return drawing_;
}

DrawnRun& CheckingPainter::currentRun() {
    if (drawing_.empty()) beginRun(lineStart_);
    return drawing_.back();
}

void CheckingPainter::beginRun(GridPoint start) {
    if (static_cast<std::int64_t>(drawing_.size()) == bounds_.runs) {
        fail("more than " + std::to_string(bounds_.runs) + " runs");
    }
    drawing_.push_back({start, {}});
}
