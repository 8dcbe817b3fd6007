#pragma once

// A drawing as the walk model states it: runs of cells, without the lines
// and links that join them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/colour.h"
#include "raster/gridpoint.h"
#include "raster/paintrecorder.h"

struct DrawnCell {
    GridPoint point;
    Colour colour;

    friend bool operator==(const DrawnCell&, const DrawnCell&) = default;
};

// A run: where it starts and the cells it paints, in order. A run of a thick
// line may paint nothing; the thin line is one run.
struct DrawnRun {
    GridPoint start;
    std::vector<DrawnCell> cells;

    friend bool operator==(const DrawnRun&, const DrawnRun&) = default;
};

using Drawing = std::vector<DrawnRun>;

// The pen colour a drawing leaves: the colour of its last cell, or red when
// a link comes after it; none when the drawing paints nothing at all.
std::optional<Colour> penAfter(const Drawing& drawing);

inline std::string pointText(GridPoint p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

// The runs of a recorded call stream: the first run starts at lineStart,
// every link starts the next. Empty when nothing was called.
Drawing drawingOf(const std::vector<PaintCall>& calls, GridPoint lineStart);
