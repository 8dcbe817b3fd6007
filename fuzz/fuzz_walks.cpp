// Fuzzes the three walks with a checking painter, and compares each drawing
// with the one their rules predict.
//
// Input: one drawing, as fuzz/drawinginput.h reads it.
//
// No input is turned away for its size: the largest drawing the bounds allow
// has 196608 cells (dx = 32767 by perpendiculars), which the walk, the model
// and the checks handle in milliseconds.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/checkingpainter.h"
#include "fuzz/drawinginput.h"
#include "fuzz/failure.h"
#include "raster/drawingmethod.h"
#include "testsupport/drawing.h"
#include "testsupport/walkbounds.h"
#include "testsupport/walkmodel.h"

namespace {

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
    const DrawingInput input = readDrawingInput(reader);
    CheckingPainter painter(input.line.start, boundsFor(input.method, input.line));
    drawLine(input.method, input.line, painter);
    compare(painter.finished(), expectedDrawing(input.method, input.line));
    return 0;
}
