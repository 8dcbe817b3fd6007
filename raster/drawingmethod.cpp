/*
 * Builds key lists, finds methods and starts walks from the method descriptions alone, so a new
 * method needs no change here.
 */
#include "raster/drawingmethod.h"

std::string methodKeyList(std::string_view between, std::string_view beforeLast) {
    std::string list;
    for (std::size_t i = 0; i < kDrawingMethods.size(); ++i) {
        // With three methods, i = 1 adds between and i = 2 beforeLast.
        if (i > 0) list += i + 1 == kDrawingMethods.size() ? beforeLast : between;
        list += methodKey(kDrawingMethods[i]);
    }
    return list;
}

std::optional<DrawingMethod> methodFromKey(std::string_view key) {
    // Keys must match exactly, case included: "Thin" finds none.
    for (const DrawingMethod method : kDrawingMethods)
        if (methodKey(method) == key) return method;
    return std::nullopt;
}

void drawLine(DrawingMethod method, const ThickLine& line, CellPainter& painter,
              WalkObserver* observer) {
    // The method must be a listed enumerator; any other value's description has a null walk.
    methodDescription(method).walk(line, painter, observer);
}
