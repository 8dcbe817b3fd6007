#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

// IEEE 754 binary64-extended in software: a 64-bit significand with an
// explicit integer bit, a 15-bit exponent, subnormals down to 2^-16445,
// signed zeros and infinities, every operation rounded to nearest, ties to
// even, as the x87 unit computes with its precision control at 64 bits.
// NaN payloads are not kept: every NaN result is the x87 default NaN.
//
// A finite value is mantissa × 2^exponent: a normal one has bit 63 of the
// mantissa set, a subnormal or zero one has exponent -16445.
class SoftExtended {
public:
    constexpr SoftExtended() = default;

    // Every integer of up to 64 bits and every float and double are exact.
    template <std::signed_integral T>
        requires(sizeof(T) <= sizeof(std::int64_t))
    SoftExtended(T value) : SoftExtended(fromInteger(value)) {}
    template <std::floating_point T>
        requires(sizeof(T) <= sizeof(double))
    SoftExtended(T value) : SoftExtended(fromDouble(value)) {}

    // The x87 memory layout's two parts: sign and biased exponent, and the
    // significand with its integer bit.
    static SoftExtended fromBits(std::uint16_t signAndExponent, std::uint64_t significand);
    std::uint16_t signAndExponent() const;
    std::uint64_t significand() const;

    // digits × 10^exponent, negated when negative, correctly rounded;
    // digits are ASCII decimal digits (none is zero). Beyond the largest
    // finite value it is an infinity.
    static SoftExtended fromDecimal(bool negative, std::string_view digits, int exponent);

    // Correctly rounded to the narrower format, subnormals and overflow to
    // infinity included.
    float toFloat() const;
    double toDouble() const;

    bool isNaN() const { return kind_ == Kind::nan; }
    bool isInfinite() const { return kind_ == Kind::infinite; }
    bool isNegative() const { return negative_; }

    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b) { return a + -b; }
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a) {
        a.negative_ = !a.negative_;
        return a;
    }
    friend SoftExtended sqrt(SoftExtended a);
    friend SoftExtended fabs(SoftExtended a) {
        a.negative_ = false;
        return a;
    }

    // IEEE comparisons: -0 equals +0, NaN is unordered.
    friend bool operator==(SoftExtended a, SoftExtended b) { return compare(a, b) == 0; }
    friend bool operator<(SoftExtended a, SoftExtended b) { return compare(a, b) == -1; }
    friend bool operator>(SoftExtended a, SoftExtended b) { return compare(a, b) == 1; }
    friend bool operator<=(SoftExtended a, SoftExtended b) { return b >= a; }
    friend bool operator>=(SoftExtended a, SoftExtended b) {
        const int c = compare(a, b);
        return c == 0 || c == 1;
    }

private:
    enum class Kind : std::uint8_t { finite, infinite, nan };

    static SoftExtended fromInteger(std::int64_t value);
    static SoftExtended fromDouble(double value);
    static SoftExtended nan();
    static SoftExtended infinity(bool negative);
    // (magnitude + sticky·ε) × 2^exponent rounded, where sticky says that
    // bits below the magnitude's lowest one are set (then the magnitude has
    // more than 66 significant bits).
    __extension__ using Wide = unsigned __int128;
    static SoftExtended rounded(bool negative, Wide magnitude, std::int32_t exponent, bool sticky);
    // -1, 0 or 1 as a < b, a == b, a > b; 2 when unordered.
    static int compare(SoftExtended a, SoftExtended b);

    bool isZero() const { return kind_ == Kind::finite && mantissa_ == 0; }

    bool negative_ = false;
    Kind kind_ = Kind::finite;
    std::int32_t exponent_ = kLowestExponent;
    std::uint64_t mantissa_ = 0;

    static constexpr std::int32_t kLowestExponent = -16445;
};
