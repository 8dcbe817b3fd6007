#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#include "platform/softextended.h"

// Binary64-extended as the machine's long double, where that is the x87
// format: every operation is one instruction, inlined.
class NativeExtended {
public:
    // Stops the build where long double has another format, since the byte offsets and the 64-bit
    // precision below rely on this one.
    static_assert(std::numeric_limits<long double>::is_iec559 &&
                  std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384 &&
                  std::numeric_limits<long double>::min_exponent == -16381 &&
                  std::numeric_limits<long double>::has_denorm == std::denorm_present,
                  "long double is not the x87 extended format");

    constexpr NativeExtended() = default;

    // A signed integer of up to 64 bits fits the significand, so nothing is rounded. An unsigned
    // argument matches neither constructor and does not compile without a cast.
    template <std::signed_integral T>
        requires(sizeof(T) <= sizeof(std::int64_t))
    NativeExtended(T value) : value_(static_cast<long double>(value)) {}
    // The size limit shuts out long double, so a raw value cannot convert implicitly; the class
    // wraps its own results with of().
    template <std::floating_point T>
        requires(sizeof(T) <= sizeof(double))
    NativeExtended(T value) : value_(value) {}

    // The x87 memory layout: the significand in the low eight bytes, then
    // sign and biased exponent.
    static NativeExtended fromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
        // The value fills 10 bytes, but long double is larger; zeroing the array gives the padding
        // bytes a defined content.
        unsigned char bytes[sizeof(long double)] = {};
        std::memcpy(bytes, &significand, sizeof significand);
        std::memcpy(bytes + sizeof significand, &signAndExponent, sizeof signAndExponent);
        NativeExtended value;
        std::memcpy(&value.value_, bytes, sizeof bytes);
        return value;
    }
    std::uint16_t signAndExponent() const {
        std::uint16_t bits = 0;
        // Offset 8 skips the significand. The sign is the top bit: 1.0 reads 0x3FFF and -1.0 reads
        // 0xBFFF.
        std::memcpy(&bits, reinterpret_cast<const unsigned char*>(&value_) + 8, sizeof bits);
        return bits;
    }
    std::uint64_t significand() const {
        std::uint64_t bits = 0;
        // The leading one is stored explicitly in this format, so 1.0 reads 0x8000000000000000.
        std::memcpy(&bits, &value_, sizeof bits);
        return bits;
    }

    // Worked out by the software type, whose result is the same value.
    static NativeExtended fromDecimal(bool negative, std::string_view digits, int exponent) {
        const SoftExtended soft = SoftExtended::fromDecimal(negative, digits, exponent);
        return fromBits(soft.signAndExponent(), soft.significand());
    }

    float toFloat() const { return static_cast<float>(value_); }
    double toDouble() const { return static_cast<double>(value_); }

    bool isNaN() const { return std::isnan(value_); }
    bool isInfinite() const { return std::isinf(value_); }
    // Tests the sign bit, so it is true for -0.0 as well, unlike a comparison with zero.
    bool isNegative() const { return std::signbit(value_); }

    friend NativeExtended operator+(NativeExtended a, NativeExtended b) { return of(a.value_ + b.value_); }
    friend NativeExtended operator-(NativeExtended a, NativeExtended b) { return of(a.value_ - b.value_); }
    friend NativeExtended operator*(NativeExtended a, NativeExtended b) { return of(a.value_ * b.value_); }
    friend NativeExtended operator/(NativeExtended a, NativeExtended b) { return of(a.value_ / b.value_); }
    friend NativeExtended operator-(NativeExtended a) { return of(-a.value_); }
    friend NativeExtended sqrt(NativeExtended a) { return of(std::sqrt(a.value_)); }
    friend NativeExtended fabs(NativeExtended a) { return of(std::fabs(a.value_)); }

    // The comparisons follow IEEE rules: a NaN is not equal even to itself, and -0.0 equals 0.0.
    friend bool operator==(NativeExtended a, NativeExtended b) { return a.value_ == b.value_; }
    friend bool operator<(NativeExtended a, NativeExtended b) { return a.value_ < b.value_; }
    friend bool operator>(NativeExtended a, NativeExtended b) { return a.value_ > b.value_; }
    friend bool operator<=(NativeExtended a, NativeExtended b) { return a.value_ <= b.value_; }
    friend bool operator>=(NativeExtended a, NativeExtended b) { return a.value_ >= b.value_; }

private:
    static NativeExtended of(long double value) {
        NativeExtended result;
        result.value_ = value;
        return result;
    }

    long double value_ = 0.0L;
};
