#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "raster/cellpainter.h"
#include "raster/thickline.h"

// The drawing methods the program offers, one button each. A new method is
// added here, to kDrawingMethods, and to the switches of drawingmethod.cpp;
// the compiler then names every other place that must handle it.
enum class DrawingMethod { ThinLine, ThickPerpendicular, ThickParallel };

// Every method, in the order of the window's buttons.
inline constexpr std::array kDrawingMethods{DrawingMethod::ThinLine,
                                            DrawingMethod::ThickPerpendicular,
                                            DrawingMethod::ThickParallel};

// The place of method in kDrawingMethods.
constexpr std::size_t methodIndex(DrawingMethod method) {
    switch (method) {
        case DrawingMethod::ThinLine: return 0;
        case DrawingMethod::ThickPerpendicular: return 1;
        case DrawingMethod::ThickParallel: return 2;
    }
    return kDrawingMethods.size();
}

// The list holds every method once, in the order methodIndex gives.
static_assert([] {
    for (std::size_t i = 0; i < kDrawingMethods.size(); ++i)
        if (methodIndex(kDrawingMethods[i]) != i) return false;
    return true;
}());

// The caption of the method's button.
std::string_view methodCaption(DrawingMethod method);

// The method's name on the renderer's command line.
std::string_view methodKey(DrawingMethod method);

// The method of a command-line name; none for an unknown name.
std::optional<DrawingMethod> methodFromKey(std::string_view key);

// Runs the method's walk over line, telling its decisions to observer when
// there is one. The thin line reads only line.start and line.end.
void drawLine(DrawingMethod method, const ThickLine& line, CellPainter& painter,
              WalkObserver* observer = nullptr);
