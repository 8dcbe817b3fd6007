#include "platform/softextended.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "platform/cppint.h"

namespace {

using boost::multiprecision::cpp_int;
__extension__ using Wide = unsigned __int128;

// A binary format: significand digits, the exponent of the lowest bit of
// the smallest subnormal, the exponent of the leading bit of the largest
// finite value.
struct Format {
    int digits;
    int lowestExponent;
    int highestExponent;
};
constexpr Format kExtended{64, -16445, 16383};
constexpr Format kDouble{53, -1074, 1023};
constexpr Format kSingle{24, -149, 127};

constexpr std::uint16_t kSignBit = 0x8000;
constexpr std::uint16_t kTopExponent = 0x7FFF;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
// The biased exponent of a normal value is its lowest bit's exponent plus this.
constexpr int kBias = 16446;

// The smallest and the largest decimal exponents of a non-zero text that
// still need working out: below, the value is less than half the smallest
// subnormal; above, more than the largest finite value.
constexpr int kDecimalUnderflow = -4952;
constexpr int kDecimalOverflow = 4933;

// Bits a quotient or a square root is worked out to before rounding: more
// than the 64 kept, a guard bit and a sticky bit.
constexpr int kWorkingBits = 130;

int bitLength(Wide value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    if (high != 0) return 128 - std::countl_zero(high);
    return 64 - std::countl_zero(static_cast<std::uint64_t>(value));
}

Wide lowBitsOf(const cpp_int& value) {
    const cpp_int mask = (cpp_int(1) << 64) - 1;
    return Wide{(value >> 64).convert_to<std::uint64_t>()} << 64 |
           (value & mask).convert_to<std::uint64_t>();
}

// A rounded finite value: mantissa × 2^exponent, or an overflow.
struct Rounding {
    bool overflow = false;
    std::uint64_t mantissa = 0;
    int exponent = 0;
};

// (magnitude + sticky·ε) × 2^exponent, magnitude not zero, rounded to the
// format to nearest, ties to even, with gradual underflow.
Rounding roundTo(Format format, Wide magnitude, int exponent, bool sticky) {
    const int lowest =
        std::max(exponent + bitLength(magnitude) - format.digits, format.lowestExponent);
    const int shift = lowest - exponent;
    Wide kept = 0;
    if (shift <= 0) {
        // Fits in the significand: exact (an inexact magnitude always has
        // more bits than the format keeps).
        kept = magnitude << -shift;
    } else {
        kept = shift >= 128 ? 0 : magnitude >> shift;
        const Wide rest = shift >= 128 ? magnitude : magnitude - (kept << shift);
        // Below a half when the half lies beyond the magnitude's bits.
        if (shift - 1 < 128) {
            const Wide half = Wide{1} << (shift - 1);
            if (rest > half || (rest == half && (sticky || (kept & 1) != 0))) ++kept;
        }
    }
    int keptExponent = lowest;
    if (bitLength(kept) > format.digits) {  // rounding up carried into a new bit
        kept >>= 1;
        ++keptExponent;
    }
    if (kept != 0 && bitLength(kept) - 1 + keptExponent > format.highestExponent) return {true};
    return {false, static_cast<std::uint64_t>(kept), keptExponent};
}

}  // namespace

SoftExtended SoftExtended::nan() {
    SoftExtended value;
    value.negative_ = true;  // the x87 default NaN has its sign set
    value.kind_ = Kind::nan;
    return value;
}

SoftExtended SoftExtended::infinity(bool negative) {
    SoftExtended value;
    value.negative_ = negative;
    value.kind_ = Kind::infinite;
    return value;
}

SoftExtended SoftExtended::rounded(bool negative, Wide magnitude, std::int32_t exponent,
                                   bool sticky) {
    SoftExtended value;
    value.negative_ = negative;
    if (magnitude == 0) return value;
    const Rounding r = roundTo(kExtended, magnitude, exponent, sticky);
    if (r.overflow) return infinity(negative);
    if (r.mantissa == 0) return value;
    value.mantissa_ = r.mantissa;
    value.exponent_ = r.exponent;
    return value;
}

SoftExtended SoftExtended::fromInteger(std::int64_t value) {
    const auto magnitude = value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                     : static_cast<std::uint64_t>(value);
    return rounded(value < 0, magnitude, 0, false);
}

SoftExtended SoftExtended::fromDouble(double value) {
    if (std::isnan(value)) return nan();
    const bool negative = std::signbit(value);
    if (std::isinf(value)) return infinity(negative);
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, kDouble.digits));
    return rounded(negative, mantissa, exponent - kDouble.digits, false);
}

SoftExtended SoftExtended::fromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
    const bool negative = (signAndExponent & kSignBit) != 0;
    const int biased = signAndExponent & kTopExponent;
    if (biased == kTopExponent) return significand == kIntegerBit ? infinity(negative) : nan();
    // A denormal, or a pseudo-denormal with its integer bit set, scales its
    // significand as the smallest normal exponent does.
    if (biased == 0) return rounded(negative, significand, kLowestExponent, false);
    // An unnormal (integer bit clear) is an invalid operand to the x87 unit.
    if ((significand & kIntegerBit) == 0) return nan();
    return rounded(negative, significand, biased - kBias, false);
}

std::uint16_t SoftExtended::signAndExponent() const {
    const std::uint16_t sign = negative_ ? kSignBit : 0;
    if (kind_ != Kind::finite) return sign | kTopExponent;
    const bool normal = (mantissa_ & kIntegerBit) != 0;
    return sign | static_cast<std::uint16_t>(normal ? exponent_ + kBias : 0);
}

std::uint64_t SoftExtended::significand() const {
    switch (kind_) {
    case Kind::finite:
        return mantissa_;
    case Kind::infinite:
        return kIntegerBit;
    case Kind::nan:
        return kIntegerBit | kIntegerBit >> 1;  // the quiet bit
    }
    return 0;
}

SoftExtended SoftExtended::fromDecimal(bool negative, std::string_view digits, int exponent) {
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty()) return rounded(negative, 0, 0, false);
    if (exponent >= kDecimalOverflow) return infinity(negative);
    if (exponent + static_cast<int>(digits.size()) <= kDecimalUnderflow) {
        return rounded(negative, 0, 0, false);
    }

    const cpp_int integer{std::string(digits)};
    cpp_int magnitude;
    int binaryExponent = 0;
    bool sticky = false;
    if (exponent >= 0) {
        magnitude = integer * boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(exponent));
    } else {
        // The quotient to kWorkingBits bits at least; the remainder is sticky.
        const cpp_int divisor = boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(-exponent));
        const int shift = std::max(
            0, kWorkingBits + static_cast<int>(msb(divisor)) - static_cast<int>(msb(integer)));
        cpp_int remainder;
        divide_qr(cpp_int(integer << shift), divisor, magnitude, remainder);
        sticky = remainder != 0;
        binaryExponent = -shift;
    }
    // Kept to 128 bits, the rest sticky.
    const int excess = static_cast<int>(msb(magnitude)) + 1 - 128;
    if (excess > 0) {
        sticky = sticky || static_cast<int>(lsb(magnitude)) < excess;
        magnitude >>= excess;
        binaryExponent += excess;
    }
    return rounded(negative, lowBitsOf(magnitude), binaryExponent, sticky);
}

namespace {

// A value of kind (finite, infinite or NaN) rounded to the narrower format.
template <typename Real>
Real narrowed(Format format, bool nan, bool infinite, bool negative, std::uint64_t mantissa,
              int exponent) {
    if (nan) return std::numeric_limits<Real>::quiet_NaN();
    Real magnitude = std::numeric_limits<Real>::infinity();
    if (!infinite && mantissa == 0) {
        magnitude = 0;
    } else if (!infinite) {
        const Rounding r = roundTo(format, mantissa, exponent, false);
        if (!r.overflow) magnitude = std::ldexp(static_cast<Real>(r.mantissa), r.exponent);
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace

float SoftExtended::toFloat() const {
    return narrowed<float>(kSingle, isNaN(), isInfinite(), negative_, mantissa_, exponent_);
}

double SoftExtended::toDouble() const {
    return narrowed<double>(kDouble, isNaN(), isInfinite(), negative_, mantissa_, exponent_);
}

SoftExtended operator+(SoftExtended a, SoftExtended b) {
    if (a.isNaN() || b.isNaN()) return SoftExtended::nan();
    if (a.isInfinite() || b.isInfinite()) {
        if (a.isInfinite() && b.isInfinite() && a.negative_ != b.negative_) return SoftExtended::nan();
        return a.isInfinite() ? a : b;
    }
    // An exact zero sum is +0, unless both terms are -0.
    if (a.isZero() && b.isZero()) return SoftExtended::rounded(a.negative_ && b.negative_, 0, 0, false);
    if (a.isZero()) return b;
    if (b.isZero()) return a;

    if (a.exponent_ < b.exponent_) std::swap(a, b);
    const int difference = a.exponent_ - b.exponent_;
    // Up to 62 bits apart both fit in 128 bits exactly; further apart, a
    // (then normal) is shifted up by 62 and b's bits below the window only
    // make a sticky bit, far below the 66 bits that rounding looks at.
    constexpr int kWindow = 62;
    Wide big = Wide{a.mantissa_} << std::min(difference, kWindow);
    Wide small = b.mantissa_;
    int exponent = b.exponent_;
    bool sticky = false;
    if (difference > kWindow) {
        const int dropped = difference - kWindow;
        exponent = a.exponent_ - kWindow;
        if (dropped >= 64) {
            small = 0;
            sticky = true;
        } else {
            small = b.mantissa_ >> dropped;
            sticky = (b.mantissa_ & ((std::uint64_t{1} << dropped) - 1)) != 0;
        }
    }
    if (a.negative_ == b.negative_) return SoftExtended::rounded(a.negative_, big + small, exponent, sticky);
    // Opposite signs; with a sticky bit the true difference is a little
    // less than big - small.
    if (sticky) return SoftExtended::rounded(a.negative_, big - small - 1, exponent, true);
    if (big == small) return SoftExtended::rounded(false, 0, 0, false);
    if (big > small) return SoftExtended::rounded(a.negative_, big - small, exponent, false);
    return SoftExtended::rounded(b.negative_, small - big, exponent, false);
}

SoftExtended operator*(SoftExtended a, SoftExtended b) {
    if (a.isNaN() || b.isNaN()) return SoftExtended::nan();
    const bool negative = a.negative_ != b.negative_;
    if (a.isInfinite() || b.isInfinite()) {
        if (a.isZero() || b.isZero()) return SoftExtended::nan();
        return SoftExtended::infinity(negative);
    }
    return SoftExtended::rounded(negative, Wide{a.mantissa_} * b.mantissa_, a.exponent_ + b.exponent_,
                                 false);
}

SoftExtended operator/(SoftExtended a, SoftExtended b) {
    if (a.isNaN() || b.isNaN()) return SoftExtended::nan();
    const bool negative = a.negative_ != b.negative_;
    if (a.isInfinite()) return b.isInfinite() ? SoftExtended::nan() : SoftExtended::infinity(negative);
    if (b.isInfinite()) return SoftExtended::rounded(negative, 0, 0, false);
    if (b.isZero()) return a.isZero() ? SoftExtended::nan() : SoftExtended::infinity(negative);
    if (a.isZero()) return SoftExtended::rounded(negative, 0, 0, false);

    // Both significands normalised to bit 63, so that the quotient of the
    // long division below has 126 bits or more.
    const int shiftA = std::countl_zero(a.mantissa_);
    const int shiftB = std::countl_zero(b.mantissa_);
    const std::uint64_t ma = a.mantissa_ << shiftA;
    const std::uint64_t mb = b.mantissa_ << shiftB;
    const Wide dividend = Wide{ma} << 64;
    const Wide high = dividend / mb;  // below 2^65
    const Wide second = (dividend % mb) << 64;
    const Wide low = second / mb;  // below 2^64
    const bool sticky = (low & 3) != 0 || second % mb != 0;
    const Wide quotient = high << 62 | low >> 2;
    const int exponent = (a.exponent_ - shiftA) - (b.exponent_ - shiftB) - 64 - 62;
    return SoftExtended::rounded(negative, quotient, exponent, sticky);
}

SoftExtended sqrt(SoftExtended a) {
    if (a.isNaN()) return SoftExtended::nan();
    if (a.isZero()) return a;  // sqrt(-0) is -0
    if (a.negative_) return SoftExtended::nan();
    if (a.isInfinite()) return a;

    // m × 2^e with m normalised to bit 63 and e even; the root of m × 2^72
    // then has 68 bits or more.
    constexpr int kScale = 72;
    const int shift = std::countl_zero(a.mantissa_);
    int exponent = a.exponent_ - shift;
    cpp_int radicand(a.mantissa_ << shift);
    if (exponent % 2 != 0) {
        radicand <<= 1;
        --exponent;
    }
    radicand <<= kScale;
    cpp_int remainder;
    const cpp_int root = boost::multiprecision::sqrt(radicand, remainder);
    return SoftExtended::rounded(false, lowBitsOf(root), (exponent - kScale) / 2, remainder != 0);
}

int SoftExtended::compare(SoftExtended a, SoftExtended b) {
    if (a.isNaN() || b.isNaN()) return 2;
    if (a.isZero() && b.isZero()) return 0;
    if (a.negative_ != b.negative_) return a.negative_ ? -1 : 1;
    // Same sign: order the magnitudes. Infinity is above every finite value;
    // finite ones order by exponent, then mantissa (a normal mantissa has
    // bit 63 set, so a higher exponent is a larger value).
    int magnitude = 0;
    if (a.isInfinite() || b.isInfinite()) {
        magnitude = a.isInfinite() == b.isInfinite() ? 0 : (a.isInfinite() ? 1 : -1);
    } else {
        const auto ka = std::pair(a.exponent_, a.mantissa_);
        const auto kb = std::pair(b.exponent_, b.mantissa_);
        magnitude = ka == kb ? 0 : (ka < kb ? -1 : 1);
    }
    return a.negative_ ? -magnitude : magnitude;
}
