#pragma once

#include <vector>

#include "platform/colour.h"
#include "raster/cellpainter.h"

// A drawing as data: its cells in painting order with their numbers, outline
// colours and runs, and its red links. Runs are counted in drawing order
// from 0; every link starts a new run.
class DrawingRecord final : public CellPainter {
public:
    struct Cell {
        int number;
        GridPoint point;
        Colour colour;
        int run;
    };
    struct Link {
        GridPoint from;
        GridPoint to;
    };

    void LinkStart(GridPoint& previousStart, GridPoint nextStart) override;
    void LineToPixel(GridPoint, Colour) override {}
    void PlotPixel(GridPoint p, Colour c) override;

    const std::vector<Cell>& cells() const { return cells_; }
    const std::vector<Link>& links() const { return links_; }

private:
    std::vector<Cell> cells_;
    std::vector<Link> links_;
    int run_ = 0;
};
