#pragma once

#include <algorithm>
#include <cstdint>

#include "raster/floorsteps.h"
#include "raster/lineterms.h"
#include "raster/rowbox.h"
#include "raster/thickline.h"

// The cells of drawThickParallel(line) as one span a row, stepped row by row
// without a walk of the runs and without storage. Start points only, and the
// pattern, do not matter here.
//
// Run n is the thin line moved up n rows, from the column of its start to dx
// columns on; the starts move left by at most a column from run to run, and
// each run ends dx columns right of and dy rows above its start. So a column
// holds the rows of the runs whose start lies at most dx columns to its left
// and not to its right, and with (a, k) a cell's place relative to the
// start, the row k runs from
//   - the leftmost run start in it, while there are run starts: the normal
//     run's at -floor((2k·dy + dx) / 2dx), or the extra run's a column
//     further left, stepped as the walk steps them;
//   - above them, the top run's first column in the row: the thin line's
//     row in column a being ceil((2a·dy - dx) / 2dx), run N - 1 reaches the
//     row k from a = floor((2dx·(k - N + 1) - dx) / 2dy) + 1;
// to
//   - below the line's end, the thin line's last column in the row,
//     floor((2k·dx + dx) / 2dy);
//   - from there, the end of the first run that ends in the row: the normal
//     run of step k - dy, dx columns right of its start.
class ParallelRows {
public:
    explicit ParallelRows(const ThickLine& line);

    // Where the spans lie; it may hold more than they do.
    RowBox bounds() const;

    // Calls emit(y, left, right) for every row that holds cells, bottom to
    // top: its cells run from column left to column right. The coordinates
    // are unwrapped: they run on past the ends of the 16-bit range where the
    // walk's wrap around.
    template <class Emit>
    void forEach(Emit&& emit) const;

private:
    // The walk of run starts, a row a step, as the walk steps them.
    struct StartWalk {
        // The leftmost run start in the row; extraRunDrawn says whether the
        // extra run of a double step, if there is one, is drawn.
        std::int32_t next(const LineTerms& terms, bool extraRunDrawn) {
            const bool movesLeft = walkError >= terms.stepThreshold;
            const bool extraRun = movesLeft && startError >= terms.stepThreshold;
            walkError += terms.squareIncrement - (movesLeft ? terms.twoDx : 0);
            startError += movesLeft ? (extraRun ? terms.diagonalIncrement : terms.squareIncrement) : 0;
            const std::int32_t leftmost = -shift - (extraRun && extraRunDrawn);
            shift += movesLeft;
            return leftmost;
        }

        std::int32_t walkError = 0;
        std::int32_t startError = 0;
        std::int32_t shift = 0;  // how far the normal run start lies left of the line's start
    };

    // How far the normal run start of step k lies left of the line's start:
    // floor(k·dy / dx + 1/2), a tie moving left.
    std::int64_t shiftAt(std::int64_t k) const { return FloorSteps::floorDiv(2 * k * dy_ + dx_, 2 * dx_); }

    LineTerms terms_;
    std::int64_t dx_;
    std::int64_t dy_;
    std::int32_t x1_;
    std::int32_t y1_;
    std::int64_t steps_ = 0;      // rows with run starts: 0 when nothing is drawn
    bool lastExtraRun_ = false;   // whether the last step's extra run, if any, is drawn
};

template <class Emit>
void ParallelRows::forEach(Emit&& emit) const {
    if (steps_ == 0) return;
    const std::int64_t dx = dx_;
    const std::int64_t dy = dy_;
    // The right ends, stepped from row 0 on.
    FloorSteps thinEnd(dx, 2 * dx, dy == 0 ? 1 : 2 * dy);
    FloorSteps runEnd(dx, 2 * dy, 2 * dx);
    const auto thinEndAt = [&] {
        const std::int64_t right = thinEnd.value();
        thinEnd.next();
        return right;
    };
    const auto runEndAt = [&] {
        const std::int64_t right = dx - runEnd.value();
        runEnd.next();
        return right;
    };
    const auto rows = [&](std::int64_t from, std::int64_t to, auto&& leftAt, auto&& rightAt) {
        for (std::int64_t k = from; k < to; ++k) {
            const std::int64_t left = leftAt();
            const std::int64_t right = rightAt();
            if (left <= right)
                emit(static_cast<std::int32_t>(y1_ + k), static_cast<std::int32_t>(x1_ + left),
                     static_cast<std::int32_t>(x1_ + right));
        }
    };
    // Below the line's end the thin line ends the rows, from there the runs.
    const auto rowsFrom = [&](std::int64_t from, std::int64_t to, auto&& leftAt) {
        const std::int64_t split = std::clamp(dy, from, to);
        rows(from, split, leftAt, thinEndAt);
        rows(split, to, leftAt, runEndAt);
    };

    StartWalk walk;
    std::int32_t leftmost = 0;
    const auto startAt = [&](bool extraRunDrawn) {
        return [&, extraRunDrawn] { return leftmost = walk.next(terms_, extraRunDrawn); };
    };
    rowsFrom(0, steps_ - 1, startAt(true));
    rowsFrom(steps_ - 1, steps_, startAt(lastExtraRun_));
    if (dy == 0) return;
    // The top run starts at the last row's leftmost start: its number is
    // that row less the thin line's row in the start's column.
    const std::int64_t topRun = steps_ - 1 + FloorSteps::floorDiv(dx - 2 * leftmost * dy, 2 * dx);
    FloorSteps topStart(2 * dx * (steps_ - topRun) - dx, 2 * dx, 2 * dy);
    rowsFrom(steps_, steps_ + dy, [&] {
        const std::int64_t left = topStart.value() + 1;
        topStart.next();
        return left;
    });
}
