#include "raster/cellfill.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "raster/cellpainting.h"
#include "raster/inlinedrawing.h"
#include "raster/parallelrows.h"
#include "raster/patterncolor.h"

namespace {

// The pixel of each colour a drawing can have, told apart by bits 5 to 7 of
// the red byte: black 0, gray 4, silver 6, white 7.
template <class Pixel>
class PixelOf {
public:
    explicit PixelOf(const CellPixels<Pixel>& pixels) {
        table_[(clBlack.ref >> 5) & 7] = pixels.black;
        table_[(clGray.ref >> 5) & 7] = pixels.gray;
        table_[(clSilver.ref >> 5) & 7] = pixels.silver;
        table_[(clWhite.ref >> 5) & 7] = pixels.white;
    }

    Pixel operator()(Colour c) const { return table_[(c.ref >> 5) & 7]; }

private:
    std::array<Pixel, 8> table_{};
};

// One pixel for every colour, for a drawing of one colour: the walk's
// colour work then drops out.
template <class Pixel>
struct OnePixel {
    Pixel operator()(Colour) const { return pixel; }
    Pixel pixel;
};

// Writes each cell a walk paints into the buffer, in the walk's order, as
// the pixel PixelFor gives for its colour. It holds copies, not references:
// one load less per cell.
template <class Pixel, class PixelFor>
class BufferCells : public CellsOnlyPainting {
public:
    BufferCells(const PixelBuffer<Pixel>& buffer, const PixelFor& pixelFor)
        : buffer_(buffer), pixelFor_(pixelFor) {}

    void PlotPixel(GridPoint p, Colour c) {
        // A negative coordinate turns into a large unsigned one.
        if (static_cast<unsigned>(p.x) < static_cast<unsigned>(buffer_.width) &&
            static_cast<unsigned>(p.y) < static_cast<unsigned>(buffer_.height))
            buffer_.row(p.y)[p.x] = pixelFor_(c);
    }

private:
    const PixelBuffer<Pixel> buffer_;
    const PixelFor pixelFor_;
};

template <class Pixel, class PixelFor>
void walkInto(DrawingMethod method, const ThickLine& line, const PixelBuffer<Pixel>& buffer,
              const PixelFor& pixelFor) {
    BufferCells<Pixel, PixelFor> cells(buffer, pixelFor);
    drawLineInline(method, line, cells);
}

// The colour of every cell of a drawing that has only one: the thin line's
// black, or a thick line's in "Solid line" or an unknown pattern.
std::optional<Colour> onlyColour(DrawingMethod method, const ThickLine& line) {
    if (!methodDescription(method).thick) return clBlack;
    if (line.patternIndex >= 1 && line.patternIndex <= 5) return std::nullopt;
    return PatternColor(line.patternIndex, {});
}

// Whether the method's drawing in one colour goes as one span per row.
bool fillsRowSpans(DrawingMethod method) {
    switch (method) {
        case DrawingMethod::ThinLine:
        case DrawingMethod::ThickPerpendicular: return false;
        case DrawingMethod::ThickParallel: return true;
    }
    return false;
}

// Sets the pixels from..to - 1. Wider pixels go sixteen bytes a store: the
// compiler does not vectorise a fill of unknown length by itself at every
// optimisation level.
template <class Pixel>
void fillPixels(Pixel* from, Pixel* to, Pixel pixel) {
    if constexpr (sizeof(Pixel) == 1) {
        std::fill(from, to, pixel);
    } else {
        constexpr std::ptrdiff_t kPerStore = 16 / sizeof(Pixel);
        std::array<Pixel, kPerStore> block;
        block.fill(pixel);
        for (; to - from >= kPerStore; from += kPerStore) std::memcpy(from, block.data(), sizeof block);
        std::fill(from, to, pixel);
    }
}

// Writes the cells of an unwrapped row span where the walk would paint
// them: at their coordinates wrapped to 16 bits. lastColumn is the buffer's
// last column, at most 32767.
template <class Pixel>
void fillRowSpan(const PixelBuffer<Pixel>& buffer, std::int32_t lastColumn, const RowSpan& span,
                 Pixel pixel) {
    const auto y = static_cast<std::int16_t>(span.y);
    if (y < 0 || y >= buffer.height) return;
    Pixel* const row = buffer.row(y);
    const auto write = [&](std::int32_t from, std::int32_t to) {
        from = std::max(from, 0);
        to = std::min(to, lastColumn);
        if (from <= to) fillPixels(row + from, row + to + 1, pixel);
    };
    // Columns past 32767 wrap to negative ones, outside; those below -32768
    // wrap to 65536 more.
    write(span.left, span.right);
    if (span.left < -32768) write(span.left + 65536, span.right + 65536);
}

template <class Pixel>
bool fill(DrawingMethod method, const ThickLine& line, const PixelBuffer<Pixel>& buffer,
          const CellPixels<Pixel>& pixels) {
    if (!buffer.valid()) return false;
    const PixelOf<Pixel> pixelOf(pixels);
    const std::optional<Colour> colour = onlyColour(method, line);
    if (!colour) {
        walkInto(method, line, buffer, pixelOf);
        return true;
    }
    const Pixel pixel = pixelOf(*colour);
    // The cells of parallel runs in one colour go as one span per row.
    if (fillsRowSpans(method) && !line.startPointsOnly) {
        const std::int32_t lastColumn = std::min(buffer.width - 1, 32767);
        for (const RowSpan& span : parallelRowSpans(line))
            fillRowSpan(buffer, lastColumn, span, pixel);
    } else {
        walkInto(method, line, buffer, OnePixel<Pixel>{pixel});
    }
    return true;
}

}  // namespace

bool fillLine(DrawingMethod method, const ThickLine& line,
              const PixelBuffer<std::uint8_t>& buffer, const CellPixels<std::uint8_t>& pixels) {
    return fill(method, line, buffer, pixels);
}

bool fillLine(DrawingMethod method, const ThickLine& line,
              const PixelBuffer<std::uint32_t>& buffer, const CellPixels<std::uint32_t>& pixels) {
    return fill(method, line, buffer, pixels);
}
