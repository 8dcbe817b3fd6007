#include "analysis/coveragecount.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "analysis/bandcolumns.h"

namespace {

// One bit for each cell of the painted cells' bounding box, column by
// column and upwards within a column.
class CellMarks {
public:
    CellMarks(int left, int bottom, int width, int height)
        : left_(left), bottom_(bottom), width_(width), height_(height),
          words_((static_cast<std::size_t>(width) * static_cast<std::size_t>(height) + 63) / 64) {}

    // Marks the cell; false when it was marked already.
    bool mark(GridPoint p) {
        const std::size_t bit = bitOf(p.x, p.y);
        std::uint64_t& word = words_[bit / 64];
        const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
        const bool fresh = (word & mask) == 0;
        word |= mask;
        return fresh;
    }

    // How many cells (x, bottom) to (x, top) are marked.
    std::int64_t countInColumn(int x, int bottom, int top) const {
        if (x < left_ || x >= left_ + width_) return 0;
        bottom = std::max(bottom, bottom_);
        top = std::min(top, bottom_ + height_ - 1);
        if (bottom > top) return 0;
        return countBits(bitOf(x, bottom), bitOf(x, top) + 1);
    }

private:
    std::size_t bitOf(int x, int y) const {
        return static_cast<std::size_t>(x - left_) * static_cast<std::size_t>(height_) +
               static_cast<std::size_t>(y - bottom_);
    }

    // The set bits from `from` up to, not including, `to`.
    std::int64_t countBits(std::size_t from, std::size_t to) const {
        const auto ones = [](std::size_t low, std::size_t high) {  // bits low..high-1 of a word
            const std::uint64_t upTo = high == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << high) - 1;
            return upTo & ~((std::uint64_t{1} << low) - 1);
        };
        const std::size_t first = from / 64;
        const std::size_t last = (to - 1) / 64;
        if (first == last) return std::popcount(words_[first] & ones(from % 64, (to - 1) % 64 + 1));
        std::int64_t count = std::popcount(words_[first] & ones(from % 64, 64));
        for (std::size_t w = first + 1; w < last; ++w) count += std::popcount(words_[w]);
        return count + std::popcount(words_[last] & ones(0, (to - 1) % 64 + 1));
    }

    int left_;
    int bottom_;
    int width_;
    int height_;
    std::vector<std::uint64_t> words_;
};

// The size of the painted cells' bounding box, in cells, up to which they are
// marked in it: at most this many per painted cell, or kMarksAlways.
constexpr std::int64_t kMarksPerCell = 256;
constexpr std::int64_t kMarksAlways = std::int64_t{1} << 22;

}  // namespace

CoverageFigures countCoverage(const IdealBand& band, std::span<const GridPoint> painted) {
    CoverageFigures figures;
    figures.painted = static_cast<std::int64_t>(painted.size());
    figures.bandArea = band.area();
    const std::vector<BandColumn> columns = bandColumns(band);
    for (const BandColumn& column : columns) figures.ideal += column.top - column.bottom + 1;
    if (painted.empty()) {
        figures.missing = figures.ideal;
        return figures;
    }

    const auto [lowX, highX] = std::minmax_element(
        painted.begin(), painted.end(), [](GridPoint a, GridPoint b) { return a.x < b.x; });
    const auto [lowY, highY] = std::minmax_element(
        painted.begin(), painted.end(), [](GridPoint a, GridPoint b) { return a.y < b.y; });
    const int width = highX->x - lowX->x + 1;
    const int height = highY->y - lowY->y + 1;
    const std::int64_t boxCells = std::int64_t{width} * height;

    // A drawing whose cells spread far apart is held against the listed
    // band instead.
    if (boxCells > std::max(kMarksAlways, kMarksPerCell * figures.painted))
        return analyseDrawing(band, painted).figures;
    CellMarks marks(lowX->x, lowY->y, width, height);
    CellMarks repeats(lowX->x, lowY->y, width, height);
    std::int64_t distinct = 0;
    for (const GridPoint p : painted) {
        if (marks.mark(p)) {
            ++distinct;
        } else if (repeats.mark(p)) {
            ++figures.repainted;
        }
    }
    std::int64_t covered = 0;
    for (const BandColumn& column : columns)
        covered += marks.countInColumn(column.x, column.bottom, column.top);
    figures.missing = figures.ideal - covered;
    figures.extra = distinct - covered;
    return figures;
}
