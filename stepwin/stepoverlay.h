#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/drawinganalysis.h"
#include "analysis/idealband.h"
#include "platform/colour.h"
#include "stepwin/gridoverlay.h"
#include "stepwin/stepanalysis.h"
#include "trace/tracedline.h"

// What the View menu lays over the Step Through grid.
struct StepViewOptions {
    bool idealBand = false;  // the drawing against its ideal band
    bool compare = false;    // two methods' walks against each other
    ComparedMethods compared = kDefaultComparison;
};

// One entry of the overlay's legend: a swatch of the colour and its caption.
struct LegendEntry {
    Colour colour;
    std::string caption;
};

// The overlay of the options for a traced drawing, without the candidates
// of the decision of the moment, with its figures (a line each) and its
// legend; all empty while neither option is on.
struct StepOverlay {
    GridOverlay grid;
    std::vector<std::u32string> figures;
    std::vector<LegendEntry> legend;
};

// thick is the drawing's inputs read as a thick walk reads them, which
// Compare Methods walks by both methods compared.
StepOverlay stepOverlay(const TracedLine& traced, const ThickLine& thick, StepViewOptions options,
                        char32_t separator);

// "Cells painted: 105 (Band area: 90.51)   Ideal cells: 92   …", each
// figure's blanks unbreakable (U+00A0), so that a line wraps only between
// figures.
std::u32string figuresText(const CoverageFigures& figures, char32_t separator);

// "Not analysed: the line is not drawn" and the like.
std::u32string refusalText(IdealBand::Refusal refusal);
