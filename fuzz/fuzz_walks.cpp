// Fuzzes the three walks with a checking painter, and compares each drawing
// with the one their rules predict.
//
// Input: a byte that picks the method (its value modulo the number of
// methods) and start points only (the quotient's lowest bit), then the start and end points as four int16,
// the thickness and the variation as the bits of two singles (infinities,
// NaN, denormals and values near FLT_MAX included) and the pattern index as
// any int32, all in the machine's byte order.
//
// No input is turned away for its size: the largest drawing the bounds allow
// has 196608 cells (dx = 32767 by perpendiculars), which the walk, the model
// and the checks handle in milliseconds.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/bytereader.h"
#include "fuzz/checkingpainter.h"
#include "fuzz/failure.h"
#include "raster/drawingmethod.h"
#include "raster/thickline.h"
#include "testsupport/drawing.h"
#include "testsupport/walkbounds.h"
#include "testsupport/walkmodel.h"

namespace {

struct WalkInput {
    DrawingMethod method = DrawingMethod::ThinLine;
    ThickLine line;
};

WalkInput decode(ByteReader& reader) {
    const std::uint8_t choice = reader.byte();
    WalkInput input;
    input.method = kDrawingMethods[choice % kDrawingMethods.size()];
    input.line.startPointsOnly = (choice / kDrawingMethods.size()) % 2 != 0;
    input.line.start = {reader.take<std::int16_t>(), reader.take<std::int16_t>()};
    input.line.end = {reader.take<std::int16_t>(), reader.take<std::int16_t>()};
    input.line.thickness = reader.take<float>();
    input.line.thickvar = reader.take<float>();
    input.line.patternIndex = reader.take<std::int32_t>();
    return input;
}

std::string runText(const DrawnRun& run) {
    return "run at " + pointText(run.start) + " of " + std::to_string(run.cells.size()) + " cells";
}

// Names the first place where the drawing differs from the expected one.
void compare(const Drawing& actual, const Drawing& expected) {
    if (actual == expected) return;
    for (std::size_t r = 0; r < actual.size() && r < expected.size(); ++r) {
        if (actual[r] == expected[r]) continue;
        std::string where = "run " + std::to_string(r) + ": " + runText(actual[r]) + ", expected " +
                            runText(expected[r]);
        const auto& cells = actual[r].cells;
        const auto& wanted = expected[r].cells;
        for (std::size_t c = 0; c < cells.size() && c < wanted.size(); ++c) {
            if (cells[c] == wanted[c]) continue;
            where += "; cell " + std::to_string(c) + " is " + pointText(cells[c].point) +
                     " colour " + std::to_string(cells[c].colour.ref) + ", expected " +
                     pointText(wanted[c].point) + " colour " + std::to_string(wanted[c].colour.ref);
            break;
        }
        fail(where);
    }
    fail(std::to_string(actual.size()) + " runs, expected " + std::to_string(expected.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader reader(data, size);
    const WalkInput input = decode(reader);
    CheckingPainter painter(input.line.start, boundsFor(input.method, input.line));
    drawLine(input.method, input.line, painter);
    compare(painter.finished(), expectedDrawing(input.method, input.line));
    return 0;
}
