#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "platform/textconv.h"
#include "testsupport/bitcast.h"
#include "testsupport/printabletext.h"

using namespace std::literals;

namespace {

// The tables write the decimal separator as a full stop.
std::u32string withSeparator(std::u32string_view text, char32_t separator) {
    std::u32string out(text);
    for (char32_t& c : out) {
        if (c == U'.') c = separator;
    }
    return out;
}

class RealToTextTest : public testing::TestWithParam<char32_t> {
protected:
    char32_t separator() const { return GetParam(); }
};

TEST_P(RealToTextTest, WritesTheExactSingleInFifteenDigitsRoundedHalfUp) {
    const struct {
        std::uint32_t bits;
        std::u32string_view text;
    } cases[] = {
        {0x00000000, U"0"},
        {0x80000000, U"0"},  // -0
        {0x40B00000, U"5.5"},
        {0xC0B00000, U"-5.5"},
        {0x3F000000, U"0.5"},
        {0x40400000, U"3"},
        {0x42C80000, U"100"},
        {0x4996B439, U"1234567.125"},
        {0x4B7FFFFF, U"16777215"},
        {0x3DCCCCCD, U"0.100000001490116"},  // the single nearest to 0.1
        // Powers of ten: exact up to 1E10, then the nearest single.
        {0x501502F9, U"10000000000"},
        {0x51BA43B7, U"99999997952"},
        {0x3A83126F, U"0.00100000004749745"},
        {0x3727C5AC, U"9.99999974737875E-6"},
        {0xB727C5AC, U"-9.99999974737875E-6"},
        // The edges of the plain form: decimal exponents 15 and -3 are plain,
        // 16 and -4 scientific.
        {0x58635FA9, U"999999986991104"},
        {0x58635FAA, U"1.00000005409997E15"},
        {0x5A0E1BCA, U"1.00000002725642E16"},
        {0x38D1B718, U"0.000100000004749745"},
        {0x38D1B717, U"9.99999974737875E-5"},
        {0x3A800000, U"0.0009765625"},
        {0x37800000, U"1.52587890625E-5"},
        // 1 + 2^-15 = 1.000030517578125 lies on a tie: up, not to even.
        {0x3F800100, U"1.00003051757813"},
        {0xBF800100, U"-1.00003051757813"},
        // 3.839557792249999...E-43: the carry runs through three nines.
        {0x00000112, U"3.83955779225E-43"},
        // The largest single, the smallest normal and the denormals' ends.
        {0x7F7FFFFF, U"3.40282346638529E38"},
        {0xFF7FFFFF, U"-3.40282346638529E38"},
        {0x00800000, U"1.17549435082229E-38"},
        {0x007FFFFF, U"1.17549421069244E-38"},
        {0x00000001, U"1.40129846432482E-45"},
        {0x80000001, U"-1.40129846432482E-45"},
        {0x7F800000, U"INF"},
        {0xFF800000, U"-INF"},
        {0x7FC00000, U"NAN"},
    };
    for (const auto& c : cases) {
        const std::u32string expected = withSeparator(c.text, separator());
        EXPECT_EQ(realToText(bitCast<float>(c.bits), separator()), expected) << printable(expected);
    }
}

TEST_P(RealToTextTest, ShortestTextIsTheFewestDigitsThatReadBackAsTheSingle) {
    const struct {
        std::uint32_t bits;
        std::u32string_view text;
    } cases[] = {
        {0x00000000, U"0"},
        {0x3FF33333, U"1.9"},         // 1.89999997615814 in fifteen digits
        {0x4188B43D, U"17.088007"},   // 17.0880069732666, the length of 16 by 6
        {0x433BF7D4, U"187.96808"},   // 187.968078613281, 2 · 5.5 · that length
        {0x3DCCCCCD, U"0.1"},
        {0xC0B00000, U"-5.5"},
        {0x4B800000, U"16777216"},
        {0x4B800001, U"16777218"},    // the next single above 2^24
        {0x3F800100, U"1.0000305"},   // 1 + 2^-15
        {0x3727C5AC, U"1E-5"},
        {0x7F7FFFFF, U"3.4028235E38"},
        {0x00000001, U"1E-45"},       // the smallest denormal, 1.4E-45 in two digits
        {0x7F800000, U"INF"},
        {0x7FC00000, U"NAN"},
    };
    for (const auto& c : cases) {
        const std::u32string expected = withSeparator(c.text, separator());
        EXPECT_EQ(shortestRealText(bitCast<float>(c.bits), separator()), expected)
            << printable(expected);
    }
    // Whatever the single, its shortest text reads back as it.
    std::mt19937 patterns(20261225);
    for (int i = 0; i < 20'000; ++i) {
        const float value = bitCast<float>(static_cast<std::uint32_t>(patterns()));
        if (!std::isfinite(value)) continue;
        const std::u32string text = shortestRealText(value, separator());
        const auto read = textToReal(text, separator());
        ASSERT_TRUE(read.has_value()) << printable(text);
        EXPECT_EQ(read->toFloat(), value) << printable(text);
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, RealToTextTest, testing::Values(U'.', U',', U'\u066B'),
                         [](const testing::TestParamInfo<char32_t>& info) {
                             return info.param == U'.'   ? "FullStop"s
                                    : info.param == U',' ? "Comma"s
                                                         : "ArabicDecimalSeparator"s;
                         });

// The texts of a million seeded bit patterns, each written with a comma and
// with the Arabic decimal separator, folded into one FNV-1a digest. The
// figure was recorded from a writer that printed the full exact expansion
// of every value, so any change to any of these texts shows here.
TEST(RealToText, SeededSampleKeepsItsRecordedTexts) {
    constexpr std::uint64_t kRecordedDigest = 0x14bfe7efd01482e6;
    std::uint64_t digest = 14695981039346656037u;
    const auto fold = [&digest](char32_t c) { digest = (digest ^ c) * 1099511628211u; };
    std::mt19937 patterns(20261223);
    for (int i = 0; i < 1'000'000; ++i) {
        const float value = bitCast<float>(static_cast<std::uint32_t>(patterns()));
        for (const char32_t separator : {U',', U'\u066B'}) {
            for (const char32_t c : realToText(value, separator)) fold(c);
            fold(0);
        }
    }
    EXPECT_EQ(digest, kRecordedDigest);
}

}  // namespace
