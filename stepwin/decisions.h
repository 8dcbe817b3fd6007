#pragma once

#include <string>
#include <vector>

#include "trace/tracedline.h"

// The decisions of a traced walk as the Step Through window shows them,
// named as a textbook names them. Reals are written with the given decimal
// separator.

// One line of the decisions panel.
struct Decision {
    std::u32string name;
    std::u32string value;
};

// What the walk held and chose when it painted the given cell.
std::vector<Decision> cellDecisions(const TracedLine& traced, int cell, char32_t separator);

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

// Which reflection drew the line and where its band lies; or why nothing
// is drawn.
std::u32string reflectionNote(const TracedLine& traced);

// The name of a step kind as the walk of the method moves.
std::u32string stepName(DrawingMethod method, StepKind kind);
