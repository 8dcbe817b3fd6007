// The pseudo-code beside the picture: its tests read as the decision texts'
// tests do, the line that painted the current cell is marked, and its
// terms carry their values at that cell.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stepwin/walklisting.h"
#include "testsupport/printabletext.h"
#include "trace/tracedline.h"

namespace {

const ListingRow* rowWith(const std::vector<ListingRow>& rows, std::u32string_view code) {
    for (const ListingRow& row : rows)
        if (row.code.find(code) != std::u32string::npos) return &row;
    return nullptr;
}

int currentCount(const std::vector<ListingRow>& rows) {
    int n = 0;
    for (const ListingRow& row : rows) n += row.current;
    return n;
}

const ThickLine kDefault{{4, 2}, {20, 8}, 5.5f};

TEST(WalkListing, TestsReadAsTheirDecisions) {
    struct Case {
        DrawingMethod method;
        std::u32string_view code;
    };
    const std::vector<Case> cases = {
        {DrawingMethod::ThinLine, U"if error > threshold: diagonal step, else horizontal step"},
        {DrawingMethod::ThickPerpendicular, U"if run error < threshold: up, else up and left"},
        {DrawingMethod::ThickPerpendicular,
         U"if perpendicular error < threshold: diagonal step, else double step: an extra run "
         U"first"},
        {DrawingMethod::ThickPerpendicular,
         U"if distance \u2264 limit: paint this cell, else the run ends"},
        {DrawingMethod::ThickParallel, U"if distance < limit: paint this run, else the walk ends"},
        {DrawingMethod::ThickParallel,
         U"if distance \u2264 limit: paint the extra run, else the walk ends instead"},
    };
    for (const Case& c : cases)
        EXPECT_NE(rowWith(walkListing(traceLine(c.method, kDefault), 0, U'.'), c.code), nullptr)
            << printable(c.code);
}

// Each term the panel shows changes where the listing says, so that its
// values can be followed from step to step by hand: the perpendicular
// walk's line error falls by 2·dx on a diagonal move (4 − 32 = −28 for the
// extra run of step 3), the parallel walk's distance grows by 2·dy there
// (108 + 12 = 120).
TEST(WalkListing, SaysHowEveryTermOfTheWalkChanges) {
    struct Case {
        DrawingMethod method;
        std::u32string_view update;
    };
    const std::vector<Case> cases = {
        {DrawingMethod::ThickPerpendicular, U"line error \u2212= 2\u00B7dx"},
        {DrawingMethod::ThickPerpendicular, U"perpendicular error += 2\u00B7dy"},
        {DrawingMethod::ThickPerpendicular, U"perpendicular error += 2\u00B7dy \u2212 2\u00B7dx"},
        {DrawingMethod::ThickParallel, U"distance += 2\u00B7dy"},
        {DrawingMethod::ThickParallel, U"walk error \u2212= 2\u00B7dx"},
        {DrawingMethod::ThickParallel, U"start error += 2\u00B7dy"},
        {DrawingMethod::ThickParallel, U"start error += 2\u00B7dy \u2212 2\u00B7dx"},
    };
    for (const Case& c : cases) {
        const std::vector<ListingRow> rows = walkListing(traceLine(c.method, kDefault), 20, U'.');
        EXPECT_NE(rowWith(rows, c.update), nullptr) << printable(c.update);
    }
}

TEST(WalkListing, MarksTheLineThatPaintedTheCellWithItsValues) {
    // Perpendicular cell 3: run 0's fourth cell at (3, 5), distance 108,
    // run error 4; cell 23 is the first of step 3's extra run.
    const TracedLine perpendicular = traceLine(DrawingMethod::ThickPerpendicular, kDefault);
    const std::vector<ListingRow> atCell = walkListing(perpendicular, 3, U'.');
    EXPECT_EQ(currentCount(atCell), 1);
    const ListingRow* paint = rowWith(atCell, U"paint the cell");
    ASSERT_NE(paint, nullptr);
    EXPECT_TRUE(paint->current);
    EXPECT_EQ(printable(paint->values), printable(U"(3, 5)"));
    EXPECT_EQ(printable(rowWith(atCell, U"if distance")->values),
              printable(U"distance 108, limit 187.97"));
    EXPECT_EQ(printable(rowWith(atCell, U"if run error")->values), printable(U"run error 4"));
    const std::vector<ListingRow> atExtra = walkListing(perpendicular, 23, U'.');
    EXPECT_EQ(currentCount(atExtra), 1);
    EXPECT_TRUE(rowWith(atExtra, U"on a double step")->current);
    EXPECT_EQ(printable(rowWith(atExtra, U"if line error")->values), printable(U"line error 4"));

    // Before the first cell the set-up is current and shows its terms.
    const std::vector<ListingRow> setUp =
        walkListing(traceLine(DrawingMethod::ThickParallel, kDefault), -1, U'.');
    EXPECT_EQ(currentCount(setUp), 1);
    EXPECT_TRUE(setUp.front().current);
    EXPECT_EQ(printable(setUp.front().values), printable(U"dx 16, dy 6, threshold 4"));
    EXPECT_EQ(printable(setUp.back().values), printable(U""));
}

}  // namespace
