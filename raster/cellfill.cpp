#include "raster/cellfill.h"

#include <array>
#include <optional>

#include "raster/cellpainting.h"
#include "raster/inlinedrawing.h"
#include "raster/parallelrows.h"
#include "raster/perpendicularrows.h"
#include "raster/rowwriter.h"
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

// The rows' spans, without clipping where the buffer holds them all.
template <class Rows, class Pixel>
void fillRows(const Rows& rows, const RowWriter<Pixel>& writer) {
    if (writer.holds(rows.bounds()))
        rows.forEach([&](std::int32_t y, std::int32_t left, std::int32_t right) { writer.inside(y, left, right); });
    else
        rows.forEach([&](std::int32_t y, std::int32_t left, std::int32_t right) { writer.clipped(y, left, right); });
}

// Fills the method's drawing in one colour as one span per row, where it
// goes so; false where its cells are to be walked.
template <class Pixel>
bool fillRowSpans(DrawingMethod method, const ThickLine& line, const RowWriter<Pixel>& writer) {
    if (line.startPointsOnly) return false;
    switch (method) {
        case DrawingMethod::ThinLine: return false;
        case DrawingMethod::ThickPerpendicular:
            if (!PerpendicularRows::applies(line)) return false;
            fillRows(PerpendicularRows(line), writer);
            return true;
        case DrawingMethod::ThickParallel:
            fillRows(ParallelRows(line), writer);
            return true;
    }
    return false;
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
    if (!fillRowSpans(method, line, RowWriter<Pixel>(buffer, pixel)))
        walkInto(method, line, buffer, OnePixel<Pixel>{pixel});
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
