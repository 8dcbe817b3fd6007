#pragma once

#include <cstdint>

#include "fuzz/drawing.h"
#include "fuzz/walkbounds.h"
#include "raster/cellpainter.h"

// A CellPainter that records a drawing and stops the run as soon as the
// walk breaks the painting protocol: a red link that leaves the chain of run
// starts, a joining line that does not follow a cell of the same run or is
// not black, a first cell away from its run's start, or more runs or cells
// than the bounds allow.
class CheckingPainter final : public CellPainter {
public:
    CheckingPainter(GridPoint lineStart, WalkBounds bounds)
        : lineStart_(lineStart), bounds_(bounds) {}

    void LinkStart(GridPoint& previousStart, GridPoint nextStart) override;
    void LineToPixel(GridPoint p, Colour c) override;
    void PlotPixel(GridPoint p, Colour c) override;

    // The drawing, once the walk has returned. Also checks that no joining
    // line was left without its cell and that no cell was painted twice.
    const Drawing& finished() const;

private:
    enum class Call { none, link, line, plot };

    // The first run starts at the line's start without a link.
    DrawnRun& currentRun();
    void beginRun(GridPoint start);

    GridPoint lineStart_;
    WalkBounds bounds_;
    Drawing drawing_;
    std::int64_t cellCount_ = 0;
    Call lastCall_ = Call::none;
    GridPoint lineEnd_;
};
