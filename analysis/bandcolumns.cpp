#include "analysis/bandcolumns.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr int kLowestCoordinate = std::numeric_limits<std::int16_t>::min();
constexpr int kHighestCoordinate = std::numeric_limits<std::int16_t>::max();

int clampToGrid(double coordinate) {
    return static_cast<int>(std::clamp<double>(coordinate, kLowestCoordinate, kHighestCoordinate));
}

GridPoint gridPoint(int x, int y) {
    return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

}  // namespace

std::vector<BandColumn> bandColumns(const IdealBand& band) {
    std::vector<BandColumn> columns;
    const std::vector<BandCorner>& outline = band.outline();
    if (outline.empty()) return columns;
    const auto [left, right] = std::minmax_element(
        outline.begin(), outline.end(), [](BandCorner a, BandCorner b) { return a.x < b.x; });
    const double minX = left->x;
    const double maxX = right->x;
    const auto inside = [&](int x, int y) { return band.contains(gridPoint(x, y)); };

    for (int x = clampToGrid(std::floor(minX) - 1); x <= clampToGrid(std::ceil(maxX) + 1); ++x) {
        // The outline's extent in this column, from its rounded corners; a
        // column just beyond them is measured at the nearest corner.
        const double column = std::clamp<double>(x, minX, maxX);
        double low = std::numeric_limits<double>::infinity();
        double high = -low;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const BandCorner a = outline[i];
            const BandCorner b = outline[(i + 1) % outline.size()];
            if (column < std::min(a.x, b.x) || column > std::max(a.x, b.x)) continue;
            const double y =
                a.x == b.x ? a.y : a.y + (column - a.x) * (b.y - a.y) / (b.x - a.x);
            low = std::min({low, y, a.x == b.x ? b.y : y});
            high = std::max({high, y, a.x == b.x ? b.y : y});
        }
        if (low > high) continue;

        // The run lies within a cell of the extent. Find one of its cells
        // among the candidates from below, and the highest from above; then
        // confirm both ends by the exact test, walking on while a cell
        // beyond still lies inside.
        const int firstCandidate = clampToGrid(std::floor(low) - 1);
        const int lastCandidate = clampToGrid(std::ceil(high) + 1);
        int bottom = firstCandidate;
        while (bottom <= lastCandidate && !inside(x, bottom)) ++bottom;
        if (bottom > lastCandidate) continue;
        while (bottom > kLowestCoordinate && inside(x, bottom - 1)) --bottom;
        int top = lastCandidate;
        while (!inside(x, top)) --top;
        while (top < kHighestCoordinate && inside(x, top + 1)) ++top;
        columns.push_back({x, bottom, top});
    }
    return columns;
}
