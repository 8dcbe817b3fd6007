#pragma once

#include "grid/gridview.h"
#include "raster/cellpainter.h"

// Paints the rasterisers' cells and lines on the grid picture. Each painter
// leaves the pen in the last colour it set; the next DrawGrid frames the
// picture in it.
class GridPainters final : public CellPainter {
public:
    explicit GridPainters(const GridView& view) : view_(view) {}

protected:
    // Red line between the centres of the two run starts.
    void paintLink(GridPoint from, GridPoint to) override;

    // Line in c from the current position up to the centre of p.
    void paintLine(GridPoint p, Colour c) override;

    // The 20 x 20 square of p, outlined in c and white inside, numbered with
    // seqno; the current position returns to the centre of p.
    void paintCell(GridPoint p, Colour c) override;

private:
    GridView view_;
};
