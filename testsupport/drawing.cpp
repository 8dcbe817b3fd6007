/*
 * Turns recorded paint calls into runs of cells and tells which pen colour such a drawing leaves.
 */
#include "testsupport/drawing.h"

Drawing drawingOf(const std::vector<PaintCall>& calls, GridPoint lineStart) {
    Drawing drawing;
    if (calls.empty()) return drawing;
    // The first run exists before any call is read, so back() is valid even when a Cell comes
    // first.
    drawing.push_back({lineStart, {}});
    for (const PaintCall& call : calls) {
        switch (call.kind) {
            case PaintCall::Kind::Link: drawing.push_back({call.to, {}}); break;
            case PaintCall::Kind::Line: break;
            case PaintCall::Kind::Cell: drawing.back().cells.push_back({call.to, call.colour}); break;
        }
    }
    return drawing;
}

std::optional<Colour> penAfter(const Drawing& drawing) {
    if (drawing.empty()) return std::nullopt;
    if (!drawing.back().cells.empty()) return drawing.back().cells.back().colour;
    if (drawing.size() > 1) return clRed;
    return std::nullopt;
}
