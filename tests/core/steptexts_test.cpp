// The texts and sizes the Step Through window and the page both take from
// the core: the overlay's figures and legend, the zoom's name, the filled
// cells' numbers, the error terms' axis and the sweep chart's titles.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/sweepstyle.h"
#include "stepwin/errorplot.h"
#include "stepwin/fillnumbers.h"
#include "stepwin/stepoverlay.h"
#include "stepwin/stepzooms.h"

namespace {

// The texts with their unbreakable blanks read as blanks.
std::u32string plain(std::u32string text) {
    for (char32_t& c : text)
        if (c == U'\u00A0') c = U' ';
    return text;
}

const ThickLine kDefault{{4, 2}, {20, 8}, 5.5f};

TEST(StepOverlayTest, IdealBandGivesTheFiguresAndLegendOfTheDrawing) {
    // The default thick line by perpendiculars: 105 painted, 92 ideal, 13
    // extra; the band 5.5 wide along √292 cells.
    const StepOverlay overlay = stepOverlay(traceLine(DrawingMethod::ThickPerpendicular, kDefault), kDefault,
                                            {true, false}, U',');
    ASSERT_EQ(overlay.figures.size(), 1u);
    EXPECT_EQ(overlay.figures[0], U"Cells\u00A0painted:\u00A0105\u00A0(Band\u00A0area:\u00A093,98)   "
                                  U"Ideal\u00A0cells:\u00A092   Missing:\u00A00   Extra:\u00A013   "
                                  U"Painted\u00A0more\u00A0than\u00A0once:\u00A00");
    std::vector<std::string_view> captions;
    for (const LegendEntry& entry : overlay.legend) captions.push_back(entry.caption);
    EXPECT_EQ(captions, (std::vector<std::string_view>{"Painted and ideal", "Extra: painted, not ideal",
                                                       "Missing: ideal, not painted", "Ideal band",
                                                       "Ideal line"}));
    EXPECT_EQ(overlay.grid.marks.size(), 105u);
    EXPECT_EQ(overlay.grid.outline.size(), 4u);
    EXPECT_TRUE(overlay.grid.idealLine);
}

TEST(StepOverlayTest, CompareMethodsWalksBothThickMethodsWhateverTheMethod) {
    const StepOverlay overlay =
        stepOverlay(traceLine(DrawingMethod::ThinLine, kDefault), kDefault, {false, true}, U'.');
    ASSERT_EQ(overlay.figures.size(), 2u);
    EXPECT_EQ(plain(overlay.figures[0]).substr(0, 37), U"Thick (perp):   Cells painted: 105 (B");
    EXPECT_EQ(plain(overlay.figures[1]).substr(0, 36), U"Thick (par):   Cells painted: 119 (B");
    // The parallels paint 14 cells more, and no perpendicular cell lies
    // outside them.
    ASSERT_EQ(overlay.legend.size(), 2u);
    EXPECT_EQ(overlay.legend[0].caption, "Painted by Thick (perp) only");
    EXPECT_EQ(overlay.grid.marks.size(), 14u);
    EXPECT_TRUE(overlay.grid.outline.empty());
}

TEST(StepOverlayTest, NothingWithoutAnOptionAndARefusalForALineNotDrawn) {
    const TracedLine traced = traceLine(DrawingMethod::ThickPerpendicular, kDefault);
    const StepOverlay none = stepOverlay(traced, kDefault, {}, U'.');
    EXPECT_TRUE(none.figures.empty() && none.legend.empty() && none.grid.empty());
    const ThickLine diagonal{{4, 2}, {8, 6}, 5.5f};
    const StepOverlay refused =
        stepOverlay(traceLine(DrawingMethod::ThickPerpendicular, diagonal), diagonal, {true, false}, U'.');
    EXPECT_EQ(refused.figures, std::vector<std::u32string>{U"Not analysed: the line is not drawn"});
}

TEST(StepZoomTextTest, NamesTheZoomAndNumbersLeftOut) {
    EXPECT_EQ(zoomText(1.0 / 8, false), U"Zoom 1/8\u00D7");
    EXPECT_EQ(zoomText(1.0 / 3, false), U"Zoom 1/3\u00D7");
    EXPECT_EQ(zoomText(12, false), U"Zoom 12\u00D7");
    EXPECT_EQ(zoomText(1.0 / 2, true),
              U"Zoom 1/2\u00D7: cells too small for their numbers, which are left out; zoom in to read them");
}

TEST(FillNumbersTest, TheLargestSizeThatFitsTheSquareOrNone) {
    // A face whose digits are half their size wide and whose lines are
    // their size high.
    const auto measure = [](int size, std::u32string_view text) {
        return TextBox{0.5 * size * static_cast<double>(text.size()), static_cast<double>(size)};
    };
    // Zoom 2: a square of 40, room 40 - 2·2 = 36; the start 18 fits two
    // digits (18 + 2 wide, 18 high); three digits need 3·s/2 + 2 <= 36.
    EXPECT_EQ(fillNumberSize(2, 2, measure), 18);
    EXPECT_EQ(fillNumberSize(3, 2, measure), 18);
    EXPECT_EQ(fillNumberSize(5, 2, measure), 13);
    // Zoom 1/2: a square of 10, room 6: no size of at least 7 fits.
    EXPECT_EQ(fillNumberSize(1, 0.5, measure), 0);
    EXPECT_EQ(fillNumberColour(Colour{0x000000}), Colour{0xFFFFFF});
    EXPECT_EQ(fillNumberColour(Colour{0x808080}), Colour{0x000000});
    EXPECT_EQ(fillNumberColour(Colour{0x7F7F7F}), Colour{0xFFFFFF});
}

TEST(ErrorPlotAxisTest, RangesAndNumbers) {
    const ErrorPlot::Series terms{U"t", {-28, 4, 12}};
    const PlotRange range = plotRange({&terms}, 16);
    EXPECT_EQ(range.lowest, -28);
    EXPECT_EQ(range.highest, 16);
    const ErrorPlot::Series flat{U"f", {3, 3}};
    EXPECT_EQ(plotRange({&flat}, 3).highest, 4);
    EXPECT_EQ(plotNumberText(-28), U"-28");
    EXPECT_EQ(plotNumberText(187.96807861328125), U"187.96808");
    EXPECT_EQ(plotNumberText(0), U"0");
}

TEST(SweepStyleTest, TicksAndTitles) {
    EXPECT_EQ(axisTicks(0, 45, 9), (std::vector<double>{0, 5, 10, 15, 20, 25, 30, 35, 40, 45}));
    // A span of 64 in about 6 steps: 10.7 rounds up to 20.
    EXPECT_EQ(axisTicks(72, 136, 6), (std::vector<double>{60, 80, 100, 120, 140}));
    EXPECT_EQ(axisTicks(0, 1, 6), (std::vector<double>{0, 0.2, 0.4, 0.6, 0.8, 1}));
    SweepInputs inputs;
    inputs.thickness = 1.9f;
    EXPECT_EQ(sweepInputsText(inputs),
              U"Thin Line, Thick (perp), Thick (par); thickness 1.9, variation 0; lines of length 100");
    EXPECT_EQ(sweepSeriesName(DrawingMethod::ThickParallel, sweepFigures(SweepChartKind::missingAndExtra)[1]),
              U"Thick (par): Extra");
}

}  // namespace
