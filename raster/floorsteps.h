#pragma once

#include <cstdint>

// floor((first + i·step) / divisor) for i = 0, 1, 2, ..., stepped without a
// division: the quotient and the remainder, carried from one i to the next.
// The edges of a drawing's rows are such lines, each row one step on.
class FloorSteps {
public:
    // divisor > 0 and step >= 0.
    FloorSteps(std::int64_t first, std::int64_t step, std::int64_t divisor)
        : quotient_(floorDiv(first, divisor)),
          remainder_(first - quotient_ * divisor),
          stepQuotient_(step / divisor),
          stepRemainder_(step % divisor),
          divisor_(divisor) {}

    std::int64_t value() const { return quotient_; }

    void next() {
        quotient_ += stepQuotient_;
        remainder_ += stepRemainder_;
        const bool carry = remainder_ >= divisor_;
        quotient_ += carry;
        remainder_ -= carry ? divisor_ : 0;
    }

    // The quotient rounded towards minus infinity.
    static std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
        const std::int64_t q = a / b;
        return q - ((a % b != 0) && ((a < 0) != (b < 0)));
    }

private:
    std::int64_t quotient_;
    std::int64_t remainder_;
    std::int64_t stepQuotient_;
    std::int64_t stepRemainder_;
    std::int64_t divisor_;
};
