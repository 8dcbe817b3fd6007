// The thick-line walks alone, filling a one-byte-per-pixel buffer, beside
// three ways of filling the same band: testing every pixel of its bounding
// box, Cairo's non-antialiased polygon fill, and memset of as many bytes.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "raster/drawingmethod.h"
#include "ratioreporter.h"

namespace {

// The band: thickness 150 on the left of a line of dx 100, dy 30.
constexpr int kDx = 100;
constexpr int kDy = 30;
constexpr float kThickness = 150.0f;
// Where grid point (0, 0) lies in the buffer, and the buffer's size: room
// for the band, which leans left of the start point.
constexpr int kOriginX = 50;
constexpr int kOriginY = 5;
constexpr int kWidth = 160;
constexpr int kHeight = 190;

// Sets the byte of every painted cell.
class BufferPainter final : public CellPainter {
public:
    explicit BufferPainter(std::vector<std::uint8_t>& buffer) : buffer_(buffer) {}

    long cells = 0;

protected:
    void paintLink(GridPoint, GridPoint) override {}
    void paintLine(GridPoint, Colour) override {}
    void paintCell(GridPoint p, Colour) override {
        const int x = p.x + kOriginX;
        const int y = p.y + kOriginY;
        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) buffer_[y * kWidth + x] = 1;
        ++cells;
    }

private:
    std::vector<std::uint8_t>& buffer_;
};

ThickLine band() {
    ThickLine line;
    line.start = {0, 0};
    line.end = {kDx, kDy};
    line.thickness = kThickness;
    return line;
}

// The band's corners in buffer pixels, pixel centres at half-integers.
struct Corner {
    double x;
    double y;
};
std::vector<Corner> bandCorners() {
    const double length = std::hypot(kDx, kDy);
    const double nx = -kDy / length * kThickness;
    const double ny = kDx / length * kThickness;
    const double x0 = kOriginX + 0.5;
    const double y0 = kOriginY + 0.5;
    return {{x0, y0}, {x0 + kDx, y0 + kDy}, {x0 + kDx + nx, y0 + kDy + ny}, {x0 + nx, y0 + ny}};
}

long cellsOfWalk(DrawingMethod method) {
    std::vector<std::uint8_t> buffer(kWidth * kHeight);
    BufferPainter painter(buffer);
    drawLine(method, band(), painter);
    return painter.cells;
}

void walk(benchmark::State& state, DrawingMethod method) {
    std::vector<std::uint8_t> buffer(kWidth * kHeight);
    long cells = 0;
    for (auto _ : state) {
        BufferPainter painter(buffer);
        drawLine(method, band(), painter);
        cells = painter.cells;
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["cells"] = static_cast<double>(cells);
    state.SetItemsProcessed(state.iterations() * cells);
}

// Every pixel of the bounding box tested against the band: on the left of
// the line within the thickness, and between the perpendiculars at its ends.
void naiveFill(benchmark::State& state) {
    std::vector<std::uint8_t> buffer(kWidth * kHeight);
    const double length = std::hypot(kDx, kDy);
    const double across = kThickness * length;
    const double along = length * length;
    const auto corners = bandCorners();
    const auto [minX, maxX] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [minY, maxY] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    long cells = 0;
    for (auto _ : state) {
        cells = 0;
        for (int y = std::max(0, static_cast<int>(minY)); y < std::min(kHeight, static_cast<int>(maxY) + 1); ++y)
            for (int x = std::max(0, static_cast<int>(minX)); x < std::min(kWidth, static_cast<int>(maxX) + 1); ++x) {
                const double gx = x - kOriginX;
                const double gy = y - kOriginY;
                const double distance = gy * kDx - gx * kDy;
                const double position = gx * kDx + gy * kDy;
                if (distance >= 0 && distance <= across && position >= 0 && position <= along) {
                    buffer[y * kWidth + x] = 1;
                    ++cells;
                }
            }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["cells"] = static_cast<double>(cells);
    state.SetItemsProcessed(state.iterations() * cells);
}

void cairoFill(benchmark::State& state) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    const auto corners = bandCorners();
    for (auto _ : state) {
        cairo_move_to(cr, corners[0].x, corners[0].y);
        for (std::size_t i = 1; i < corners.size(); ++i) cairo_line_to(cr, corners[i].x, corners[i].y);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    const long cells = cellsOfWalk(DrawingMethod::ThickPerpendicular);
    state.counters["cells"] = static_cast<double>(cells);
    state.SetItemsProcessed(state.iterations() * cells);
}

void memsetFill(benchmark::State& state) {
    const long cells = cellsOfWalk(DrawingMethod::ThickPerpendicular);
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(cells));
    for (auto _ : state) {
        std::memset(buffer.data(), 1, buffer.size());
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.counters["cells"] = static_cast<double>(cells);
    state.SetItemsProcessed(state.iterations() * cells);
}

}  // namespace

BENCHMARK_CAPTURE(walk, perp, DrawingMethod::ThickPerpendicular);
BENCHMARK_CAPTURE(walk, par, DrawingMethod::ThickParallel);
BENCHMARK(naiveFill);
BENCHMARK(cairoFill);
BENCHMARK(memsetFill);

void addWalkComparisons(RatioReporter& reporter) {
    for (const char* subject : {"walk/perp", "walk/par"})
        for (const char* reference : {"naiveFill", "cairoFill", "memsetFill"})
            reporter.compare(reference, subject);
}
