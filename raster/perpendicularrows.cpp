#include "raster/perpendicularrows.h"

#include "raster/linelength.h"
#include "raster/octant.h"
#include "raster/thicknessat.h"

PerpendicularRows::PerpendicularRows(const ThickLine& line)
    : dx_(static_cast<std::int16_t>(line.end.x - line.start.x)),
      dy_(static_cast<std::int16_t>(line.end.y - line.start.y)),
      x1_(line.start.x),
      y1_(line.start.y) {
    if (!inFirstOctant(line.start, line.end)) return;
    const LineTerms terms(line.start, line.end);
    const float length = LineLength(static_cast<std::int16_t>(dx_), static_cast<std::int16_t>(dy_));
    const float thickness = ThicknessAt(0, static_cast<std::int16_t>(dx_), line.thickness, line.thickvar);
    limit_ = lastTermWithin(cappedThicknessLimit(thicknessLimit(thickness, length)));
    // A spine cell's distance term lies above -dx, every other cell's above 0.
    if (limit_ <= -dx_) return;
    // Above this row every cell up to column dx lies beyond the thickness.
    top_ = FloorSteps::floorDiv(limit_ + 2 * dx_ * dy_, 2 * dx_);

    const std::int64_t doubleSteps = FloorSteps::floorDiv(2 * dy_ * dy_ - dx_, 2 * dx_) + 1;
    lastError_ = 2 * dy_ * dy_ - 2 * dx_ * doubleSteps;
    lastRow_ = dy_;
    // At the end the line error is 0: a double step there draws one more run.
    if (0 >= terms.stepThreshold && lastError_ >= terms.stepThreshold) {
        ++lastRow_;
        lastError_ += terms.diagonalIncrement;
    }
}

RowBox PerpendicularRows::bounds() const {
    if (top_ < 0) return {0, -1, 0, -1};
    const std::int64_t leftmost = -FloorSteps::floorDiv(2 * top_ * dy_ - dx_, 2 * dx_) - 1;
    return {static_cast<std::int32_t>(x1_ + leftmost), static_cast<std::int32_t>(x1_ + dx_), y1_,
            static_cast<std::int32_t>(y1_ + top_)};
}
