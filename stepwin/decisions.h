#pragma once

#include <optional>
#include <string>
#include <vector>

#include "trace/tracedline.h"

// The decisions of a traced walk as the Step Through window shows them,
// named as a textbook names them: every test with its values and outcome.
// Cells, runs and steps are counted from 0, as the picture numbers cells,
// and said with their place as well: "23 (24th of 105)". Reals are written
// with the given decimal separator.

// One line of the decisions panel.
struct Decision {
    std::u32string name;
    std::u32string value;
};

// What the walk held and chose when it painted the given cell; for cell -1
// (nothing painted yet) the set-up of the walk.
std::vector<Decision> cellDecisions(const TracedLine& traced, int cell, char32_t separator);

// The test that chose the walk's move after a cell, with its values and
// outcome (the thin line's step, a run's next cell), or why its run ends.
std::u32string cellMove(const TracedLine& traced, int cell, char32_t separator);

// The tests a run of a thick walk was decided by, named as the panel names
// them: the parallel walk's distance test of the run, the tests of the step
// a normal run leaves by (the spine's, or the parallel walk's and its extra
// run's) and the end of the parallel walk after it. None for the thin line.
std::vector<Decision> runTests(const TracedLine& traced, int run, char32_t separator);

// The two cells a decision chose between, in grid coordinates.
struct Candidates {
    GridPoint chosen;
    GridPoint turnedDown;
};

// At a cell: the run's next cell (the thin line's next cell); none at the
// end of a run.
std::optional<Candidates> nextCellCandidates(const TracedLine& traced, int cell);
// At a cell of a thick walk: the spine's next step (the parallel walk's
// next run start), as decided at the step of the cell's run; none for the
// thin line and after the last step.
std::optional<Candidates> nextStepCandidates(const TracedLine& traced, int cell);

// The runs table: one row per run of a thick walk, one per column of the
// thin line. Rows are written one at a time, since writing a real exactly
// takes its time.
std::vector<std::u32string> decisionColumns(DrawingMethod method);
int decisionRowCount(const TracedLine& traced);
std::vector<std::u32string> decisionRow(const TracedLine& traced, int row, char32_t separator);
// The cell a row leads to: the run's first (for an empty run, the one the
// next run begins with); -1 when there is no cell at all.
int decisionRowCell(const TracedLine& traced, int row);
// The row that holds a cell.
int decisionRowOf(const TracedLine& traced, int cell);
// The panel's line for a row of the runs table chosen while its run paints
// no cell: what ended the run before its first cell, and which cell is
// shown instead. None for a row with cells.
std::optional<Decision> emptyRunDecision(const TracedLine& traced, int row, char32_t separator);
// The panel's lines for the given cell with the runs table's row chosen
// (-1: none): the cell's decisions, led by the chosen row's line when its
// run paints no cell.
std::vector<Decision> panelDecisions(const TracedLine& traced, int cell, int chosenRow, char32_t separator);

// Which reflection drew the line and where its band lies; or why nothing
// is drawn.
std::u32string reflectionNote(const TracedLine& traced);

// Why a thick line is thinner than asked: its thickness limit 2·t·length
// was capped at 32767, the most the walks' terms reach. Empty otherwise.
std::u32string thicknessCapNote(const TracedLine& traced, char32_t separator);

// The name of a step kind as the walk of the method moves.
std::u32string stepName(DrawingMethod method, StepKind kind);

// "23 (24th of 105)": a place counted from 0, and its ordinal among total.
std::u32string countedText(int index, int total);

// The timeline's position as the timeline writes it: position k shows cells
// 0 to k - 1, the last of them current ("cell 23 (24th of 105)"); position
// 0 shows the set-up ("set-up (0 of 105)").
std::u32string positionText(int position, int cellCount);

// A real to two decimals, trailing zeros dropped: "187.97", "5.5", "19".
std::u32string roundedText(double value, char32_t separator);

// A decision text as the window shows it: each hyphen-minus that begins a
// number ("-16", "(-4)") as the minus sign U+2212, which reads as one and
// keeps to its digits; the trace writes the texts as they are.
std::u32string withMinusSigns(std::u32string text);
