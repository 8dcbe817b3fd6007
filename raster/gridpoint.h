#pragma once

#include <compare>
#include <cstdint>

// A grid position: x grows to the right, y grows upwards; (0, 0) is the
// bottom-left grid point. Points outside the grid are legal.
struct GridPoint {
    std::int16_t x = 0;
    std::int16_t y = 0;

    friend constexpr bool operator==(GridPoint, GridPoint) = default;
    // Column by column, upwards within a column.
    friend constexpr auto operator<=>(GridPoint, GridPoint) = default;
};
