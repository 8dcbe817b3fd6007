#pragma once

#include <cstdint>

// Thickness at step i of n: i * thickvar / n + thickness, formed in extended
// precision and rounded to a single. n must not be 0.
float ThicknessAt(std::int16_t i, std::int16_t n, float thickness, float thickvar);
