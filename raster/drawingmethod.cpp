#include "raster/drawingmethod.h"

#include "raster/thinline.h"

std::string_view methodCaption(DrawingMethod method) {
    switch (method) {
        case DrawingMethod::ThinLine: return "Thin Line";
        case DrawingMethod::ThickPerpendicular: return "Thick (perp)";
        case DrawingMethod::ThickParallel: return "Thick (par)";
    }
    return {};
}

std::string_view methodKey(DrawingMethod method) {
    switch (method) {
        case DrawingMethod::ThinLine: return "thin";
        case DrawingMethod::ThickPerpendicular: return "perp";
        case DrawingMethod::ThickParallel: return "par";
    }
    return {};
}

std::optional<DrawingMethod> methodFromKey(std::string_view key) {
    for (const DrawingMethod method : kDrawingMethods)
        if (methodKey(method) == key) return method;
    return std::nullopt;
}

void drawLine(DrawingMethod method, const ThickLine& line, CellPainter& painter,
              WalkObserver* observer) {
    switch (method) {
        case DrawingMethod::ThinLine: drawThinLine(line.start, line.end, painter, observer); return;
        case DrawingMethod::ThickPerpendicular:
            drawThickPerpendicular(line, painter, observer);
            return;
        case DrawingMethod::ThickParallel: drawThickParallel(line, painter, observer); return;
    }
}
