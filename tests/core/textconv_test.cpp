/*
 * Pins down how numbers are written as text and read back: integers in decimal or in hexadecimal
 * after a dollar sign, and reals in x87 extended precision with a chosen decimal separator. Most
 * checks are tables of a text and its expected value, where an empty optional stands for a refused
 * text. Real results are compared bit by bit through same, and the parameterised tests repeat for
 * three separators after withSeparator has rewritten their table texts.
 */
#include "platform/textconv.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "testsupport/printabletext.h"

using namespace std::literals;

namespace {

std::u32string repeated(std::size_t count, char32_t c) { return std::u32string(count, c); }


// The tables write the decimal separator as a full stop.
std::u32string withSeparator(std::u32string_view text, char32_t separator) {
    // Every full stop is replaced, so a malformed text stays malformed in the same way: "5..5"
    // becomes "5,,5" and is still refused for its doubled separator, not for a foreign one.
    std::u32string out(text);
    for (char32_t& c : out) {
        if (c == U'.') c = separator;
    }
    return out;
}

constexpr std::nullopt_t refused = std::nullopt;

// An extended value by its x87 bits: sign and biased exponent, significand.
Extended bits(std::uint16_t signAndExponent, std::uint64_t significand) {
    // The significand carries its leading one explicitly, and the top bit of the first argument is
    // the sign. For 0.1 the exponent 0x3FFB is 4 below the bias 0x3FFF, and the significand
    // 0xCCCC... stands for 1.6, giving 1.6 / 16.
    return Extended::fromBits(signAndExponent, significand);
}

// The same value and sign: -0 and +0 are told apart.
bool same(std::optional<Extended> a, std::optional<Extended> b) {
    // Two refusals match each other, but a refusal never matches a value, not even zero.
    if (!a || !b) return !a && !b;
    return a->signAndExponent() == b->signAndExponent() && a->significand() == b->significand();
}

// The lowest value is the edge case: its magnitude 9223372036854775808 does not fit the type, so
// it cannot be negated before its digits are written.
TEST(IntegerToText, WritesPlainDecimal) {
    const struct {
        std::int64_t value;
        std::u32string_view text;
    } cases[] = {
        {0, U"0"},
        {7, U"7"},
        {-7, U"-7"},
        {4464, U"4464"},
        {std::numeric_limits<std::int64_t>::max(), U"9223372036854775807"},
        {std::numeric_limits<std::int64_t>::min(), U"-9223372036854775808"},
    };
    for (const auto& c : cases) EXPECT_EQ(integerToText(c.value), c.text) << c.value;
}

// Blanks may lead but not follow, and tabs are refused anywhere. Decimal texts must fit 32 signed
// bits, while hexadecimal ones fill a 32-bit pattern, so $FFFFFFFF is -1. A minus then negates
// with wrapping: -$FFFFFFFF gives 1 and -$80000000 stays the lowest value. Leading zeros do not
// count towards the size, which is why the nine digits of $000000001 are accepted.
TEST(TextToInteger, FollowsTheIntegerRule) {
    const struct {
        std::u32string_view text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {U"4", 4},
        {U"70000", 70000},
        {U"-70000", -70000},
        {U"+3", 3},
        {U"   -3", -3},
        {U"0000000000000000000042", 42},
        {U"2147483647", 2147483647},
        {U"-2147483648", -2147483647 - 1},
        {U"2147483648", refused},
        {U"-2147483649", refused},
        {U"3000000000", refused},
        {U"$A", 10},
        {U"$a", 10},
        {U"$1F", 31},
        {U"$FFFFFFFF", -1},
        {U"$80000000", -2147483647 - 1},
        {U"$000000001", 1},
        {U"$100000000", refused},
        {U"-$1", -1},
        {U"-$FFFFFFFF", 1},
        {U"-$80000000", -2147483647 - 1},
        {U"+$7fffffff", 2147483647},
        {U"", refused},
        {U" ", refused},
        {U"-", refused},
        {U"+", refused},
        {U"$", refused},
        {U"-$", refused},
        {U"4 ", refused},
        {U"4 2", refused},
        {U"4,2", refused},
        {U"4\t2", refused},
        {U"\t4", refused},
        {U"- 4", refused},
        {U"+-4", refused},
        {U"$-1", refused},
        {U"$G", refused},
        {U"1$", refused},
        {U"0x1F", refused},
        {U"4\0"sv, refused},
        {U"\uFF14", refused},  // full-width digit four
        {U"\u0664", refused},  // Arabic-Indic digit four
    };
    // The row with a NUL character relies on its sv suffix: built from a plain pointer, the view
    // would end before the NUL and test "4" instead.
    for (const auto& c : cases) EXPECT_EQ(textToInteger(c.text), c.value) << printable(c.text);
}

TEST(TextToInteger, ReadsVeryLongTextsWithoutOverflow) {
    const std::size_t million = 1'000'000;
    EXPECT_EQ(textToInteger(repeated(million, U'0') + U"42"), 42);
    EXPECT_EQ(textToInteger(U"-$" + repeated(million, U'0') + U"1"), -1);
    EXPECT_EQ(textToInteger(repeated(million, U'9')), refused);
    // A range check made only at the end would miss this: after eight zeros the leading 1 has been
    // shifted out of 32 bits and the rest reads as 0.
    EXPECT_EQ(textToInteger(U"$1" + repeated(million, U'0')), refused);
}

// The parameter is the decimal separator, so each test of this fixture runs once per separator.
class RealTextTest : public testing::TestWithParam<char32_t> {
protected:
    char32_t separator() const { return GetParam(); }
};

// Blanks may stand on both sides but not inside, and an exponent mark without digits counts as no
// exponent, so "5E" is 5. A lone separator reads as zero, yet "E5" is refused because nothing
// stands before the mark. A minus survives on zero as the sign bit. 1E-5000 is refused although
// 1E-4999 elsewhere in these tests underflows to zero, so tiny exponents are not all treated
// alike.
TEST_P(RealTextTest, FollowsTheRealRule) {
    const struct {
        std::u32string_view text;
        std::optional<Extended> value;
    } cases[] = {
        {U"5.5", 5.5},
        {U" 7 ", 7},
        {U"+2.25", 2.25},
        {U"1e1", 10},
        {U"1E+1", 10},
        {U"5E", 5},
        {U".", 0},
        {U".E1", 0},
        {U"-.E1", bits(0x8000, 0)},
        {U"-0.e25", bits(0x8000, 0)},
        {U".5", 0.5},
        {U"0.5", 0.5},
        {U"5.", 5},
        {U"-2", -2},
        {U"-.25e-1", bits(0xBFF9, 0xCCCCCCCCCCCCCCCD)},
        {U"  12.5E2  ", 1250},
        {U"0.1", bits(0x3FFB, 0xCCCCCCCCCCCCCCCD)},
        {U"1E0000000000000000000003", 1000},
        {U"1E499", bits(0x4678, 0xC7C265EA160544AC)},
        // The largest finite value, and a text a little above it.
        {U"1.18973149535723176502E4932", bits(0x7FFE, 0xFFFFFFFFFFFFFFFF)},
        // Just above the midpoint between 1 and the single after it: a single
        // reading rounds it once, to 1.
        {U"1.00000005960464477539062500080779356694631608874161005084957",
         bits(0x3FFF, 0x8000008000000000)},
        {U"1.2E4932", refused},
        {U"1E4999", refused},
        {U"-1E4999", refused},
        {U"1E5000", refused},
        {U"1E-5000", refused},
        {U"", refused},
        {U" ", refused},
        {U"abc", refused},
        {U"E5", refused},
        {U"e5", refused},
        {U"-", refused},
        {U"+E1", refused},
        {U"--5", refused},
        {U"5 5", refused},
        {U"5 E5", refused},
        {U"5e 5", refused},
        {U"5E+-1", refused},
        {U"5..5", refused},
        {U"5E5.5", refused},
        {U"\t5", refused},
        {U"5\t", refused},
        {U"inf", refused},
        {U"nan", refused},
        {U"0x10", refused},
        {U"5\0"sv, refused},
        {U"\uFF15", refused},  // full-width digit five
    };
    for (const auto& c : cases) {
        const std::u32string text = withSeparator(c.text, separator());
        EXPECT_TRUE(same(textToReal(text, separator()), c.value)) << printable(text);
    }
}

TEST_P(RealTextTest, RefusesAnyOtherSeparator) {
    for (const char32_t other : {U'.', U',', U'\u066B'}) {
        // The instance's own separator is the valid one; the other two must be refused.
        if (other == separator()) continue;
        // The s suffix makes the first operand a string; adding a character to a bare literal
        // would move its pointer instead of joining texts.
        const std::u32string text = U"5"s + other + U"5";
        EXPECT_TRUE(same(textToReal(text, separator()), refused)) << printable(text);
    }
}

TEST_P(RealTextTest, WrittenSingleReadsBack) {
    // The values include the largest finite single, the smallest normal one, the smallest denormal
    // and 2^24 - 1.
    for (const float value : {5.5f, 0.1f, -3.75f, 1E-10f, 3.4028235E38f, 1.1754944E-38f, 16777215.0f, 1E-45f}) {
        const std::u32string text = realToText(value, separator());
        const auto read = textToReal(text, separator());
        ASSERT_TRUE(read.has_value()) << printable(text);
        // The comparison is made in single precision, because the text has to identify the single
        // but need not spell out its exact extended value.
        EXPECT_EQ(read->toFloat(), value) << printable(text);
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, RealTextTest, testing::Values(U'.', U',', U'\u066B'),
                         [](const testing::TestParamInfo<char32_t>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // separators are spelled out.
                             return info.param == U'.'   ? "FullStop"s
                                    : info.param == U',' ? "Comma"s
                                                         : "ArabicDecimalSeparator"s;
                         });

// Denormals have a zero exponent field and a significand without its leading one. Below the
// smallest of them the result is zero, which keeps the sign of the text.
TEST(TextToReal, UnderflowGivesZeroOrADenormal) {
    EXPECT_TRUE(same(textToReal(U"1E-4940", U'.'), bits(0x0000, 0x0000000663278E62)));
    EXPECT_TRUE(same(textToReal(U"3.6E-4951", U'.'), bits(0x0000, 1)));  // the smallest denormal
    EXPECT_TRUE(same(textToReal(U"1E-4999", U'.'), 0));
    EXPECT_TRUE(same(textToReal(U"-1E-4999", U'.'), bits(0x8000, 0)));
}

TEST(TextToReal, LooksAtTheFirst63CharactersOnly) {
    // The 5 and 62 blanks fill the 63 characters, so the x is the 64th and goes unread.
    EXPECT_TRUE(same(textToReal(U"5" + repeated(62, U' ') + U"x", U'.'), 5));
    EXPECT_TRUE(same(textToReal(U"5" + repeated(62, U' ') + U"5", U'.'), 5));
    // With one blank fewer the x is the 63rd character, and the text is refused.
    EXPECT_TRUE(same(textToReal(U"5" + repeated(61, U' ') + U"x", U'.'), refused));
    const std::u32string ones = repeated(63, U'1');
    // The exponent starts at the 64th character and is dropped, so both texts give the same value,
    // about 1.11E62.
    EXPECT_TRUE(same(textToReal(ones + U"E5", U'.'), bits(0x40CD, 0x8A4A0ADF49D23DBF)));
    EXPECT_TRUE(same(textToReal(ones, U'.'), bits(0x40CD, 0x8A4A0ADF49D23DBF)));
}

}  // namespace
