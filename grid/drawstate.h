#pragma once

#include <cstdint>

#include "raster/gridpoint.h"

// The main window's drawing state. Zero until the window's creation sets
// the defaults.
struct DrawState {
    // Number of the next cell to be painted. Wider than a grid coordinate so
    // that the numbers of one drawing never wrap around.
    std::int32_t seqno = 0;
    std::int16_t pixsize = 0;  // grid pitch in image pixels
    std::int16_t xmax = 0;     // highest grid column index
    std::int16_t ymax = 0;     // highest grid row index
    float thickness = 0.0f;    // basic thickness
    float thickvar = 0.0f;     // thickness variation along the line
    GridPoint startpt;
    GridPoint endpt;
};
