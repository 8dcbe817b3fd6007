#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <vector>

#include "raster/paintrecorder.h"

// The recorded calls of a drawing as
// {"accepted": ..., "cells": [[number, x, y, "#RRGGBB", run], ...],
//  "links": [[x0, y0, x1, y1], ...]} in grid coordinates.
QJsonObject drawingObject(bool accepted, const std::vector<PaintCall>& calls);
QByteArray drawingJson(bool accepted, const std::vector<PaintCall>& calls);

// A JSON object as the renderer writes it: compact, on one line.
QByteArray jsonText(const QJsonObject& object);

// A colour as "#RRGGBB".
QString hexColour(Colour c);
