#pragma once

#include <cstdint>

#include "raster/cellpainter.h"
#include "raster/paintrecorder.h"
#include "testsupport/drawing.h"
#include "testsupport/walkbounds.h"

// A CellPainter that records a drawing and stops the run as soon as the
// walk breaks the painting protocol: a red link that leaves the chain of run
// starts, a joining line that does not follow a cell of the same run or is
// not black, a first cell away from its run's start, or more runs or cells
// than the bounds allow.
class CheckingPainter final : public CellPainter {
public:
    CheckingPainter(GridPoint lineStart, WalkBounds bounds)
        : lineStart_(lineStart), runStart_(lineStart), bounds_(bounds) {}

    // The drawing, once the walk has returned. Also checks that no joining
    // line was left without its cell and that no cell was painted twice.
    Drawing finished() const;

protected:
    void paintLink(GridPoint from, GridPoint to) override;
    void paintLine(GridPoint to, Colour c) override;
    void paintCell(GridPoint p, Colour c) override;

private:
    enum class Call { none, link, line, plot };

    GridPoint lineStart_;
    GridPoint runStart_;
    WalkBounds bounds_;
    PaintRecorder recorder_;
    std::int64_t runCount_ = 1;  // the first run starts at the line's start without a link
    std::int64_t cellCount_ = 0;
    bool runHasCells_ = false;
    Call lastCall_ = Call::none;
    GridPoint lineEnd_;
};
