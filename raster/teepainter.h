#pragma once

#include "raster/cellpainter.h"

// Hands every call to two painters, so that a drawing can be painted and
// recorded at once. The first painter keeps the caller's previous start.
class TeePainter final : public CellPainter {
public:
    TeePainter(CellPainter& first, CellPainter& second) : first_(first), second_(second) {}

    void LinkStart(GridPoint& previousStart, GridPoint nextStart) override {
        GridPoint secondPrevious = previousStart;
        second_.LinkStart(secondPrevious, nextStart);
        first_.LinkStart(previousStart, nextStart);
    }
    void LineToPixel(GridPoint p, Colour c) override {
        first_.LineToPixel(p, c);
        second_.LineToPixel(p, c);
    }
    void PlotPixel(GridPoint p, Colour c) override {
        first_.PlotPixel(p, c);
        second_.PlotPixel(p, c);
    }

private:
    CellPainter& first_;
    CellPainter& second_;
};
