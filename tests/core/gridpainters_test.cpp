/*
 * Checks the painters that put cells, joining lines and link lines on a grid already drawn. They
 * share the canvas and the drawing state: PlotPixel numbers a cell from seqno, counts on and
 * leaves the pen at the cell's centre, and LineToPixel draws on from there. The pen colour also
 * outlives a call and becomes the frame colour of the next DrawGrid.
 */
#include <gtest/gtest.h>

#include "printers.h"
#include "grid/drawgrid.h"
#include "grid/gridpainters.h"
#include "gridfixture.h"

namespace {

constexpr Colour kBlue{0xFF0000};

class GridPaintersTest : public ::testing::Test {
protected:
    // Gives every test a bitmap with dots and frame, and a count starting at 0.
    void SetUp() override { DrawGrid(f.view); }

    Colour at(int x, int y) { return f.bitmap().pixel(x, y); }

    // Must stay declared before painters, which is built from f.view.
    GridFixture f;
    GridPainters painters{f.view};
};

TEST_F(GridPaintersTest, PlotPixelOutlinesTheCellWhiteInsideAndNumbersIt) {
    f.state.seqno = 7;
    painters.PlotPixel({4, 2}, kBlue);  // centre (110, 301)
    for (int y = 291; y <= 310; ++y)
        for (int x = 100; x <= 119; ++x) {
            // The square runs from 10 left of and above the centre to 9 right of and below it. Its
            // white inside also hides the grid dot at (110, 301).
            const bool ring = x == 100 || x == 119 || y == 291 || y == 310;
            const bool glyph = x == 107 && y == 295;  // the number's first pixel
            EXPECT_EQ(at(x, y), ring ? kBlue : glyph ? clBlack : clWhite) << x << "," << y;
        }
    EXPECT_EQ(at(99, 301), clWhite);
    EXPECT_EQ(at(120, 301), clWhite);
    EXPECT_EQ(f.text.lastText, U"7");
    EXPECT_EQ(f.state.seqno, 8);
    EXPECT_EQ(f.image.canvas().position(), (ImagePoint{110, 301}));
    EXPECT_EQ(f.image.canvas().penColor(), kBlue);
}

TEST_F(GridPaintersTest, AWideNumberRunsOverTheRightOutline) {
    f.state.seqno = 100;
    painters.PlotPixel({4, 2}, kBlue);
    // Three characters of 6 pixels starting at x = 107 reach x = 124, past the outline at 119.
    EXPECT_EQ(at(119, 301), clWhite);  // under the box of "100"
    EXPECT_EQ(at(119, 292), kBlue);
}

TEST_F(GridPaintersTest, NumbersDoNotWrapAround) {
    f.state.seqno = 32767;
    painters.PlotPixel({4, 2}, clBlack);
    EXPECT_EQ(f.text.lastText, U"32767");
    // The count goes on past the 16-bit maximum instead of turning negative.
    painters.PlotPixel({5, 2}, clBlack);
    EXPECT_EQ(f.text.lastText, U"32768");
}

TEST_F(GridPaintersTest, JoiningLineShowsOverThePreviousCellAndNotInsideTheNext) {
    painters.PlotPixel({4, 2}, kBlue);
    // The order matters: drawn after the first cell, the line shows on top of it; drawn before the
    // second, it is covered by that cell's white inside.
    painters.LineToPixel({5, 2}, clBlack);
    painters.PlotPixel({5, 2}, kBlue);  // square x 125..144
    EXPECT_EQ(at(115, 301), clBlack);   // across the previous cell
    EXPECT_EQ(at(119, 301), clBlack);   // over its outline
    EXPECT_EQ(at(122, 301), clBlack);   // between the cells
    EXPECT_EQ(at(125, 301), kBlue);     // the next cell's outline covers the line
    EXPECT_EQ(at(130, 301), clWhite);
    EXPECT_EQ(at(115, 300), clWhite);
}

TEST_F(GridPaintersTest, LinkStartDrawsRedAndMovesThePreviousStart) {
    GridPoint previous{4, 2};
    painters.LinkStart(previous, {4, 4});  // (110, 301) up to (110, 251)
    EXPECT_EQ(previous, (GridPoint{4, 4}));
    EXPECT_EQ(at(110, 280), clRed);
    EXPECT_EQ(at(110, 252), clRed);
    EXPECT_EQ(at(110, 251), clBlack);  // the end point is the grid dot, left alone
    EXPECT_EQ(f.image.canvas().penColor(), clRed);
}

TEST_F(GridPaintersTest, LinkBetweenEqualStartsDrawsNothing) {
    // A copy, so that later painting cannot change what is compared.
    const Bitmap before = f.bitmap();
    GridPoint previous{6, 6};
    painters.LinkStart(previous, {6, 6});
    EXPECT_EQ(f.bitmap(), before);
    EXPECT_EQ(previous, (GridPoint{6, 6}));
    // The pen turns red even though the line has no length.
    EXPECT_EQ(f.image.canvas().penColor(), clRed);
}

TEST_F(GridPaintersTest, NextGridIsFramedInTheLastPenColour) {
    painters.PlotPixel({3, 3}, clGray);
    DrawGrid(f.view);
    EXPECT_EQ(at(300, 0), clGray);
    EXPECT_EQ(at(0, 200), clGray);
    EXPECT_EQ(at(85, 276), clBlack);   // the cell is wiped, its grid dot is back
    // This pixel was on the left outline of the cell, 85 - 10 = 75.
    EXPECT_EQ(at(75, 276), clWhite);
}

TEST_F(GridPaintersTest, CellsBeyondThePictureAreClippedButCounted) {
    // The full square would be x 600 to 619 and y -9 to 10, so only its left and bottom outlines
    // are visible.
    painters.PlotPixel({24, 14}, kBlue);  // centre (610, 1): only x 600..610, y 0..10 show
    EXPECT_EQ(at(600, 0), kBlue);
    EXPECT_EQ(at(610, 10), kBlue);
    EXPECT_EQ(at(609, 5), clWhite);
    // Lies wholly outside the picture, yet still uses up a number.
    painters.PlotPixel({-40, 300}, kBlue);
    EXPECT_EQ(f.state.seqno, 2);
}

TEST_F(GridPaintersTest, CellsInRowZeroSurviveTheNextGridOnTheLastRow) {
    painters.PlotPixel({8, 0}, kBlue);  // centre (210, 351): bottom outline on y = 360
    DrawGrid(f.view);
    // DrawGrid does not wipe row 360, so the outline at 351 + 9 = 360 remains.
    EXPECT_EQ(at(205, 360), kBlue);
    EXPECT_EQ(at(205, 359), kBlue);  // the frame, in the last pen colour
}

}  // namespace
