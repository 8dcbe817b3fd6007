#pragma once

#include "raster/cellpainter.h"
#include "raster/gridpoint.h"
#include "raster/walkobserver.h"

// What the two thick-line methods draw from. The pattern index is the
// selected item of the pattern list (-1 when none is selected).
struct ThickLine {
    GridPoint start;
    GridPoint end;
    float thickness = 0.0f;
    float thickvar = 0.0f;  // used by the perpendicular method only
    int patternIndex = 0;
    bool startPointsOnly = false;
};

// Murphy's thick line drawn as perpendicular runs stepping along the line.
// Draws nothing unless inFirstOctant(line.start, line.end). An observer is
// told the terms of every run, cell and step.
void drawThickPerpendicular(const ThickLine& line, CellPainter& painter,
                            WalkObserver* observer = nullptr);

// Murphy's thick line drawn as parallel runs stepping across the line.
// Draws nothing unless inFirstOctant(line.start, line.end). An observer is
// told the terms of every run, cell and step.
void drawThickParallel(const ThickLine& line, CellPainter& painter,
                       WalkObserver* observer = nullptr);
