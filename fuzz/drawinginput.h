#pragma once

#include "fuzz/bytereader.h"
#include "raster/drawingmethod.h"
#include "raster/thickline.h"

// One drawing as the walk and analysis targets read it from their input: a
// byte that picks the method (its value modulo the number of methods) and
// start points only (the quotient's lowest bit), then the start and end
// points as four int16, the thickness and the variation as the bits of two
// singles (infinities, NaN, denormals and values near FLT_MAX included) and
// the pattern index as any int32, all in the machine's byte order.
struct DrawingInput {
    DrawingMethod method = DrawingMethod::ThinLine;
    ThickLine line;
};

DrawingInput readDrawingInput(ByteReader& reader);
