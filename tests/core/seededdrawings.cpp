// Prints what the core makes of a few thousand seeded drawings: the window's
// reading of the four input texts, the line's length, and for every method
// the cells and links (as a digest, with their counts) and the analysis
// figures. Two builds of the core that print the same bytes draw the same.
//
// Usage: seeded_drawings [COUNT]   (default 3000)

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include "analysis/methodanalysis.h"
#include "mainwin/inputreading.h"
#include "mainwin/parsepoint.h"
#include "raster/drawingmethod.h"
#include "raster/linelength.h"
#include "raster/paintrecorder.h"

namespace {

class Seeds {
public:
    explicit Seeds(std::uint64_t seed) : state_(seed) {}

    int integer(int low, int high) {
        return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
    }

    // A thickness or variation text: short decimals, exponent forms, and
    // long texts just above or below the midpoint between two singles,
    // where reading through a wider type first would round twice.
    std::string realText(bool negativeToo) {
        std::string sign = negativeToo && integer(0, 2) == 0 ? "-" : "";
        switch (integer(0, 3)) {
            case 0:
                sign += std::to_string(integer(0, 12));
                return sign + "." + std::to_string(integer(0, 999));
            case 1:
                sign += std::to_string(integer(1, 99));
                return sign + "E-" + std::to_string(integer(0, 2));
            default: {
                // (m + 1/2) × 2^e for a single m × 2^e in [0.25, 16): exact in
                // a double, printed exactly, cut to 40 to 60 digits.
                // One draw per statement: the order of a call's arguments is
                // the compiler's choice.
                const int mantissa = integer(1 << 23, (1 << 24) - 1);
                const double single = std::ldexp(mantissa, integer(-25, -20));
                const double midpoint = single + std::ldexp(1.0, std::ilogb(single) - 24);
                char digits[96];
                const int places = integer(40, 58);
                std::snprintf(digits, sizeof digits, "%.*f", places, midpoint);
                std::string text = digits;
                if (integer(0, 1) && text.back() != '9') ++text.back();
                return sign + text;
            }
        }
    }

private:
    std::uint64_t next() {
        // SplitMix64.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

std::u32string widen(const std::string& text) { return {text.begin(), text.end()}; }

// FNV-1a over a drawing's calls.
class Digest {
public:
    void add(std::int64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash_ = (hash_ ^ static_cast<std::uint8_t>(value >> (8 * i))) * 0x100000001B3u;
        }
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325u;
};

void printMethod(DrawingMethod method, const ThickLine& line) {
    PaintRecorder recorder;
    drawLine(method, line, recorder);
    Digest digest;
    const auto cells = cellsOf(recorder.calls());
    for (const RecordedCell& cell : cells) {
        for (const std::int64_t v : {std::int64_t{cell.number}, std::int64_t{cell.point.x},
                                     std::int64_t{cell.point.y}, std::int64_t{cell.colour.ref},
                                     std::int64_t{cell.run}}) {
            digest.add(v);
        }
    }
    const auto links = callsOf(recorder.calls(), PaintCall::Kind::Link);
    for (const PaintCall& link : links) {
        for (const std::int64_t v : {link.from.x, link.from.y, link.to.x, link.to.y}) digest.add(v);
    }
    std::printf("  %s cells %zu links %zu digest %016llx", std::string(methodKey(method)).c_str(),
                cells.size(), links.size(), static_cast<unsigned long long>(digest.value()));

    const auto analysis = analyseLine(method, line);
    if (const auto* figures = std::get_if<DrawingAnalysis>(&analysis)) {
        const CoverageFigures& f = figures->figures;
        std::printf(" painted %lld ideal %lld missing %lld extra %lld repainted %lld area %a\n",
                    static_cast<long long>(f.painted), static_cast<long long>(f.ideal),
                    static_cast<long long>(f.missing), static_cast<long long>(f.extra),
                    static_cast<long long>(f.repainted), f.bandArea);
    } else {
        std::printf(" not analysed (%d)\n", static_cast<int>(std::get<IdealBand::Refusal>(analysis)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 3000;
    Seeds seeds(20261225);
    for (int i = 0; i < count; ++i) {
        const int x = seeds.integer(-3, 25);
        const int y = seeds.integer(-3, 15);
        const int dx = seeds.integer(1, seeds.integer(0, 9) == 0 ? 300 : 40);
        const int dy = seeds.integer(0, 19) == 0 ? seeds.integer(-2, dx + 2) : seeds.integer(0, dx - 1);
        const std::string start = std::to_string(x) + " " + std::to_string(y);
        const std::string end = std::to_string(x + dx) + " " + std::to_string(y + dy);
        const std::string thickness = seeds.realText(seeds.integer(0, 9) == 0);
        const std::string variation = seeds.integer(0, 2) == 0 ? "0" : seeds.realText(true);

        ThickLine line;
        line.start = ParsePoint(widen(start));
        line.end = ParsePoint(widen(end));
        line.thickness = readSingle(widen(thickness), U'.').value_or(kFallbackThickness);
        line.thickvar = readSingle(widen(variation), U'.').value_or(kFallbackVariation);
        line.patternIndex = seeds.integer(-1, 5);
        line.startPointsOnly = seeds.integer(0, 7) == 0;
        const auto ddx = static_cast<std::int16_t>(line.end.x - line.start.x);
        const auto ddy = static_cast<std::int16_t>(line.end.y - line.start.y);
        std::printf("%d: %s to %s, thickness %s read %a, variation %s read %a, length %a\n", i,
                    start.c_str(), end.c_str(), thickness.c_str(), line.thickness, variation.c_str(),
                    line.thickvar, LineLength(ddx, ddy));
        for (const DrawingMethod method : kDrawingMethods) printMethod(method, line);
    }
}
