#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "raster/paintrecorder.h"

// The recorded calls of a drawing as
// {"accepted": ..., "cells": [[number, x, y, "#RRGGBB", run], ...],
//  "links": [[x0, y0, x1, y1], ...]} in grid coordinates.
QByteArray drawingJson(bool accepted, const std::vector<PaintCall>& calls);

// A colour as "#RRGGBB".
QString hexColour(Colour c);
