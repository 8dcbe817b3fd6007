// Fuzzes the analysis of a drawing against its ideal band: the band is
// refused for exactly the inputs it cannot list, the figures add up, every
// listed cell is what its list says, the exact centre test agrees with plain
// geometry wherever a centre lies clearly off the boundary, and a small band
// lists every centre it contains.
//
// Input: one drawing, as fuzz/drawinginput.h reads it (the pattern index,
// which changes no cell, may be left off).

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/methodanalysis.h"
#include "fuzz/drawinginput.h"
#include "fuzz/failure.h"
#include "raster/octant.h"
#include "testsupport/drawing.h"

namespace {

// The band's width variation: only a method that varies its thickness has one.
float variationOf(const DrawingInput& input) {
    return methodDescription(input.method).variesThickness ? input.line.thickvar : 0.0f;
}

// Whether the centre of cell lies inside by plain geometry in extended
// precision; none when it lies within a relative 1e-12 of an edge.
std::optional<bool> plainlyInside(const DrawingInput& input, GridPoint cell) {
    const ThickLine& line = input.line;
    const long double dx = static_cast<std::int16_t>(line.end.x - line.start.x);
    const long double dy = static_cast<std::int16_t>(line.end.y - line.start.y);
    const long double length = std::sqrt(dx * dx + dy * dy);
    const long double u = cell.x - line.start.x;
    const long double w = cell.y - line.start.y;
    const long double along = (u * dx + w * dy) / length;
    const long double across = (w * dx - u * dy) / length;
    // The thin band has width 1 whatever the thickness.
    const bool thin = !methodDescription(input.method).thick;
    const long double thickness = thin ? 0.0L : line.thickness;
    const long double width = thickness + along / length * variationOf(input);
    const long double margins[] = {along, length - along, thin ? across + 0.5L : across,
                                   thin ? 0.5L - across : width - across};
    const long double scale = 1 + length + std::fabs(thickness) +
                              std::fabs(static_cast<long double>(variationOf(input)));
    bool inside = true;
    for (const long double margin : margins) {
        if (std::fabs(margin) < 1e-12L * scale) return std::nullopt;
        inside = inside && margin > 0;
    }
    return inside;
}

void checkRefusal(const DrawingInput& input, IdealBand::Refusal refusal) {
    const bool notANumber =
        methodDescription(input.method).thick &&
        (std::isnan(input.line.thickness) || std::isnan(variationOf(input)));
    const bool inOctant = inFirstOctant(input.line.start, input.line.end);
    if ((refusal == IdealBand::Refusal::notFirstOctant) != !inOctant)
        fail("refused as outside the first octant: " + std::to_string(!inOctant));
    if (inOctant && (refusal == IdealBand::Refusal::notANumber) != notANumber)
        fail("refused as not a number: " + std::to_string(notANumber));
}

// painted is sorted by column.
void checkCells(const DrawingInput& input, const IdealBand& band,
                const std::vector<GridPoint>& cells, bool inside, bool painted,
                const std::vector<GridPoint>& sortedPainted, const char* list) {
    for (const GridPoint cell : cells) {
        const bool isPainted =
            std::binary_search(sortedPainted.begin(), sortedPainted.end(), cell);
        if (band.contains(cell) != inside || isPainted != painted)
            fail(std::string(list) + " cell " + pointText(cell) + " is not one");
        if (const auto plain = plainlyInside(input, cell); plain && *plain != inside)
            fail(std::string(list) + " cell " + pointText(cell) + " lies on the other side");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader reader(data, size);
    const DrawingInput input = readDrawingInput(reader);
    const auto band = idealBandOf(input.method, input.line);
    if (const auto* refusal = std::get_if<IdealBand::Refusal>(&band)) {
        checkRefusal(input, *refusal);
        return 0;
    }
    const IdealBand& ideal = std::get<IdealBand>(band);
    const std::vector<GridPoint> painted = paintedCells(input.method, input.line);
    const DrawingAnalysis analysis = analyseDrawing(ideal, painted);
    const CoverageFigures& f = analysis.figures;

    const auto count = [](const std::vector<GridPoint>& cells) {
        return static_cast<std::int64_t>(cells.size());
    };
    if (f.painted != count(painted)) fail("painted is not the number of cells painted");
    if (f.repainted != 0) fail("a cell was painted twice");
    if (f.painted != f.ideal - f.missing + f.extra) fail("painted != ideal - missing + extra");
    if (f.ideal != count(analysis.coveredCells) + f.missing) fail("ideal != covered + missing");
    std::vector<GridPoint> sorted = painted;
    std::sort(sorted.begin(), sorted.end());
    checkCells(input, ideal, analysis.coveredCells, true, true, sorted, "covered");
    checkCells(input, ideal, analysis.missingCells, true, false, sorted, "missing");
    checkCells(input, ideal, analysis.extraCells, false, true, sorted, "extra");

    // A small band: every centre around it that the test holds is listed.
    if (ideal.area() < 2000 && !ideal.outline().empty()) {
        double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
        for (const BandCorner c : ideal.outline()) {
            left = std::min(left, c.x);
            right = std::max(right, c.x);
            bottom = std::min(bottom, c.y);
            top = std::max(top, c.y);
        }
        if ((right - left + 5) * (top - bottom + 5) < 200000) {
            std::int64_t inside = 0;
            for (int x = static_cast<int>(left) - 2; x <= static_cast<int>(right) + 2; ++x) {
                for (int y = static_cast<int>(bottom) - 2; y <= static_cast<int>(top) + 2; ++y) {
                    if (x < -32768 || x > 32767 || y < -32768 || y > 32767) continue;
                    const GridPoint cell{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
                    if (ideal.contains(cell)) ++inside;
                }
            }
            if (inside != f.ideal) fail("the band lists " + std::to_string(f.ideal) +
                                        " cells but contains " + std::to_string(inside));
        }
    }
    return 0;
}
