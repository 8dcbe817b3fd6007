#pragma once

#include <QByteArray>

#include "render/drawingrecord.h"

// {"accepted": ..., "cells": [[number, x, y, "#RRGGBB", run], ...],
//  "links": [[x0, y0, x1, y1], ...]} in grid coordinates.
QByteArray drawingJson(bool accepted, const DrawingRecord& record);
