#pragma once

#include <cstdint>
#include <string>

// The exact decimal expansion of mantissa × 2^binaryExponent (mantissa > 0):
// its digits D without a leading zero and the exponent for which the value
// is 0.D × 10^exponent. Every binary fraction has a finite expansion.
struct ExactDecimal {
    std::string digits;
    int exponent = 0;
};

ExactDecimal exactDecimal(std::uint64_t mantissa, int binaryExponent);
