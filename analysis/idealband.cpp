#include "analysis/idealband.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "analysis/bandcolumns.h"
#include "platform/cppint.h"
#include "platform/extended.h"
#include "raster/octant.h"

namespace {

using boost::multiprecision::cpp_int;

constexpr int kLowestCoordinate = std::numeric_limits<std::int16_t>::min();
constexpr int kHighestCoordinate = std::numeric_limits<std::int16_t>::max();

// A single as mantissa × 2^exponent with a whole 24-bit mantissa, exactly.
struct Dyadic {
    std::int64_t mantissa;
    int exponent;
};

Dyadic dyadicOf(float value) {
    int exponent = 0;
    const float fraction = std::frexp(value, &exponent);
    return {static_cast<std::int64_t>(std::ldexp(fraction, 24)), exponent - 24};
}

// (a + b) with both sides scaled to the lower of their two exponents; the
// result times 2^low is a·2^ea + b·2^eb exactly.
struct ScaledPair {
    cpp_int a;
    cpp_int b;
    int low;
};

ScaledPair scaledPair(Dyadic a, Dyadic b) {
    const int low = std::min(a.exponent, b.exponent);
    return {cpp_int(a.mantissa) << (a.exponent - low), cpp_int(b.mantissa) << (b.exponent - low),
            low};
}

GridPoint gridPoint(int x, int y) {
    return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

// Whether every centre the outline can hold is a 16-bit grid point: no
// corner lies half a cell or more beyond the grid's range.
bool withinGrid(const std::vector<BandCorner>& outline) {
    return std::all_of(outline.begin(), outline.end(), [](BandCorner c) {
        return c.x > kLowestCoordinate - 0.5 && c.x < kHighestCoordinate + 0.5 &&
               c.y > kLowestCoordinate - 0.5 && c.y < kHighestCoordinate + 0.5;
    });
}

}  // namespace

IdealBand::IdealBand(Kind kind, GridPoint start, GridPoint end, float thickness, float thickvar)
    : kind_(kind),
      start_(start),
      end_(end),
      dx_(static_cast<std::int16_t>(end.x - start.x)),
      dy_(static_cast<std::int16_t>(end.y - start.y)),
      squaredLength_(dx_ * dx_ + dy_ * dy_),
      length_(sqrt(Extended(squaredLength_))),
      thickness_(thickness),
      thickvar_(thickvar) {
    const Extended x1 = start.x;
    const Extended y1 = start.y;
    // The unit normal on the left of the direction of drawing.
    const Extended nx = -Extended(dy_) / length_;
    const Extended ny = Extended(dx_) / length_;
    const auto along = [&](Extended fraction, Extended width) {
        return BandCorner{(x1 + fraction * dx_ + width * nx).toDouble(),
                          (y1 + fraction * dy_ + width * ny).toDouble()};
    };

    if (kind == Kind::thin) {
        outline_ = {along(0, -0.5), along(1, -0.5), along(1, 0.5), along(0, 0.5)};
        area_ = length_.toDouble();
        return;
    }

    // The sign of a sum of two singles is exact in any rounding, so these
    // cases agree with the exact test.
    const Extended startWidth = thickness;
    const Extended endWidth = startWidth + thickvar;
    // Where the width reaches zero, when it changes sign along the line.
    const auto zeroAt = [&] { return startWidth / (startWidth - endWidth); };
    if (startWidth > 0 && endWidth > 0) {
        outline_ = {along(0, 0), along(1, 0), along(1, endWidth), along(0, startWidth)};
        area_ = (length_ * (startWidth + endWidth) / 2).toDouble();
    } else if (startWidth > 0) {
        outline_ = {along(0, 0), along(zeroAt(), 0), along(0, startWidth)};
        area_ = (length_ * zeroAt() * startWidth / 2).toDouble();
    } else if (endWidth > 0) {
        outline_ = {along(zeroAt(), 0), along(1, 0), along(1, endWidth)};
        area_ = (length_ * (1 - zeroAt()) * endWidth / 2).toDouble();
    }

    // The far side is a right edge when its inward normal points left,
    // thickvar·dx + sqrt(N)·dy < 0, that is when it falls from left to
    // right; decided as N·dy² < thickvar²·dx². Level, it is a top edge.
    if (thickvar < 0) {
        const Dyadic v = dyadicOf(thickvar);
        cpp_int lhs = cpp_int(squaredLength_) * dy_ * dy_;
        cpp_int rhs = cpp_int(v.mantissa) * v.mantissa * dx_ * dx_;
        if (v.exponent >= 0) {
            rhs <<= 2 * v.exponent;
        } else {
            lhs <<= -2 * v.exponent;
        }
        farSideHolds_ = lhs >= rhs;
    }
}

std::variant<IdealBand, IdealBand::Refusal> IdealBand::thin(GridPoint start, GridPoint end) {
    if (!inFirstOctant(start, end)) return Refusal::notFirstOctant;
    IdealBand band(Kind::thin, start, end, 0.0f, 0.0f);
    if (!withinGrid(band.outline_)) return Refusal::tooLarge;
    return band;
}

std::variant<IdealBand, IdealBand::Refusal> IdealBand::thick(GridPoint start, GridPoint end,
                                                             float thickness, float thickvar) {
    if (!inFirstOctant(start, end)) return Refusal::notFirstOctant;
    if (std::isnan(thickness) || std::isnan(thickvar)) return Refusal::notANumber;
    if (!std::isfinite(thickness) || !std::isfinite(thickvar)) return Refusal::tooLarge;
    IdealBand band(Kind::thick, start, end, thickness, thickvar);
    if (!(band.area_ <= kMaxArea) || !withinGrid(band.outline_)) return Refusal::tooLarge;
    return band;
}

bool IdealBand::contains(GridPoint cell) const {
    const std::int64_t u = cell.x - start_.x;
    const std::int64_t w = cell.y - start_.y;
    // s is N times the fraction of the way along the line of the centre's
    // foot on it; e is sqrt(N) times the centre's distance from the line,
    // positive on the left. Both are exact: |s|, |e| < 2^33.
    const std::int64_t s = u * dx_ + w * dy_;
    const std::int64_t e = w * dx_ - u * dy_;
    // The start perpendicular is a left edge, the end perpendicular a right
    // edge.
    if (s < 0 || s >= squaredLength_) return false;

    if (kind_ == Kind::thin) {
        // |e| / sqrt(N) against 1/2, squared: N < 2^31, so a centre with
        // |e| >= 2^16 lies outside, and below that 4e² is exact. The upper
        // side is a left or top edge, the lower side a right or bottom edge.
        if (std::abs(e) >= 65536) return false;
        const std::int64_t fourESquared = 4 * e * e;
        return e >= 0 ? fourESquared <= squaredLength_ : fourESquared < squaredLength_;
    }

    // The ideal line is a right or bottom edge.
    if (e <= 0) return false;
    const int sign = farSideSign(s, e);
    return sign > 0 || (sign == 0 && farSideHolds_);
}

int IdealBand::farSideSign(std::int64_t s, std::int64_t e) const {
    // Filter in extended precision. thickness·N and s·thickvar are exact
    // (24-bit significands times integers below 2^33 fit in 64 bits), their
    // sum is rounded once, and e·sqrt(N) carries the rounding of the square
    // root and of the product: each result is within 2^-62 of its own size.
    // A difference larger than 2^-60 of the sizes therefore has the sign of
    // the exact one; anything closer, ties included, is decided exactly.
    const Extended r = Extended(thickness_) * squaredLength_ + Extended(s) * thickvar_;
    const Extended q = Extended(e) * length_;
    const Extended difference = r - q;
    const Extended bound = (fabs(r) + fabs(q)) * 0x1p-60;
    if (difference > bound) return 1;
    if (difference < -bound) return -1;
    return exactFarSideSign(s, e);
}

int IdealBand::exactFarSideSign(std::int64_t s, std::int64_t e) const {
    // thickness·N + s·thickvar = q·2^low exactly; for e > 0 its sign against
    // e·sqrt(N) follows from the squares when q is positive.
    const ScaledPair widths = scaledPair(dyadicOf(thickness_), dyadicOf(thickvar_));
    const cpp_int q = widths.a * squaredLength_ + widths.b * s;
    if (q <= 0) return -1;
    cpp_int lhs = q * q;
    cpp_int rhs = cpp_int(e) * e * squaredLength_;
    if (widths.low >= 0) {
        lhs <<= 2 * widths.low;
    } else {
        rhs <<= -2 * widths.low;
    }
    return lhs > rhs ? 1 : (lhs < rhs ? -1 : 0);
}

std::vector<GridPoint> IdealBand::cells() const {
    std::vector<GridPoint> found;
    for (const BandColumn& column : bandColumns(*this))
        for (int row = column.bottom; row <= column.top; ++row) found.push_back(gridPoint(column.x, row));
    return found;
}
