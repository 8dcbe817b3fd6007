#pragma once

#include <cstdint>
#include <limits>
#include <random>

#include "raster/thickline.h"

// Thick lines from a fixed-seed generator, drawn without the standard
// distributions, whose results differ between libraries: mostly short lines
// near the origin, some long ones, some near the ends of the 16-bit range
// (where coordinates wrap), a few outside the first octant; thicknesses from
// negative to past the cap, with and without variation, every pattern and
// unknown ones, and the start-points mode.
class RandomLines {
public:
    explicit RandomLines(std::uint32_t seed) : generator_(seed) {}

    ThickLine next() {
        ThickLine line;
        const int kind = integer(0, 19);
        const int reach = kind < 14 ? 40 : kind < 17 ? 400 : 32767;
        line.start = {point(-reach, reach), point(-reach, reach)};
        const int dx = integer(1, kind < 14 ? 30 : reach);
        const int dy = kind == 19 ? integer(-3, dx + 3) : integer(0, dx - 1);
        line.end = {static_cast<std::int16_t>(line.start.x + dx),
                    static_cast<std::int16_t>(line.start.y + dy)};
        line.thickness = thickness();
        line.thickvar = integer(0, 2) == 0 ? 0.0f : real(-20.0f, 20.0f);
        line.patternIndex = integer(-1, 6);
        line.startPointsOnly = integer(0, 5) == 0;
        return line;
    }

private:
    float thickness() {
        switch (integer(0, 9)) {
            case 0: return real(-3.0f, 0.5f);
            case 1: return real(100.0f, 20000.0f);
            case 2: return std::numeric_limits<float>::infinity();
            default: return real(0.0f, 12.0f);
        }
    }

    int integer(int low, int high) {
        return low + static_cast<int>(generator_() % static_cast<std::uint32_t>(high - low + 1));
    }

    float real(float low, float high) {
        return low + (high - low) * static_cast<float>(generator_() / 4294967296.0);
    }

    std::int16_t point(int low, int high) { return static_cast<std::int16_t>(integer(low, high)); }

    std::mt19937 generator_;
};
