#pragma once

#include <algorithm>
#include <cstdint>

#include "raster/floorsteps.h"
#include "raster/lineterms.h"
#include "raster/rowbox.h"
#include "raster/thickline.h"

// The cells of drawThickPerpendicular(line) as one span a row, stepped row
// by row without a walk of the runs and without storage, for a thickness
// that does not vary (applies()). Start points only, and the pattern, do not
// matter here.
//
// Every run is its predecessor's path, from the row its start lies in,
// moved one column right: a normal run after a square or diagonal step
// starts where its predecessor would go on, one column to the right, and so
// does an extra run and the normal run after it. So the runs that reach a row
// lie side by side in it, and a row holds the cells between the first run's
// path and the last one's that lie on or above the spine and within the
// thickness. With (a, k) a cell's place relative to the start, the row k
// runs from the greater of
//   - the first run's column: -c(k), c(k) = floor((2k·dy - dx) / 2dx) + 1,
//     the diagonal moves of a run from the error 0 after k moves, and
//   - the first column within the thickness, 2(k·dx - a·dy) <= L: a >=
//     ceil((2k·dx - L) / 2dy),
// to the lesser of
//   - the last spine column in the row, ceil((2k·dx + dx) / 2dy) - 1, no
//     further than dx (the spine's row in column a is floor((2a·dy + dx) /
//     2dx)), and
//   - from the row the last run starts in, that run's column, found as the
//     first run's.
// The last run is the one of step dx from the end, or the extra run of a
// double step after it. Its error is the spine's perpendicular error after
// its dy rises, d of them double steps: 2dy·dy - 2dx·d, with d found as c.
class PerpendicularRows {
public:
    // Whether the rows can be stepped: the thickness must be the same at
    // every step.
    static bool applies(const ThickLine& line) { return line.thickvar == 0.0f; }

    // applies(line) must hold.
    explicit PerpendicularRows(const ThickLine& line);

    // Where the spans lie; it may hold more than they do.
    RowBox bounds() const;

    // Calls emit(y, left, right) for every row that holds cells, bottom to
    // top: its cells run from column left to column right. The coordinates
    // are unwrapped: they run on past the ends of the 16-bit range where the
    // walk's wrap around.
    template <class Emit>
    void forEach(Emit&& emit) const;

private:
    // A run's path from the error given, as the column it takes k rows above
    // its start: minus the value, less 1.
    FloorSteps runPath(std::int64_t error) const { return FloorSteps(error - dx_, 2 * dy_, 2 * dx_); }

    std::int64_t dx_;
    std::int64_t dy_;
    std::int32_t x1_;
    std::int32_t y1_;
    std::int64_t limit_ = 0;      // the last distance term within the thickness
    std::int64_t top_ = -1;       // the last row that can hold cells: -1 when none does
    std::int64_t lastRow_ = 0;    // the row the last run starts in
    std::int64_t lastError_ = 0;  // its error
};

template <class Emit>
void PerpendicularRows::forEach(Emit&& emit) const {
    if (top_ < 0) return;
    const std::int64_t dx = dx_;
    const std::int64_t dy = dy_;
    // With dy = 0 neither edge depends on the row.
    FloorSteps within = dy == 0 ? FloorSteps(-dx, 0, 1) : FloorSteps(2 * dy - 1 - limit_, 2 * dx, 2 * dy);
    FloorSteps lastSpine = dy == 0 ? FloorSteps(dx + 1, 0, 1) : FloorSteps(dx + 2 * dy - 1, 2 * dx, 2 * dy);
    FloorSteps first = runPath(0);
    FloorSteps last = runPath(lastError_);
    const auto rows = [&](std::int64_t from, std::int64_t to, auto&& rightAt) {
        for (std::int64_t k = from; k < to; ++k) {
            const std::int64_t left = std::max(-first.value() - 1, within.value());
            first.next();
            within.next();
            const std::int64_t right = rightAt();
            if (left <= right)
                emit(static_cast<std::int32_t>(y1_ + k), static_cast<std::int32_t>(x1_ + left),
                     static_cast<std::int32_t>(x1_ + right));
        }
    };
    const std::int64_t lastRow = std::min(lastRow_, top_ + 1);
    rows(0, lastRow, [&] {
        const std::int64_t right = std::min(lastSpine.value() - 1, dx);
        lastSpine.next();
        return right;
    });
    rows(lastRow, top_ + 1, [&] {
        const std::int64_t right = dx - last.value() - 1;
        last.next();
        return right;
    });
}
