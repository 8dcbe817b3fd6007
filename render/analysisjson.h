#pragma once

#include <QByteArray>
#include <vector>

#include "grid/drawstate.h"
#include "raster/drawingmethod.h"
#include "raster/paintrecorder.h"

// The drawing's JSON object with "analysis" added: {"painted", "ideal",
// "missing", "extra", "repainted", "band_area", "missing_cells": [[x, y],
// ...], "extra_cells": [[x, y], ...]}; {"refused": reason} when the band
// cannot be made, and null when the line was refused. state holds the
// inputs as the click read them, calls what it painted.
QByteArray withAnalysis(const QByteArray& drawingJson, bool accepted, DrawingMethod method,
                        const DrawState& state, const std::vector<PaintCall>& calls);
