#pragma once

#include <string>
#include <vector>

#include "json/jsonvalue.h"
#include "raster/paintrecorder.h"

// The recorded calls of a drawing as
// {"accepted": ..., "cells": [[number, x, y, "#RRGGBB", run], ...],
//  "links": [[x0, y0, x1, y1], ...]} in grid coordinates.
JsonObject drawingObject(bool accepted, const std::vector<PaintCall>& calls);
std::string drawingJson(bool accepted, const std::vector<PaintCall>& calls);
