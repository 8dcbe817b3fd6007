#include "testsupport/walkmodel.h"

#include <cstdint>

#include "raster/linelength.h"
#include "raster/thicknessat.h"
#include "raster/patterncolor.h"

namespace {

// Floor of a / b for b > 0, also for negative a.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

std::int64_t ceilDiv(std::int64_t a, std::int64_t b) { return -floorDiv(-a, b); }

// Every thickness limit above this, infinite or NaN acts as this.
float cappedLimit(long double limit) {
    const auto single = static_cast<float>(limit);
    return single <= 32767.0f ? single : 32767.0f;
}

// A line in the first octant, in 64-bit arithmetic; offsets are taken from
// its start, and points wrap to 16 bits as the walks' coordinates do.
class Geometry {
public:
    explicit Geometry(const ThickLine& line)
        : line_(line),
          dx_(static_cast<std::int16_t>(line.end.x - line.start.x)),
          dy_(static_cast<std::int16_t>(line.end.y - line.start.y)),
          length_(LineLength(static_cast<std::int16_t>(dx_), static_cast<std::int16_t>(dy_))) {}

    bool inFirstOctant() const { return dx_ > dy_ && dy_ >= 0; }
    std::int64_t dx() const { return dx_; }
    float length() const { return length_; }
    const ThickLine& line() const { return line_; }

    // The row of the thin line in column m, also left of the start: the row
    // nearest m·dy/dx, a tie going down.
    std::int64_t thinRow(std::int64_t m) const { return ceilDiv(2 * m * dy_ - dx_, 2 * dx_); }

    // The same with a tie going up: the spine of the perpendicular method,
    // and the column offset (negated) of the parallel method's run starts.
    std::int64_t upperRow(std::int64_t m) const { return floorDiv(2 * m * dy_ + dx_, 2 * dx_); }

    // Whether the Bresenham walk with the tie going up steps diagonally
    // between places m and m + 1. The spine, the runs of the perpendicular
    // method and the walk of the parallel method's run starts all follow it,
    // and so do the error terms that decide double steps and extra runs.
    bool diagonalAfter(std::int64_t m) const { return upperRow(m + 1) == upperRow(m) + 1; }

    // 2·length times the signed distance of the cell at (ox, oy) from the
    // ideal line, positive on the left.
    std::int64_t distanceTerm(std::int64_t ox, std::int64_t oy) const {
        return 2 * (oy * dx_ - ox * dy_);
    }

    GridPoint at(std::int64_t ox, std::int64_t oy) const {
        return {static_cast<std::int16_t>(line_.start.x + ox),
                static_cast<std::int16_t>(line_.start.y + oy)};
    }

private:
    const ThickLine& line_;
    std::int64_t dx_;
    std::int64_t dy_;
    float length_;
};

Colour patternColour(const ThickLine& line, std::int64_t across, std::int64_t along) {
    return PatternColor(line.patternIndex,
                        {static_cast<std::int16_t>(across), static_cast<std::int16_t>(along)});
}

Drawing thinDrawing(const Geometry& g) {
    DrawnRun run{g.line().start, {}};
    for (std::int64_t k = 0; k <= g.dx(); ++k) {
        run.cells.push_back({g.at(k, g.thinRow(k)), clBlack});
    }
    return {run};
}

// The run of step k from (ox, oy), whose error term stands at place m of the
// walk with the tie going up: it climbs one row per cell, moving a column
// left where that walk steps diagonally, while within the limit.
DrawnRun perpendicularRun(const Geometry& g, std::int64_t k, std::int64_t oy, std::int64_t m,
                          float limit) {
    DrawnRun run{g.at(k, oy), {}};
    for (std::int64_t i = 0;; ++i) {
        const std::int64_t ox = k - (g.upperRow(m + i) - g.upperRow(m));
        if (static_cast<long double>(g.distanceTerm(ox, oy + i)) > limit) break;
        run.cells.push_back({g.at(ox, oy + i), patternColour(g.line(), i, k)});
        if (g.line().startPointsOnly) break;
    }
    return run;
}

Drawing perpendicularDrawing(const Geometry& g) {
    const ThickLine& line = g.line();
    Drawing drawing;
    for (std::int64_t k = 0; k <= g.dx(); ++k) {
        const float thickness =
            ThicknessAt(static_cast<std::int16_t>(k), static_cast<std::int16_t>(g.dx()),
                        line.thickness, line.thickvar);
        const float limit = cappedLimit(thickness * 2.0L * g.length());
        // Before step k the spine has stepped diagonally upperRow(k) times,
        // and the perpendicular error stands at that place of the walk.
        const std::int64_t row = g.upperRow(k);
        drawing.push_back(perpendicularRun(g, k, row, row, limit));
        // A diagonal step is a double step when the perpendicular error has
        // reached the threshold; the extra run starts one row up.
        if (g.diagonalAfter(k) && g.diagonalAfter(row)) {
            drawing.push_back(perpendicularRun(g, k, row + 1, row + 1, limit));
        }
    }
    return drawing;
}

// The run of step k from (ox, oy): dx + 1 cells on the thin line's rows,
// moved up to pass through the start.
DrawnRun parallelRun(const Geometry& g, std::int64_t k, std::int64_t ox, std::int64_t oy) {
    DrawnRun run{g.at(ox, oy), {}};
    const std::int64_t cellCount = g.line().startPointsOnly ? 1 : g.dx() + 1;
    for (std::int64_t j = 0; j < cellCount; ++j) {
        const std::int64_t row = oy + g.thinRow(ox + j) - g.thinRow(ox);
        run.cells.push_back({g.at(ox + j, row), patternColour(g.line(), k, j)});
    }
    return run;
}

Drawing parallelDrawing(const Geometry& g) {
    const float limit = cappedLimit(g.length() * (2.0L * g.line().thickness));
    Drawing drawing;
    // Step k starts one row above step k - 1, upperRow(k) columns left of
    // the start. The drawing ends at the first start that is not below the
    // limit, or at an extra run beyond it.
    for (std::int64_t k = 0;; ++k) {
        const std::int64_t left = g.upperRow(k);
        if (!(static_cast<long double>(g.distanceTerm(-left, k)) < limit)) break;
        drawing.push_back(parallelRun(g, k, -left, k));
        // The start error decides an extra run on a move left; it stands at
        // the place of the walk given by the moves left so far.
        if (g.diagonalAfter(k) && g.diagonalAfter(left)) {
            if (static_cast<long double>(g.distanceTerm(-left - 1, k)) > limit) break;
            drawing.push_back(parallelRun(g, k, -left - 1, k));
        }
    }
    return drawing;
}

}  // namespace

Drawing expectedDrawing(DrawingMethod method, const ThickLine& line) {
    const Geometry g(line);
    if (!g.inFirstOctant()) return {};
    switch (method) {
    case DrawingMethod::ThinLine:
        return thinDrawing(g);
    case DrawingMethod::ThickPerpendicular:
        return perpendicularDrawing(g);
    case DrawingMethod::ThickParallel:
        return parallelDrawing(g);
    }
    return {};
}
