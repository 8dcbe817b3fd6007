#pragma once

// Extended: the one real type of the core's extended-precision arithmetic,
// IEEE 754 binary64-extended (64-bit significand, 15-bit exponent,
// subnormals, round to nearest even) on every machine. Where long double is
// the x87 format it is long double itself; elsewhere, or when the build
// defines THICKLINE_SOFT_EXTENDED, the same format in software.
//
// Both types take integers of up to 64 bits, floats and doubles exactly,
// give +, -, *, /, sqrt, fabs and the comparisons, and round to float and
// double with toFloat and toDouble.

#include <cfloat>

#if !defined(THICKLINE_SOFT_EXTENDED) && (defined(__x86_64__) || defined(__i386__)) && \
    LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381
#include "platform/nativeextended.h"
using Extended = NativeExtended;
inline constexpr bool kNativeExtended = true;
#else
#include "platform/softextended.h"
using Extended = SoftExtended;
inline constexpr bool kNativeExtended = false;
#endif
