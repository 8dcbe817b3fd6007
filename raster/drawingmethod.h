#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "raster/cellpainter.h"
#include "raster/thickline.h"

// The drawing methods the program offers, one button each. A new method is
// added here, to kDrawingMethods, with its description (methodDescription)
// and its walk (drawLine); every other place that treats the methods apart
// does so in a switch without default, which the compiler then names.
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

// What the program shows and reads of a method besides its walk.
struct MethodDescription {
    std::string_view caption;  // of the method's button
    std::string_view key;      // the method's name on the command line and in the JSON
    // A thick method reads the thickness and the pattern and paints runs,
    // each announced by a link; the thin line paints one cell per column
    // and its trace is a single run.
    bool thick;
    // The thickness changes along the line by the variation.
    bool variesThickness;
};

constexpr MethodDescription methodDescription(DrawingMethod method) {
    switch (method) {
        case DrawingMethod::ThinLine: return {"Thin Line", "thin", false, false};
        case DrawingMethod::ThickPerpendicular: return {"Thick (perp)", "perp", true, true};
        case DrawingMethod::ThickParallel: return {"Thick (par)", "par", true, false};
    }
    return {};
}

constexpr std::string_view methodCaption(DrawingMethod method) {
    return methodDescription(method).caption;
}

constexpr std::string_view methodKey(DrawingMethod method) {
    return methodDescription(method).key;
}

// The keys of every method in list order, separated by between, the last
// two by beforeLast: "thin,perp,par", "thin, perp or par".
std::string methodKeyList(std::string_view between, std::string_view beforeLast);

// The method of a command-line name; none for an unknown name.
std::optional<DrawingMethod> methodFromKey(std::string_view key);

// Runs the method's walk over line, telling its decisions to observer when
// there is one. The thin line reads only line.start and line.end.
void drawLine(DrawingMethod method, const ThickLine& line, CellPainter& painter,
              WalkObserver* observer = nullptr);
