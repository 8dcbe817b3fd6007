#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/colour.h"
#include "raster/cellpainter.h"
#include "raster/thickline.h"
#include "raster/thinline.h"
#include "raster/walkterm.h"

// The drawing methods the program offers. A new method is added here: to
// the enum, to kDrawingMethods and to methodDescription, with its walk in
// raster/. Everything else that differs between methods reads the
// description (the window's lists, the command line, the trace's fields,
// the runs table's columns, the error chart, the ideal band, the sweep's
// charts, Compare Methods' pairs), and the few places that must be
// written anew for a method switch over it without default, so that the
// compiler (-Wswitch) names each: its inlined walk, its cells-only fill,
// its decision texts, its pseudo-code, and in the tests its model, its
// bounds and its button. The main window keeps its three buttons.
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

// The shape of a method's marks on the sweep's charts.
enum class ChartMarker { circle, square, triangle };

// What the program shows, reads and records of a method besides the
// decision texts.
struct MethodDescription {
    std::string_view caption;  // of the method's button
    std::string_view key;      // the method's name on the command line and in the JSON
    // A thick method reads the thickness and the pattern and paints runs,
    // each announced by a link; the thin line paints one cell per column,
    // its trace is a single run and its runs table has a row per cell.
    bool thick;
    // The thickness changes along the line by the variation (and so does
    // the width of its ideal band).
    bool variesThickness;
    // Walks the line, telling its decisions to the observer when there is
    // one.
    void (*walk)(const ThickLine& line, CellPainter& painter, WalkObserver* observer);
    // The terms the trace writes of its runs and cells besides those of
    // every thick walk (the step, its thickness and limit, how it ends).
    std::span<const WalkTerm> tracedTerms;
    // The terms the runs table shows of a run, after its cells.
    std::span<const WalkTerm> tableTerms;
    // The error its steps (or its walk) compare with the threshold, and the
    // distance term compared with the limit, as the error chart plots them.
    std::optional<WalkTerm> stepError;
    std::optional<WalkTerm> distance;
    // Its series on the sweep's charts, in a colour of the same
    // colour-blind-safe palette as the overlays, apart from theirs.
    Colour chartColour;
    ChartMarker chartMarker;
};

namespace methodterms {
inline constexpr WalkTerm kPerpendicularTraced[] = {WalkTerm::lineError, WalkTerm::perpendicularError,
                                                    WalkTerm::cellDistance};
inline constexpr WalkTerm kPerpendicularTable[] = {WalkTerm::lineError, WalkTerm::perpendicularError,
                                                   WalkTerm::thickness};
inline constexpr WalkTerm kParallel[] = {WalkTerm::runDistance, WalkTerm::walkError,
                                         WalkTerm::startError};
}  // namespace methodterms

constexpr MethodDescription methodDescription(DrawingMethod method) {
    switch (method) {
        case DrawingMethod::ThinLine:
            return {"Thin Line", "thin", false, false,
                    [](const ThickLine& line, CellPainter& painter, WalkObserver* observer) {
                        drawThinLine(line.start, line.end, painter, observer);
                    },
                    {}, {}, std::nullopt, std::nullopt, clBlack, ChartMarker::circle};
        case DrawingMethod::ThickPerpendicular:
            return {"Thick (perp)", "perp", true, true, drawThickPerpendicular,
                    methodterms::kPerpendicularTraced, methodterms::kPerpendicularTable,
                    WalkTerm::lineError, WalkTerm::cellDistance, Colour{0xE9B456},  // sky blue
                    ChartMarker::square};
        case DrawingMethod::ThickParallel:
            return {"Thick (par)", "par", true, false, drawThickParallel, methodterms::kParallel,
                    methodterms::kParallel, WalkTerm::walkError, WalkTerm::runDistance,
                    Colour{0x009FE6},  // orange
                    ChartMarker::triangle};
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
