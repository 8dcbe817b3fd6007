#pragma once

#include <optional>
#include <vector>

#include "analysis/idealband.h"
#include "platform/colour.h"
#include "raster/gridpoint.h"

// The width of the pen of the outline and the line, in picture pixels.
inline constexpr int kOverlayPenWidth = 2;

// What the Step Through window's grid shows over the drawing, in grid
// coordinates: cells marked in colours, a band's outline and a line.
struct GridOverlay {
    struct Mark {
        GridPoint cell;
        Colour colour;
        bool painted = true;  // a ring that leaves the cell's number readable; else a solid square
    };
    struct Segment {
        BandCorner from;
        BandCorner to;
    };

    std::vector<Mark> marks;
    std::vector<BandCorner> outline;
    std::optional<Segment> idealLine;

    bool empty() const { return marks.empty() && outline.empty() && !idealLine; }
};
