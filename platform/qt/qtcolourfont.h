#pragma once

#include <QColor>
#include <QFont>

#include "platform/canvasfont.h"
#include "platform/colour.h"

QColor toQColor(Colour c);

// The Qt font of a canvas font: its face, and an em in pixels for its size.
QFont toQFont(const CanvasFont& font);
