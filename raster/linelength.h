#pragma once

#include <cstdint>

// Euclidean length of (a, b) as a single; the sum of squares is exact.
float LineLength(std::int16_t a, std::int16_t b);

