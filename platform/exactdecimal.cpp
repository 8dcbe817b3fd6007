/*
 * Converts a binary floating-point value to decimal digits with big integers, so no step rounds.
 */
#include "platform/exactdecimal.h"

#include "platform/cppint.h"

ExactDecimal exactDecimal(std::uint64_t mantissa, int binaryExponent) {
    using boost::multiprecision::cpp_int;
    ExactDecimal result;
    if (binaryExponent >= 0) {
        result.digits = (cpp_int(mantissa) << binaryExponent).str();
        result.exponent = static_cast<int>(result.digits.size());
    } else {
        // m × 2^-k = m × 5^k × 10^-k.
        result.digits =
            (cpp_int(mantissa) * pow(cpp_int(5), static_cast<unsigned>(-binaryExponent))).str();
        // For 1 × 2^-4 the digits are "625" and the exponent is 3 - 4 = -1, that is 0.625 × 10^-1
        // = 0.0625.
        result.exponent = static_cast<int>(result.digits.size()) + binaryExponent;
    }
    return result;
}
