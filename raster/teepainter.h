#pragma once

#include "raster/cellpainter.h"

// Hands every call to two painters, so that a drawing can be painted and
// recorded at once.
class TeePainter final : public CellPainter {
public:
    TeePainter(CellPainter& first, CellPainter& second) : first_(first), second_(second) {}

protected:
    void paintLink(GridPoint from, GridPoint to) override {
        // Each painter moves its own copy of the previous start.
        GridPoint firstFrom = from;
        first_.LinkStart(firstFrom, to);
        GridPoint secondFrom = from;
        second_.LinkStart(secondFrom, to);
    }
    void paintLine(GridPoint to, Colour c) override {
        first_.LineToPixel(to, c);
        second_.LineToPixel(to, c);
    }
    void paintCell(GridPoint p, Colour c) override {
        first_.PlotPixel(p, c);
        second_.PlotPixel(p, c);
    }

private:
    CellPainter& first_;
    CellPainter& second_;
};
