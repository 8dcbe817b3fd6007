#pragma once

#include <cstdint>

// The box a drawing's row spans lie in, columns left to right and rows
// bottom to top, unwrapped (see ParallelRows); empty when bottom > top.
struct RowBox {
    std::int32_t left;
    std::int32_t right;
    std::int32_t bottom;
    std::int32_t top;
};
