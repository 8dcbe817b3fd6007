#pragma once

#include <cstdint>

// Euclidean length of (a, b) as a single; the sum of squares is exact.
float LineLength(std::int16_t a, std::int16_t b);

// Thickness at step i of n: i * thickvar / n + thickness, formed in extended
// precision and rounded to a single. n must not be 0.
float ThicknessAt(std::int16_t i, std::int16_t n, float thickness, float thickvar);
