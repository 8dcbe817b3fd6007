/*
 * Checks each painting call against the state left by the calls before it, stops the run through
 * fail at the first breach, and passes an accepted call on to recorder_. The paint methods keep
 * that state up to date, so each check relies on the earlier calls having passed. finished adds
 * the checks that need the whole drawing.
 */
#include "fuzz/checkingpainter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/failure.h"

namespace {

// A cell's x in the high half and its y in the low half.
std::uint32_t cellKey(GridPoint p) {
    // Going through uint16_t keeps the sign bits of a negative y out of x's half: (1, -1) gives
    // 0x0001FFFF.
    return static_cast<std::uint32_t>(static_cast<std::uint16_t>(p.x)) << 16 |
           static_cast<std::uint16_t>(p.y);
}

GridPoint cellOfKey(std::uint32_t key) {
    return {static_cast<std::int16_t>(key >> 16), static_cast<std::int16_t>(key & 0xFFFF)};
}

}  // namespace

void CheckingPainter::paintLink(GridPoint from, GridPoint to) {
    if (lastCall_ == Call::line) fail("a link after a joining line, before its cell");
    if (!(from == runStart_)) {
        fail("a link from " + pointText(from) + ", not from the run start " +
             pointText(runStart_));
    }
    // runCount_ starts at 1 for the run without a link, so bounds_.runs = 3 allows two links and
    // fails on the third.
    if (runCount_ >= bounds_.runs) fail("more than " + std::to_string(bounds_.runs) + " runs");
    ++runCount_;
    runStart_ = to;
    runHasCells_ = false;
    GridPoint previous = from;
    recorder_.LinkStart(previous, to);
    lastCall_ = Call::link;
}

void CheckingPainter::paintLine(GridPoint to, Colour c) {
    if (lastCall_ != Call::plot) fail("a joining line to " + pointText(to) + " not after a cell");
    if (!(c == clBlack)) fail("a joining line that is not black");
    lineEnd_ = to;
    recorder_.LineToPixel(to, c);
    lastCall_ = Call::line;
}

void CheckingPainter::paintCell(GridPoint p, Colour c) {
    if (bounds_.runs == 0) fail("a cell of a line that draws nothing");
    // A cell must lie at the end of the joining line just painted or, as the first of its run, at
    // the run's start.
    if (lastCall_ == Call::line) {
        if (!(p == lineEnd_)) {
            fail("cell " + pointText(p) + " after a joining line to " + pointText(lineEnd_));
        }
    } else if (runHasCells_ || !(p == runStart_)) {
        fail("cell " + pointText(p) + " without a joining line, not the first cell of the run at " +
             pointText(runStart_));
    }
    if (++cellCount_ > bounds_.cells) fail("more than " + std::to_string(bounds_.cells) + " cells");
    runHasCells_ = true;
    recorder_.PlotPixel(p, c);
    lastCall_ = Call::plot;
}

Drawing CheckingPainter::finished() const {
    if (lastCall_ == Call::line) fail("a joining line without its cell at the end");
    const std::vector<PaintCall>& calls = recorder_.calls();
    std::vector<std::uint32_t> keys;
    keys.reserve(static_cast<std::size_t>(cellCount_));
    for (const PaintCall& call : calls)
        if (call.kind == PaintCall::Kind::Cell) keys.push_back(cellKey(call.to));
    // Sorting brings equal keys together for adjacent_find; it works on a copy because drawingOf
    // gets the calls in painting order.
    std::sort(keys.begin(), keys.end());
    const auto twice = std::adjacent_find(keys.begin(), keys.end());
    if (twice != keys.end()) fail("cell " + pointText(cellOfKey(*twice)) + " painted twice");
    return drawingOf(calls, lineStart_);
}
