#pragma once

#include "grid/drawstate.h"
#include "platform/imagesurface.h"

// What the grid view works on: the window's drawing state and its image.
struct GridView {
    DrawState& state;
    ImageSurface& image;
};
