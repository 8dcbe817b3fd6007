#include "platform/textconv.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "testsupport/optionalconversions.h"
#include "testsupport/printabletext.h"

using namespace std::literals;

namespace {

std::u32string repeated(std::size_t count, char32_t c) { return std::u32string(count, c); }


// The tables write the decimal separator as a full stop.
std::u32string withSeparator(std::u32string_view text, char32_t separator) {
    std::u32string out(text);
    for (char32_t& c : out) {
        if (c == U'.') c = separator;
    }
    return out;
}

constexpr std::nullopt_t refused = std::nullopt;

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
    for (const auto& c : cases) EXPECT_EQ(readInteger(c.text), c.value) << printable(c.text);
}

TEST(TextToInteger, ReadsVeryLongTextsWithoutOverflow) {
    const std::size_t million = 1'000'000;
    EXPECT_EQ(readInteger(repeated(million, U'0') + U"42"), 42);
    EXPECT_EQ(readInteger(U"-$" + repeated(million, U'0') + U"1"), -1);
    EXPECT_EQ(readInteger(repeated(million, U'9')), refused);
    EXPECT_EQ(readInteger(U"$1" + repeated(million, U'0')), refused);
}

class RealTextTest : public testing::TestWithParam<char32_t> {
protected:
    char32_t separator() const { return GetParam(); }
};

TEST_P(RealTextTest, FollowsTheRealRule) {
    const struct {
        std::u32string_view text;
        std::optional<long double> value;
    } cases[] = {
        {U"5.5", 5.5L},
        {U" 7 ", 7.0L},
        {U"+2.25", 2.25L},
        {U"1e1", 10.0L},
        {U"1E+1", 10.0L},
        {U"5E", 5.0L},
        {U".", 0.0L},
        {U".E1", 0.0L},
        {U".5", 0.5L},
        {U"0.5", 0.5L},
        {U"5.", 5.0L},
        {U"-2", -2.0L},
        {U"-.25e-1", -0.025L},
        {U"  12.5E2  ", 1250.0L},
        {U"0.1", 0.1L},
        {U"1E0000000000000000000003", 1000.0L},
        {U"1E499", 1E499L},
        {U"1.18973149535723176502E4932", LDBL_MAX},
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
        EXPECT_EQ(readReal(text, separator()), c.value) << printable(text);
    }
}

TEST_P(RealTextTest, RefusesAnyOtherSeparator) {
    for (const char32_t other : {U'.', U',', U'\u066B'}) {
        if (other == separator()) continue;
        const std::u32string text = U"5"s + other + U"5";
        EXPECT_EQ(readReal(text, separator()), refused) << printable(text);
    }
}

TEST_P(RealTextTest, WritesFifteenDigitsRoundedHalfUp) {
    const struct {
        long double value;
        std::u32string_view text;
    } cases[] = {
        {5.5f, U"5.5"},
        {0.0f, U"0"},
        {-0.0f, U"0"},
        {3.0f, U"3"},
        {100.0f, U"100"},
        {1234567.125f, U"1234567.125"},
        {0.1f, U"0.100000001490116"},
        {-5.5f, U"-5.5"},
        {0.5L, U"0.5"},
        {0.00123L, U"0.00123"},
        {0.0001L, U"0.0001"},
        {0.00001L, U"1E-5"},
        {-0.00001L, U"-1E-5"},
        {0.0000123L, U"1.23E-5"},
        {1.5E-20L, U"1.5E-20"},
        {1E14L, U"100000000000000"},
        {123456789012345.6L, U"123456789012346"},
        {1E15L, U"1E15"},
        {1234567890123456.0L, U"1.23456789012346E15"},
        {1E16L, U"1E16"},
        {-123456789012345678.0L, U"-1.23456789012346E17"},
        // A tie rounds up, not to even.
        {100000000000000.5L, U"100000000000001"},
        // The exact value lies below the tie that its shortest form shows.
        {0.7408655322280855, U"0.740865532228085"},
        {999999999999999.4L, U"999999999999999"},
        // Carries that lengthen the number and change its form.
        {999999999999999.9L, U"1E15"},
        {9.9999999999999999E-5L, U"0.0001"},
        {LDBL_MAX, U"1.18973149535723E4932"},
        {LDBL_TRUE_MIN, U"3.64519953188247E-4951"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(realToText(c.value, separator()), withSeparator(c.text, separator()))
            << printable(withSeparator(c.text, separator()));
    }
}

TEST_P(RealTextTest, WrittenSingleReadsBack) {
    for (const float value : {5.5f, 0.1f, -3.75f, 1E-10f, 3.4028235E38f, 1.1754944E-38f, 16777215.0f, 1E-45f}) {
        const std::u32string text = realToText(value, separator());
        const auto read = readReal(text, separator());
        ASSERT_TRUE(read.has_value()) << printable(text);
        EXPECT_EQ(static_cast<float>(*read), value) << printable(text);
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, RealTextTest, testing::Values(U'.', U',', U'\u066B'),
                         [](const testing::TestParamInfo<char32_t>& info) {
                             return info.param == U'.'   ? "FullStop"s
                                    : info.param == U',' ? "Comma"s
                                                         : "ArabicDecimalSeparator"s;
                         });

TEST(TextToReal, UnderflowGivesZeroOrADenormal) {
    const auto denormal = readReal(U"1E-4940", U'.');
    ASSERT_TRUE(denormal.has_value());
    EXPECT_GT(*denormal, 0.0L);
    EXPECT_LT(*denormal, LDBL_MIN);
    EXPECT_EQ(readReal(U"1E-4999", U'.'), 0.0L);
    EXPECT_EQ(readReal(U"-1E-4999", U'.'), 0.0L);
}

TEST(TextToReal, LooksAtTheFirst63CharactersOnly) {
    EXPECT_EQ(readReal(U"5" + repeated(62, U' ') + U"x", U'.'), 5.0L);
    EXPECT_EQ(readReal(U"5" + repeated(62, U' ') + U"5", U'.'), 5.0L);
    EXPECT_EQ(readReal(U"5" + repeated(61, U' ') + U"x", U'.'), refused);
    const std::u32string ones = repeated(63, U'1');
    const auto read = readReal(ones + U"E5", U'.');
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read, readReal(ones, U'.'));
}

}  // namespace
