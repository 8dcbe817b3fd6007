#pragma once

#include <optional>

#include "raster/drawingmethod.h"
#include "raster/lineterms.h"
#include "raster/thickline.h"
#include "trace/octantreflection.h"
#include "trace/walktrace.h"

// One drawing traced in any direction: the line as given, the reflection
// that took it into the first octant (none when no reflection does), the
// terms of the reflected line, and the trace with its cells back in place.
struct TracedLine {
    DrawingMethod method = DrawingMethod::ThickPerpendicular;
    ThickLine line;
    std::optional<OctantReflection> reflection;
    LineTerms terms{{}, {}};
    WalkTrace trace;
};

// Draws line by method in the first octant and traces it. A line already in
// the first octant is drawn as it stands.
TracedLine traceLine(DrawingMethod method, const ThickLine& line);
