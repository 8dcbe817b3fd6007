// The core's JSON numbers against Qt's JSON writer, which wrote the
// renderer's texts before the core had a writer of its own.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "json/jsonvalue.h"

namespace {

std::string qtText(double value) {
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2).toStdString();
}

TEST(JsonNumbers, AreWrittenAsQtWritesThem) {
    std::mt19937_64 generator(20261225u);
    std::vector<double> values;
    // Any bit pattern: every exponent, subnormals, infinities and NaNs.
    for (int i = 0; i < 10000; ++i) values.push_back(std::bit_cast<double>(generator()));
    // Few digits at every decimal exponent, where the two forms are about as
    // long, and whole values on both sides of 2^53.
    std::uniform_int_distribution<int> digits(1, 999999);
    std::uniform_int_distribution<int> exponent(-330, 310);
    for (int i = 0; i < 10000; ++i) {
        const double v = digits(generator) * std::pow(10.0, exponent(generator));
        values.push_back(i % 2 ? v : -v);
    }
    for (std::int64_t n = (std::int64_t{1} << 53) - 5000; n < (std::int64_t{1} << 53) + 5000; n += 3)
        values.push_back(static_cast<double>(n));
    values.push_back(-0.0);
    // Powers of two, whose neighbour below is half as far as the one above.
    for (int e = -1074; e <= 1023; ++e) values.push_back(std::ldexp(1.0, e));

    int differ = 0;
    for (const double v : values) {
        const std::string ours = JsonValue(v).text();
        const std::string qt = qtText(v);
        if (ours != qt && ++differ <= 10) ADD_FAILURE() << ours << " where Qt writes " << qt;
    }
    EXPECT_EQ(differ, 0) << "of " << values.size();
}

}  // namespace
