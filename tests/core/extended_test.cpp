#include "platform/extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/cppint.h"
#include "platform/softextended.h"
#include "testsupport/bitcast.h"
#include "testsupport/x87value.h"

namespace {

Extended bits(std::uint16_t signAndExponent, std::uint64_t significand) {
    return Extended::fromBits(signAndExponent, significand);
}

::testing::AssertionResult sameBits(Extended actual, Extended expected) {
    if (actual.signAndExponent() == expected.signAndExponent() &&
        actual.significand() == expected.significand()) {
        return ::testing::AssertionSuccess();
    }
    char text[96];
    std::snprintf(text, sizeof text, "%04X %016llX, expected %04X %016llX", actual.signAndExponent(),
                  static_cast<unsigned long long>(actual.significand()), expected.signAndExponent(),
                  static_cast<unsigned long long>(expected.significand()));
    return ::testing::AssertionFailure() << text;
}

constexpr std::uint64_t kOnes = ~std::uint64_t{0};
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

// Results worked out by hand from the format, the same on every machine.
TEST(Extended, RoundsEveryOperationToNearestEven) {
    // 1 - (1 + 2^-63)·2^-65 lies just below the midpoint between 1 - 2^-64
    // and 1, so it rounds down; 1 - 2^-65 is that midpoint and rounds to the
    // even 1.
    EXPECT_TRUE(sameBits(Extended(1) - bits(0x3FBE, kTop | 1), bits(0x3FFE, kOnes)));
    EXPECT_TRUE(sameBits(Extended(1) - bits(0x3FBE, kTop), Extended(1)));
    // 2^63 + 1/2 is a tie that goes to the even 2^63; 2^63 + 3/2 to 2^63 + 2.
    EXPECT_TRUE(sameBits(Extended(std::int64_t{1} << 62) * 2 + 0.5, bits(0x403E, kTop)));
    EXPECT_TRUE(sameBits(bits(0x403E, kTop | 1) + 0.5, bits(0x403E, kTop | 2)));
    // (2^64 - 1)² = 2^128 - 2^65 + 1 rounds to 2^128 - 2^65.
    EXPECT_TRUE(sameBits(bits(0x403E, kOnes) * bits(0x403E, kOnes), bits(0x407E, kOnes - 1)));
    EXPECT_TRUE(sameBits(Extended(1) / 3, bits(0x3FFD, 0xAAAAAAAAAAAAAAAB)));
    EXPECT_TRUE(sameBits(sqrt(Extended(292)), bits(0x4003, 0x88B43D4570A51B93)));
    EXPECT_TRUE(sameBits(sqrt(Extended(2)), bits(0x3FFF, 0xB504F333F9DE6484)));
}

TEST(Extended, KeepsSubnormalsSignedZerosAndInfinities) {
    const Extended smallestNormal = bits(0x0001, kTop);
    // Half the smallest normal is a subnormal; the smallest subnormal halved
    // is a tie between 0 and itself, and goes to the even 0.
    EXPECT_TRUE(sameBits(smallestNormal / 2, bits(0x0000, kTop >> 1)));
    EXPECT_TRUE(sameBits(bits(0x0000, 1) / 2, Extended(0)));
    EXPECT_TRUE(sameBits(bits(0x0000, 3) / 2, bits(0x0000, 2)));
    EXPECT_TRUE(sameBits(bits(0x0000, kOnes >> 1) + bits(0x0000, 1), smallestNormal));
    EXPECT_TRUE(sameBits(-Extended(0) + -Extended(0), bits(0x8000, 0)));
    EXPECT_TRUE(sameBits(Extended(3) - Extended(3), Extended(0)));
    EXPECT_TRUE(sameBits(Extended(-1) * 0, bits(0x8000, 0)));
    EXPECT_TRUE(sameBits(sqrt(-Extended(0)), bits(0x8000, 0)));
    EXPECT_TRUE(-Extended(0) == Extended(0));
    // The largest finite value plus half its last place overflows.
    const Extended largest = bits(0x7FFE, kOnes);
    EXPECT_TRUE(sameBits(largest + bits(0x7FBE, kTop), bits(0x7FFF, kTop)));
    EXPECT_TRUE(sameBits(largest + bits(0x7FBD, kOnes), largest));
    EXPECT_TRUE(sameBits(Extended(1) / 0, bits(0x7FFF, kTop)));
    EXPECT_TRUE((Extended(0) / 0).isNaN());
    EXPECT_FALSE(Extended(0) / 0 == Extended(0) / 0);
}

TEST(Extended, RoundsToFloatAndDouble) {
    // Just above the midpoint between 1 and the next single, in extended:
    // rounded once to single it is 1.
    const Extended nearMidpoint = bits(0x3FFF, 0x8000008000000000);
    EXPECT_EQ(nearMidpoint.toFloat(), 1.0f);
    EXPECT_EQ(bits(0x3FFF, 0x8000008000000001).toFloat(), std::nextafter(1.0f, 2.0f));
    EXPECT_EQ(bits(0x3FFF, 0x8000000000000400).toDouble(), 1.0);
    EXPECT_EQ(bits(0x3FFF, 0x8000000000000C00).toDouble(), 1.0 + 0x1p-51);
    EXPECT_EQ(bits(0x3F6A, kTop).toFloat(), 0x1p-149f);  // the smallest subnormal single
    EXPECT_EQ(bits(0x3F69, kTop).toFloat(), 0.0f);       // half of it, a tie to 0
    EXPECT_EQ(bits(0x407F, kTop).toFloat(), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::signbit(bits(0x8001, kTop).toDouble()));
}

#ifdef THICKLINE_X87_LONG_DOUBLE

// The software type against the machine's x87 arithmetic, on operands drawn
// to the hard cases: sums of opposite signs whose exponents differ by 63 to
// 66, ties, subnormals and the edge of underflow, signed zeros, the largest
// finite value and its overflow, and decimal texts near a midpoint.
class Operands {
public:
    explicit Operands(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        // SplitMix64.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    int integer(int low, int high) {
        return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
    }

    // A significand: random, all ones, a power of two, short (ties in
    // products and quotients), or just above and below a power of two.
    std::uint64_t significand() {
        switch (integer(0, 7)) {
            case 0: return kOnes;
            case 1: return kTop;
            case 2: return kTop | 1;
            case 3: return kTop | (next() >> integer(1, 63)) | 1;
            case 4: return kTop | (next() >> 1 & (kOnes << integer(20, 62)));
            default: return kTop | next();
        }
    }

    // A biased exponent near one of the edges, or anywhere.
    int exponent() {
        switch (integer(0, 5)) {
            case 0: return integer(1, 70);                  // just above the subnormals
            case 1: return integer(0x7FFE - 70, 0x7FFE);    // near the largest finite value
            case 2: return integer(0x3FFF - 70, 0x3FFF + 70);  // near 1
            default: return integer(1, 0x7FFE);
        }
    }

    SoftExtended value() {
        const std::uint16_t sign = next() % 2 ? 0x8000 : 0;
        switch (integer(0, 31)) {
            case 0: return SoftExtended::fromBits(sign, 0);                          // zero
            case 1: return SoftExtended::fromBits(sign, next() >> integer(1, 63));  // subnormal
            case 2: return SoftExtended::fromBits(sign | 0x7FFF, kTop);             // infinity
            case 3: return SoftExtended::fromBits(sign | 0x7FFE, kOnes);            // largest
            default:
                return SoftExtended::fromBits(sign | static_cast<std::uint16_t>(exponent()),
                                              significand());
        }
    }

    // A second operand for a sum: of the opposite sign mostly, its exponent
    // 63 to 66 below the first's, or near it.
    SoftExtended partnerOf(SoftExtended a) {
        const int e = a.signAndExponent() & 0x7FFF;
        if (e == 0 || e == 0x7FFF || integer(0, 3) == 0) return value();
        const int difference = integer(0, 2) == 0 ? integer(-3, 70) : integer(63, 66);
        const int partner = e - difference;
        const std::uint16_t sign = (a.signAndExponent() & 0x8000) ^ (integer(0, 4) ? 0x8000 : 0);
        if (partner < 1) return SoftExtended::fromBits(sign, next() >> integer(1, 63));
        return SoftExtended::fromBits(sign | static_cast<std::uint16_t>(std::min(partner, 0x7FFE)),
                                      significand());
    }

private:
    std::uint64_t state_;
};

bool agree(SoftExtended soft, long double native) {
    if (soft.isNaN()) return std::isnan(native);
    const X87Bits expected = x87BitsOf(native);
    return soft.signAndExponent() == expected.signAndExponent &&
           soft.significand() == expected.significand;
}

std::string describe(SoftExtended value) {
    char text[64];
    std::snprintf(text, sizeof text, "%04X %016llX (%.21Lg)", value.signAndExponent(),
                  static_cast<unsigned long long>(value.significand()), x87Value(value));
    return text;
}

// Cases per operation; decimal texts, worked out in multi-precision
// integers, are fewer.
constexpr int kOperandsPerOperation = 1 << 21;
constexpr int kDecimalTexts = 1 << 18;

// Runs check over count cases and reports the count.
template <class Check>
void compareMany(const char* operation, Check check, int count = kOperandsPerOperation) {
    std::uint64_t seed = 0xCBF29CE484222325u;  // FNV-1a of the name: a seed per operation
    for (const char* c = operation; *c != 0; ++c) seed = (seed ^ static_cast<unsigned char>(*c)) * 0x100000001B3u;
    Operands operands(seed);
    long differences = 0;
    for (int i = 0; i < count; ++i) {
        if (!check(operands) && ++differences <= 5) ADD_FAILURE() << operation << " differs, case " << i;
    }
    std::printf("%s: %d operand sets compared with x87, %ld differences\n", operation, count,
                differences);
    EXPECT_EQ(differences, 0) << operation;
}

template <class Soft, class Native>
auto binary(Soft soft, Native native) {
    return [=](Operands& operands) {
        const SoftExtended a = operands.value();
        const SoftExtended b = operands.integer(0, 1) ? operands.partnerOf(a) : operands.value();
        const bool same = agree(soft(a, b), native(x87Value(a), x87Value(b)));
        if (!same) ADD_FAILURE() << describe(a) << " and " << describe(b);
        return same;
    };
}

TEST(SoftExtendedAgainstX87, AddsAndSubtracts) {
    compareMany("addition", binary([](SoftExtended a, SoftExtended b) { return a + b; },
                                   [](long double a, long double b) { return a + b; }));
    compareMany("subtraction", binary([](SoftExtended a, SoftExtended b) { return a - b; },
                                      [](long double a, long double b) { return a - b; }));
}

TEST(SoftExtendedAgainstX87, MultipliesAndDivides) {
    compareMany("multiplication", binary([](SoftExtended a, SoftExtended b) { return a * b; },
                                         [](long double a, long double b) { return a * b; }));
    compareMany("division", binary([](SoftExtended a, SoftExtended b) { return a / b; },
                                   [](long double a, long double b) { return a / b; }));
}

TEST(SoftExtendedAgainstX87, TakesSquareRootsAndCompares) {
    compareMany("square root", [](Operands& operands) {
        const SoftExtended a = operands.value();
        const bool same = agree(sqrt(a), std::sqrt(x87Value(a)));
        if (!same) ADD_FAILURE() << describe(a);
        return same;
    });
    compareMany("comparison", [](Operands& operands) {
        const SoftExtended a = operands.value();
        const SoftExtended b = operands.integer(0, 3) ? operands.partnerOf(a) : a;
        const long double x = x87Value(a);
        const long double y = x87Value(b);
        return (a < b) == (x < y) && (a > b) == (x > y) && (a == b) == (x == y) &&
               (a <= b) == (x <= y) && (a >= b) == (x >= y);
    });
}

TEST(SoftExtendedAgainstX87, ConvertsFromAndToNarrowerTypes) {
    compareMany("from integers, floats and doubles", [](Operands& operands) {
        const auto integer = static_cast<std::int64_t>(operands.next() >> operands.integer(0, 63));
        const float single = bitCast<float>(static_cast<std::uint32_t>(operands.next()));
        const double real = bitCast<double>(operands.next());
        return agree(SoftExtended(integer), static_cast<long double>(integer)) &&
               agree(SoftExtended(-integer), static_cast<long double>(-integer)) &&
               agree(SoftExtended(single), static_cast<long double>(single)) &&
               agree(SoftExtended(real), static_cast<long double>(real));
    });
    compareMany("to floats and doubles", [](Operands& operands) {
        // Values near the singles' and doubles' own edges as well.
        SoftExtended a = operands.value();
        if (operands.integer(0, 1)) {
            const int e = 0x3FFF + operands.integer(-1100, 1100);
            a = SoftExtended::fromBits(static_cast<std::uint16_t>(e), operands.significand());
        }
        const long double x = x87Value(a);
        const float single = a.toFloat();
        const double real = a.toDouble();
        const bool same = bitCast<std::uint32_t>(single) == bitCast<std::uint32_t>(static_cast<float>(x)) &&
                          bitCast<std::uint64_t>(real) == bitCast<std::uint64_t>(static_cast<double>(x));
        if (!same && !a.isNaN()) ADD_FAILURE() << describe(a);
        return same || a.isNaN();
    });
}

// The exact decimal digits of m × 2^e for e of small magnitude, as a digit
// string and a power of ten.
struct DecimalText {
    std::string digits;
    int exponent = 0;
};

DecimalText midpointText(std::uint64_t significand, int exponent) {
    // (2m + 1) × 2^(e - 1); for a negative power of two that is
    // (2m + 1) × 5^(1 - e) × 10^(e - 1).
    using boost::multiprecision::cpp_int;
    const cpp_int odd = cpp_int(significand) * 2 + 1;
    const int power = exponent - 1;
    if (power >= 0) return {cpp_int(odd << power).str(), 0};
    return {cpp_int(odd * pow(cpp_int(5), static_cast<unsigned>(-power))).str(), power};
}

TEST(SoftExtendedAgainstX87, ReadsDecimalTexts) {
    compareMany("decimal text", [](Operands& operands) {
        std::string digits;
        int exponent = 0;
        const bool negative = operands.integer(0, 1) != 0;
        if (operands.integer(0, 1)) {
            // Random texts of up to 63 digits over the whole range, and near
            // the edges of overflow and underflow.
            const int count = operands.integer(1, 63);
            for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + operands.integer(0, 9));
            switch (operands.integer(0, 2)) {
                case 0: exponent = operands.integer(4932 - count - 2, 4932 - count + 2); break;
                case 1: exponent = operands.integer(-4952 - count, -4930 - count); break;
                default: exponent = operands.integer(-5000, 5000);
            }
        } else {
            // The midpoint between two neighbours, exact, a little above or
            // a little below, in up to 63 digits.
            const DecimalText mid =
                midpointText(operands.significand(), operands.integer(-300, 200));
            digits = mid.digits;
            exponent = mid.exponent;
            const int kept = std::min<int>(static_cast<int>(digits.size()), operands.integer(20, 63));
            exponent += static_cast<int>(digits.size()) - kept;
            digits.resize(static_cast<std::size_t>(kept));
            if (operands.integer(0, 1) && digits.back() != '9') ++digits.back();
        }
        const std::string text = (negative ? "-" : "") + digits + "e" + std::to_string(exponent);
        const SoftExtended soft = SoftExtended::fromDecimal(negative, digits, exponent);
        const bool same = agree(soft, std::strtold(text.c_str(), nullptr));
        if (!same) ADD_FAILURE() << text << " gives " << describe(soft);
        return same;
    }, kDecimalTexts);
}

#endif

}  // namespace
