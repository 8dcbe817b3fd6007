#pragma once

#include "boxtextrenderer.h"
#include "grid/drawstate.h"
#include "grid/gridview.h"
#include "platform/imagesurface.h"

// The window's drawing state and its 611 x 361 image, with the fixed-metric
// font engine.
struct GridFixture {
    BoxTextRenderer text;
    DrawState state = defaults();
    ImageSurface image{611, 361, text};
    GridView view{state, image};

    static DrawState defaults() {
        DrawState s;
        s.pixsize = 25;
        s.xmax = 24;
        s.ymax = 14;
        return s;
    }

    const Bitmap& bitmap() { return *image.bitmap(); }
};
