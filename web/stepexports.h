#pragma once

#include <optional>
#include <string>

#include "platform/bitmap.h"
#include "trace/tracedline.h"
#include "web/canvastextrenderer.h"

// What the page's Step Through saves of its traced drawing: the whole grown
// grid with the walk's first `shown` cells and without the view's marks, as
// the desktop window saves it. The pictures are refused (none) beyond 64
// million pixels, as the window refuses them.

std::optional<Bitmap> stepPictureBitmap(const TracedLine& traced, int shown, CanvasTextRenderer& text);
std::optional<std::string> stepPictureSvg(const TracedLine& traced, int shown, CanvasTextRenderer& text);

// The cells and links of the drawing, as the renderer's JSON writes them.
std::string stepDrawingJson(const TracedLine& traced);
