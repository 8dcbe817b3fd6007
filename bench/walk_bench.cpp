// The thick-line walks and the cells-only fill beside other ways of filling
// the same band: testing every pixel of its bounding box, Cairo's
// non-antialiased polygon fill, memset of as many bytes as there are
// cells, and one memset for each row of the parallel runs' drawing. Two shapes of about 16,000 cells each: a wide band and a long thin
// line. Every benchmark that paints the band compares its pixels with the
// walk's once, after its timed loop.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "raster/cellfill.h"
#include "raster/cellpainting.h"
#include "raster/drawingmethod.h"
#include "raster/inlinedrawing.h"
#include "raster/paintrecorder.h"
#include "ratioreporter.h"

namespace {

struct Shape {
    const char* name;
    int dx;
    int dy;
    float thickness;
};

constexpr Shape kShapes[] = {{"band", 100, 30, 150.0f}, {"long", 1000, 309, 15.0f}};
// Nearly the widest line of the 16-bit grid that leaves room for a margin.
constexpr Shape kLongest{"longest", 32760, 300, 3.0f};
constexpr DrawingMethod kThickMethods[] = {DrawingMethod::ThickPerpendicular,
                                           DrawingMethod::ThickParallel};
// Beyond the cap every thickness gives the same drawing.
constexpr float kCapped = 1e9f;
constexpr int kMargin = 2;

// The smallest box around the cells a walk paints.
struct Bounds : CellsOnlyPainting {
    void PlotPixel(GridPoint p, Colour) {
        minX = std::min<int>(minX, p.x);
        maxX = std::max<int>(maxX, p.x);
        minY = std::min<int>(minY, p.y);
        maxY = std::max<int>(maxY, p.y);
    }
    int minX = std::numeric_limits<int>::max();
    int maxX = std::numeric_limits<int>::min();
    int minY = std::numeric_limits<int>::max();
    int maxY = std::numeric_limits<int>::min();
};

// A shape's line placed so that both methods' cells, at every thickness up
// to `reach`, lie in a buffer of width × height with a margin; buffer
// coordinates are grid coordinates.
struct Layout {
    Layout(const Shape& shape, float reach) {
        ThickLine atOrigin{.start = {0, 0},
                           .end = {static_cast<std::int16_t>(shape.dx),
                                   static_cast<std::int16_t>(shape.dy)},
                           .thickness = reach};
        Bounds bounds;
        for (const DrawingMethod method : kThickMethods) drawLineInline(method, atOrigin, bounds);
        const auto startX = static_cast<std::int16_t>(kMargin - bounds.minX);
        const auto startY = static_cast<std::int16_t>(kMargin - bounds.minY);
        line = {.start = {startX, startY},
                .end = {static_cast<std::int16_t>(startX + shape.dx),
                        static_cast<std::int16_t>(startY + shape.dy)},
                .thickness = shape.thickness};
        width = bounds.maxX - bounds.minX + 1 + 2 * kMargin;
        height = bounds.maxY - bounds.minY + 1 + 2 * kMargin;
    }

    ThickLine line;
    int width;
    int height;
};

// Which pixels of the layout's buffer the walk paints, one byte each.
std::vector<std::uint8_t> walkedPixels(DrawingMethod method, const Layout& layout) {
    std::vector<std::uint8_t> painted(static_cast<std::size_t>(layout.width) * layout.height);
    PaintRecorder recorder;
    drawLine(method, layout.line, recorder);
    for (const RecordedCell& cell : cellsOf(recorder.calls()))
        painted[static_cast<std::size_t>(cell.point.y) * layout.width + cell.point.x] = 1;
    return painted;
}

long cellCount(DrawingMethod method, const ThickLine& line) {
    long cells = 0;
    struct Counter : CellsOnlyPainting {
        long& cells;
        void PlotPixel(GridPoint, Colour) { ++cells; }
    } counter{{}, cells};
    drawLineInline(method, line, counter);
    return cells;
}

// The number of pixels of a buffer whose being painted (not 0) differs
// from the walk's.
template <class Pixel>
long differingPixels(const Pixel* data, std::ptrdiff_t strideBytes, const Layout& layout,
                     const std::vector<std::uint8_t>& walked) {
    long differing = 0;
    for (int y = 0; y < layout.height; ++y) {
        const auto* row = reinterpret_cast<const Pixel*>(
            reinterpret_cast<const std::uint8_t*>(data) + y * strideBytes);
        for (int x = 0; x < layout.width; ++x)
            if ((row[x] != 0) != (walked[static_cast<std::size_t>(y) * layout.width + x] != 0))
                ++differing;
    }
    return differing;
}

void reportCells(benchmark::State& state, long cells) {
    state.counters["cells"] = static_cast<double>(cells);
    state.SetItemsProcessed(state.iterations() * cells);
}

// A painter's check, once: its pixels must be exactly the walk's.
template <class Pixel>
void requireWalkedPixels(benchmark::State& state, const std::vector<Pixel>& buffer,
                         DrawingMethod method, const Layout& layout) {
    const long differing = differingPixels(buffer.data(), layout.width * sizeof(Pixel), layout,
                                           walkedPixels(method, layout));
    if (differing != 0) state.SkipWithError("the pixels differ from the walk's");
}

// For a reference with edge rules of its own: how many pixels differ from
// each method's walk.
template <class Pixel>
void countDifferences(benchmark::State& state, const Pixel* data, std::ptrdiff_t strideBytes,
                      const Layout& layout) {
    for (const DrawingMethod method : kThickMethods)
        state.counters["differ_" + std::string(methodKey(method))] = static_cast<double>(
            differingPixels(data, strideBytes, layout, walkedPixels(method, layout)));
}

// The byte of every painted cell set, the same work in both painters.
struct ByteCells {
    void plot(GridPoint p) {
        if (static_cast<unsigned>(p.x) < static_cast<unsigned>(width) &&
            static_cast<unsigned>(p.y) < static_cast<unsigned>(height))
            data[p.y * width + p.x] = 1;
    }
    std::uint8_t* data;
    int width;
    int height;
};

// Today's walk: through the painter interface, one virtual call a cell.
class InterfaceBytes final : public CellPainter {
public:
    explicit InterfaceBytes(ByteCells cells) : cells_(cells) {}

protected:
    void paintLink(GridPoint, GridPoint) override {}
    void paintLine(GridPoint, Colour) override {}
    void paintCell(GridPoint p, Colour) override { cells_.plot(p); }

private:
    ByteCells cells_;
};

// The specialised walk: the same painting, inlined.
struct InlineBytes : CellsOnlyPainting {
    void PlotPixel(GridPoint p, Colour) { cells.plot(p); }
    ByteCells cells;
};

void interfaceWalk(benchmark::State& state, DrawingMethod method, const Shape& shape) {
    const Layout layout(shape, shape.thickness);
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(layout.width) * layout.height);
    for (auto _ : state) {
        InterfaceBytes painter({buffer.data(), layout.width, layout.height});
        drawLine(method, layout.line, painter);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    requireWalkedPixels(state, buffer, method, layout);
    reportCells(state, cellCount(method, layout.line));
}

void inlineWalk(benchmark::State& state, DrawingMethod method, const Shape& shape) {
    const Layout layout(shape, shape.thickness);
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(layout.width) * layout.height);
    for (auto _ : state) {
        InlineBytes painter{{}, {buffer.data(), layout.width, layout.height}};
        drawLineInline(method, layout.line, painter);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    requireWalkedPixels(state, buffer, method, layout);
    reportCells(state, cellCount(method, layout.line));
}

template <class Pixel>
void cellFill(benchmark::State& state, DrawingMethod method, const Shape& shape) {
    const Layout layout(shape, shape.thickness);
    std::vector<Pixel> buffer(static_cast<std::size_t>(layout.width) * layout.height);
    const PixelBuffer<Pixel> view{buffer.data(), layout.width, layout.height,
                                  static_cast<std::ptrdiff_t>(layout.width * sizeof(Pixel))};
    const CellPixels<Pixel> pixels{.black = 1, .gray = 2, .silver = 3, .white = 4};
    for (auto _ : state) {
        fillLine(method, layout.line, view, pixels);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    requireWalkedPixels(state, buffer, method, layout);
    reportCells(state, cellCount(method, layout.line));
}

// The band's corners in buffer coordinates, where pixel centres lie at
// half-integers: the line and its parallel at the thickness on its left.
struct Corner {
    double x;
    double y;
};
std::vector<Corner> bandCorners(const Shape& shape, const Layout& layout) {
    const double length = std::hypot(shape.dx, shape.dy);
    const double nx = -shape.dy / length * shape.thickness;
    const double ny = shape.dx / length * shape.thickness;
    const double x0 = layout.line.start.x + 0.5;
    const double y0 = layout.line.start.y + 0.5;
    return {{x0, y0},
            {x0 + shape.dx, y0 + shape.dy},
            {x0 + shape.dx + nx, y0 + shape.dy + ny},
            {x0 + nx, y0 + ny}};
}

// Every pixel of the bounding box tested against the band: on the left of
// the line within the thickness, and between the perpendiculars at its ends.
void naiveFill(benchmark::State& state, const Shape& shape) {
    const Layout layout(shape, shape.thickness);
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(layout.width) * layout.height);
    const double length = std::hypot(shape.dx, shape.dy);
    const double across = shape.thickness * length;
    const double along = length * length;
    const auto corners = bandCorners(shape, layout);
    double minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Corner& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    const int fromX = std::max(0, static_cast<int>(minX));
    const int toX = std::min(layout.width, static_cast<int>(maxX) + 1);
    const int fromY = std::max(0, static_cast<int>(minY));
    const int toY = std::min(layout.height, static_cast<int>(maxY) + 1);
    for (auto _ : state) {
        for (int y = fromY; y < toY; ++y)
            for (int x = fromX; x < toX; ++x) {
                const double gx = x - layout.line.start.x;
                const double gy = y - layout.line.start.y;
                const double distance = gy * shape.dx - gx * shape.dy;
                const double position = gx * shape.dx + gy * shape.dy;
                if (distance >= 0 && distance <= across && position >= 0 && position <= along)
                    buffer[static_cast<std::size_t>(y) * layout.width + x] = 1;
            }
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    countDifferences(state, buffer.data(), layout.width, layout);
    reportCells(state, cellCount(DrawingMethod::ThickPerpendicular, layout.line));
}

void cairoFill(benchmark::State& state, const Shape& shape, cairo_format_t format) {
    const Layout layout(shape, shape.thickness);
    cairo_surface_t* surface = cairo_image_surface_create(format, layout.width, layout.height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(cr, 0.75, 0.75, 0.75);
    const auto corners = bandCorners(shape, layout);
    for (auto _ : state) {
        cairo_move_to(cr, corners[0].x, corners[0].y);
        for (std::size_t i = 1; i < corners.size(); ++i) cairo_line_to(cr, corners[i].x, corners[i].y);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
        benchmark::ClobberMemory();
    }
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    if (format == CAIRO_FORMAT_A8)
        countDifferences(state, data, stride, layout);
    else
        countDifferences(state, reinterpret_cast<const std::uint32_t*>(data), stride, layout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    reportCells(state, cellCount(DrawingMethod::ThickPerpendicular, layout.line));
}

// The floor: as many bytes as the band has cells, written at once.
void memsetFill(benchmark::State& state, const Shape& shape) {
    const Layout layout(shape, shape.thickness);
    const long cells = cellCount(DrawingMethod::ThickPerpendicular, layout.line);
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(cells));
    for (auto _ : state) {
        std::memset(buffer.data(), 1, buffer.size());
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    reportCells(state, cells);
}

// The memory's floor for a fill by rows: one memset for each row of the
// parallel runs' drawing, its ends found before the timed loop.
void memsetRows(benchmark::State& state, const Shape& shape) {
    const Layout layout(shape, shape.thickness);
    const std::vector<std::uint8_t> walked = walkedPixels(DrawingMethod::ThickParallel, layout);
    struct Span {
        std::size_t from;
        std::size_t length;
    };
    std::vector<Span> spans;
    for (int y = 0; y < layout.height; ++y) {
        const auto row = walked.begin() + static_cast<std::ptrdiff_t>(y) * layout.width;
        const auto first = std::find(row, row + layout.width, 1);
        if (first == row + layout.width) continue;
        const auto last = std::find(std::make_reverse_iterator(row + layout.width),
                                    std::make_reverse_iterator(first), 1);
        spans.push_back({static_cast<std::size_t>(first - walked.begin()),
                         static_cast<std::size_t>(last.base() - first)});
    }
    std::vector<std::uint8_t> buffer(walked.size());
    for (auto _ : state) {
        for (const Span& span : spans) std::memset(buffer.data() + span.from, 1, span.length);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    requireWalkedPixels(state, buffer, DrawingMethod::ThickParallel, layout);
    reportCells(state, cellCount(DrawingMethod::ThickParallel, layout.line));
}

// The specialised walk of the band's line from thickness 1 to the cap,
// against the number of cells painted.
void scaling(benchmark::State& state, DrawingMethod method) {
    const Shape& band = kShapes[0];
    const Layout layout(band, kCapped);
    ThickLine line = layout.line;
    line.thickness = static_cast<float>(state.range(0));
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(layout.width) * layout.height);
    for (auto _ : state) {
        InlineBytes painter{{}, {buffer.data(), layout.width, layout.height}};
        drawLineInline(method, line, painter);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    const long cells = cellCount(method, line);
    state.SetComplexityN(cells);
    reportCells(state, cells);
}

std::string nameOf(const Shape& shape, const std::string& what) { return shape.name + ("/" + what); }

}  // namespace

void addWalkBenchmarks(RatioReporter& reporter) {
    using benchmark::RegisterBenchmark;
    for (const Shape& shape : kShapes) {
        std::vector<std::string> rows;
        const auto add = [&](const std::string& what, auto function, auto... arguments) {
            const std::string name = nameOf(shape, what);
            RegisterBenchmark(name.c_str(), function, arguments...)->Unit(benchmark::kMicrosecond);
            rows.push_back(name);
        };
        for (const DrawingMethod method : kThickMethods) {
            const std::string key(methodKey(method));
            add("interfaceWalk/" + key, interfaceWalk, method, shape);
            add("inlineWalk/" + key, inlineWalk, method, shape);
            add("fill8/" + key, cellFill<std::uint8_t>, method, shape);
            add("fill32/" + key, cellFill<std::uint32_t>, method, shape);
            reporter.addRatio(nameOf(shape, "today's walk / specialised walk, " + key),
                              nameOf(shape, "interfaceWalk/" + key), nameOf(shape, "inlineWalk/" + key));
            reporter.addRatio(nameOf(shape, "fill8 / Cairo 8-bit, " + key), nameOf(shape, "fill8/" + key),
                              nameOf(shape, "cairoFill8"));
            reporter.addRatio(nameOf(shape, "fill32 / Cairo 32-bit, " + key),
                              nameOf(shape, "fill32/" + key), nameOf(shape, "cairoFill32"));
            // Below 1 the 32-bit fill writes a byte faster than the 8-bit one.
            reporter.addRatio(nameOf(shape, "fill32 / fill8 a byte, " + key), nameOf(shape, "fill32/" + key),
                              nameOf(shape, "fill8/" + key), 4.0);
        }
        add("naiveFill", naiveFill, shape);
        add("cairoFill8", cairoFill, shape, CAIRO_FORMAT_A8);
        add("cairoFill32", cairoFill, shape, CAIRO_FORMAT_ARGB32);
        add("memset", memsetFill, shape);
        add("memsetRows", memsetRows, shape);
        reporter.addRatio(nameOf(shape, "fill8 / memset per row, par"), nameOf(shape, "fill8/par"),
                          nameOf(shape, "memsetRows"));
        reporter.addTable(std::string("The ") + shape.name + ": times and their ratio to Cairo's 8-bit fill",
                          nameOf(shape, "cairoFill8"), rows);
    }
    // Parallel runs along the longest line the grid holds, a few cells thick.
    const std::string longest = nameOf(kLongest, "");
    RegisterBenchmark((longest + "interfaceWalk/par").c_str(), interfaceWalk, DrawingMethod::ThickParallel,
                      kLongest)
        ->Unit(benchmark::kMicrosecond);
    RegisterBenchmark((longest + "fill8/par").c_str(), cellFill<std::uint8_t>, DrawingMethod::ThickParallel,
                      kLongest)
        ->Unit(benchmark::kMicrosecond);
    reporter.addRatio("longest: fill8 / walk through the interface, par", longest + "fill8/par",
                      longest + "interfaceWalk/par");
    for (const DrawingMethod method : kThickMethods) {
        auto* family = RegisterBenchmark(("scaling/inlineWalk/" + std::string(methodKey(method))).c_str(),
                                         scaling, method);
        for (const int thickness : {1, 2, 4, 8, 16, 32, 64, 128, 157}) family->Arg(thickness);
        family->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);
    }
}
