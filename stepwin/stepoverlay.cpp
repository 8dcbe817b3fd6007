/*
 * Gathers what the overlays add to the grid: marks and lines to draw, figures as text, and legend
 * entries. stepOverlay handles the ideal band first and the comparison second, and the two can be
 * on together. The band then gives only its outline and ideal line, while the cell marks and
 * figures come from the comparison. An analysis that is refused puts its reason where the figures
 * would stand.
 */
#include "stepwin/stepoverlay.h"

#include <cmath>
#include <cstdlib>
#include <variant>

#include "analysis/analysisstyle.h"
#include "platform/textconv.h"
#include "stepwin/stepanalysis.h"

namespace {

// Each char becomes one character, which holds for ASCII only; a UTF-8 sequence would fall apart
// into its bytes.
std::u32string widen(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

// The blanks of a text made unbreakable.
std::u32string unbroken(std::u32string text) {
    for (char32_t& c : text)
        if (c == U' ') c = U'\u00A0';
    return text;
}

// value with two decimals, always written: "90.51", "80.00".
std::u32string twoDecimals(double value, char32_t separator) {
    const long long hundredths = std::llround(value * 100.0);
    // Rounding comes first and the sign is taken from the rounded value, so -0.004 gives "0.00"
    // without a minus. 80.05 becomes 8005 hundredths, then 80 and 5, and the two digits are
    // written singly to keep the zero in "80.05".
    const long long fraction = std::llabs(hundredths) % 100;
    std::u32string text = (hundredths < 0 ? U"-" : U"") + integerToText(std::llabs(hundredths) / 100);
    text += separator;
    text += static_cast<char32_t>(U'0' + fraction / 10);
    text += static_cast<char32_t>(U'0' + fraction % 10);
    return text;
}

std::u32string figure(std::string_view label, const std::u32string& value) {
    // A label and its value never part at a line end; only the ordinary blanks of the gap in
    // figuresText let the line wrap.
    return unbroken(widen(label) + U": " + value);
}

void addMarks(GridOverlay& overlay, const std::vector<GridPoint>& cells, Colour c, bool painted = true) {
    for (const GridPoint p : cells) overlay.marks.push_back({p, c, painted});
}

}  // namespace

std::u32string figuresText(const CoverageFigures& f, char32_t separator) {
    const std::u32string gap = U"   ";
    return figure(kPaintedLabel, integerToText(f.painted)) + U"\u00A0(" +
           figure(kBandAreaLabel, twoDecimals(f.bandArea, separator)) + U")" + gap +
           figure(kIdealLabel, integerToText(f.ideal)) + gap + figure(kMissingLabel, integerToText(f.missing)) +
           gap + figure(kExtraLabel, integerToText(f.extra)) + gap +
           figure(kRepaintedLabel, integerToText(f.repainted));
}

// There is no default case, so a compiler that checks enum switches can point out a new refusal
// without a text.
std::u32string refusalText(IdealBand::Refusal refusal) {
    switch (refusal) {
        case IdealBand::Refusal::notFirstOctant: return U"Not analysed: the line is not drawn";
        case IdealBand::Refusal::notANumber: return U"Not analysed: a thickness is not a number";
        case IdealBand::Refusal::tooLarge: return U"Not analysed: the band is too large";
    }
    return {};
}

StepOverlay stepOverlay(const TracedLine& traced, const ThickLine& thick, StepViewOptions options,
                        char32_t separator) {
    StepOverlay overlay;
    if (options.idealBand) {
        const auto analysed = analyseTracedLine(traced);
        if (const auto* a = std::get_if<StepAnalysis>(&analysed)) {
            overlay.grid.outline = a->outline;
            overlay.grid.idealLine = GridOverlay::Segment{a->lineStart, a->lineEnd};
            // While comparing, the cells' marks show the difference between two walks, so the
            // band's own rings and figures are left out.
            if (!options.compare) {
                addMarks(overlay.grid, a->analysis.coveredCells, kCoveredColour);
                addMarks(overlay.grid, a->analysis.extraCells, kExtraColour);
                // Missing cells are not painted, hence the false: their mark is the square for an
                // empty cell, not a ring.
                addMarks(overlay.grid, a->analysis.missingCells, kMissingColour, false);
                overlay.figures.push_back(figuresText(a->analysis.figures, separator));
                overlay.legend.insert(overlay.legend.end(), {{kCoveredColour, std::string(kCoveredLegend)},
                                                             {kExtraColour, std::string(kExtraLegend)},
                                                             {kMissingColour, std::string(kMissingLegend)}});
            }
        } else if (!options.compare) {
            overlay.figures.push_back(refusalText(std::get<IdealBand::Refusal>(analysed)));
        }
        overlay.legend.insert(overlay.legend.end(), {{kBandOutlineColour, std::string(kBandOutlineLegend)},
                                                     {kIdealLineColour, std::string(kIdealLineLegend)}});
    }
    if (options.compare) {
        // The two methods compared, walking the same inputs, each held
        // against its band.
        const TracedLine first = traceLine(options.compared.first, thick);
        // Both walks are traced afresh from the inputs, so neither needs to be the method that
        // traced shows.
        const TracedLine second = traceLine(options.compared.second, thick);
        for (const TracedLine* walk : {&first, &second}) {
            const auto analysed = analyseTracedLine(*walk);
            // Points into analysed, so it is valid only within this turn of the loop. When it is
            // null the variant holds the refusal, which the other branch reads.
            const auto* a = std::get_if<StepAnalysis>(&analysed);
            overlay.figures.push_back(unbroken(widen(methodCaption(walk->method)) + U":") + U"   " +
                                      (a ? figuresText(a->analysis.figures, separator)
                                         : refusalText(std::get<IdealBand::Refusal>(analysed))));
        }
        // The two calls differ only in order, and each gives one side of the difference. A cell
        // both walks paint is in neither list and gets no mark.
        addMarks(overlay.grid, cellsOnlyIn(first, second), kOnlyFirstColour);
        addMarks(overlay.grid, cellsOnlyIn(second, first), kOnlySecondColour);
        // Inserted at the front, so that the compared methods stand before the band's entries when
        // both overlays are on.
        overlay.legend.insert(overlay.legend.begin(), {{kOnlyFirstColour, onlyPaintedLegend(first.method)},
                                                       {kOnlySecondColour, onlyPaintedLegend(second.method)}});
    }
    return overlay;
}
