#pragma once

// The machine's long double as x87 bits and back, where long double is the
// x87 format: for checks that hold Extended against long double on x86.

#include <cfloat>
#include <cstdint>
#include <cstring>

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define THICKLINE_X87_LONG_DOUBLE 1

// The x87 memory layout: the significand in the low eight bytes, then sign
// and biased exponent.
struct X87Bits {
    std::uint16_t signAndExponent = 0;
    std::uint64_t significand = 0;
};

inline X87Bits x87BitsOf(long double value) {
    X87Bits bits;
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof bytes);
    std::memcpy(&bits.significand, bytes, sizeof bits.significand);
    std::memcpy(&bits.signAndExponent, bytes + sizeof bits.significand, sizeof bits.signAndExponent);
    return bits;
}

inline long double x87Value(X87Bits bits) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &bits.significand, sizeof bits.significand);
    std::memcpy(bytes + sizeof bits.significand, &bits.signAndExponent, sizeof bits.signAndExponent);
    long double value = 0;
    std::memcpy(&value, bytes, sizeof bytes);
    return value;
}

// An Extended or SoftExtended value as long double.
template <class Real>
long double x87Value(const Real& value) {
    return x87Value(X87Bits{value.signAndExponent(), value.significand()});
}

#endif
