#include "raster/thicknessat.h"

float ThicknessAt(std::int16_t i, std::int16_t n, float thickness, float thickvar) {
    // Extended precision: i × thickvar may exceed the range of a single
    // even when the thickness at step i does not.
    const long double step = static_cast<long double>(i) * thickvar / n;
    return static_cast<float>(step + thickness);
}
