#pragma once

#include "raster/cellpainting.h"
#include "raster/drawingmethod.h"
#include "raster/nowalkobserver.h"
#include "raster/parallelwalk.h"
#include "raster/perpendicularwalk.h"
#include "raster/thickline.h"
#include "raster/thinwalk.h"

// drawLine for a painter known at compile time and no observer: the same
// walks, with the painter's calls inlined and no virtual call per cell. The
// thin line reads only line.start and line.end.
template <CellPainting Painter>
void drawLineInline(DrawingMethod method, const ThickLine& line, Painter& painter) {
    NoWalkObserver* const noObserver = nullptr;
    switch (method) {
        case DrawingMethod::ThinLine: walkThinLine(line.start, line.end, painter, noObserver); return;
        case DrawingMethod::ThickPerpendicular: walkThickPerpendicular(line, painter, noObserver); return;
        case DrawingMethod::ThickParallel: walkThickParallel(line, painter, noObserver); return;
    }
}
