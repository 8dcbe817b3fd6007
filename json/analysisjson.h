#pragma once

#include <string>
#include <vector>

#include "raster/drawingmethod.h"
#include "raster/paintrecorder.h"
#include "raster/thickline.h"

// The drawing's JSON object with "analysis" added: {"painted", "ideal",
// "missing", "extra", "repainted", "band_area", "missing_cells": [[x, y],
// ...], "extra_cells": [[x, y], ...]}; {"refused": reason} when the band
// cannot be made, and null when the line was refused. line is the line as
// the click read it, calls what it painted.
std::string analysedDrawingJson(bool accepted, DrawingMethod method, const ThickLine& line,
                                const std::vector<PaintCall>& calls);
