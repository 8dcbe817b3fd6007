/*
 * Checks the record of a painter's calls and the helpers that read cells, links, lines and the
 * pen's colour from it. One stream of five calls serves all the tests: paintTwoRuns makes the
 * calls and kTwoRuns holds the record they must leave, so the two have to be changed together.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "printers.h"
#include "raster/paintrecorder.h"
#include "raster/teepainter.h"

namespace {

using Kind = PaintCall::Kind;

constexpr Colour kGray{0x808080};

// Two runs: (1, 1) joined to (2, 1), then a link up to (1, 2) and its cell.
void paintTwoRuns(CellPainter& painter) {
    GridPoint previousStart{1, 1};
    painter.PlotPixel({1, 1}, kGray);
    painter.LineToPixel({2, 1}, clBlack);
    painter.PlotPixel({2, 1}, clWhite);
    painter.LinkStart(previousStart, {1, 2});
    EXPECT_EQ(previousStart, (GridPoint{1, 2}));  // moved by the interface itself
    painter.PlotPixel({1, 2}, kGray);
}

// A cell is recorded with its point at both ends, and a link in clRed although LinkStart is given
// no colour.
const std::vector<PaintCall> kTwoRuns{
    {Kind::Cell, {1, 1}, {1, 1}, kGray},
    {Kind::Line, {1, 1}, {2, 1}, clBlack},  // from the cell before
    {Kind::Cell, {2, 1}, {2, 1}, clWhite},
    {Kind::Link, {1, 1}, {1, 2}, clRed},    // from the run's start, not from the pen
    {Kind::Cell, {1, 2}, {1, 2}, kGray},
};

TEST(PaintRecorderTest, RecordsEveryCallInOrder) {
    PaintRecorder recorder;
    paintTwoRuns(recorder);
    EXPECT_EQ(recorder.calls(), kTwoRuns);
}

// A link starts the next run, so the cell after it is in run 1, while the numbering goes on across
// runs.
TEST(PaintRecorderTest, CellsAreNumberedInPaintingOrderWithTheirRuns) {
    const std::vector<RecordedCell> cells = cellsOf(kTwoRuns);
    ASSERT_EQ(cells.size(), 3u);
    const int runs[] = {0, 0, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cells[i].number, i);
        EXPECT_EQ(cells[i].run, runs[i]) << "cell " << i;
    }
    EXPECT_EQ(cells[2].point, (GridPoint{1, 2}));
    EXPECT_EQ(cells[1].colour, clWhite);
}

TEST(PaintRecorderTest, LinksAndLinesApart) {
    const std::vector<PaintCall> links = callsOf(kTwoRuns, Kind::Link);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].to, (GridPoint{1, 2}));
    EXPECT_EQ(callsOf(kTwoRuns, Kind::Line).size(), 1u);
}

// Without its last cell the stream ends in the link, whose red the pen keeps; with no calls there
// is no colour at all.
TEST(PaintRecorderTest, PenTakesTheColourOfTheLastCall) {
    EXPECT_EQ(penAfter(kTwoRuns), kGray);
    std::vector<PaintCall> endingInALink = kTwoRuns;
    endingInALink.pop_back();
    EXPECT_EQ(penAfter(endingInALink), clRed);
    EXPECT_EQ(penAfter({}), std::nullopt);
}

// If the first painter's move of the start reached the second, the second would record its link
// from (1, 2) instead of (1, 1).
TEST(TeePainterTest, BothPaintersGetTheWholeStreamAndTheStartMovesOnce) {
    PaintRecorder first;
    PaintRecorder second;
    TeePainter both(first, second);
    paintTwoRuns(both);
    EXPECT_EQ(first.calls(), kTwoRuns);
    EXPECT_EQ(second.calls(), kTwoRuns);
}

}  // namespace
