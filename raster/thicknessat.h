#pragma once

#include <cstdint>

// Thickness at step i of n: i * thickvar / n + thickness, formed in extended
// precision and rounded to a single. n must not be 0.
float ThicknessAt(std::int16_t i, std::int16_t n, float thickness, float thickvar);

// The thickness limit of a run: 2 × thickness × length, formed in extended
// precision (where the product cannot overflow and 2 × thickness is exact,
// so the order of the factors does not matter) and rounded to a single.
float thicknessLimit(float thickness, float length);

// The greatest integer not above limit, or INT32_MIN for a limit below
// every int32: an integer term t lies within the limit (t <= limit, compared
// exactly) exactly when t <= lastTermWithin(limit). limit must not be NaN.
std::int32_t lastTermWithin(float limit);
