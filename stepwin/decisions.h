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
// thin line; each row leads to a cell (the run's first, or none for a run
// that paints nothing: then the cell the next run begins with).
struct DecisionRow {
    std::vector<std::u32string> values;
    int cell = 0;
};
std::vector<std::u32string> decisionColumns(DrawingMethod method);
std::vector<DecisionRow> decisionRows(const TracedLine& traced, char32_t separator);

// Which reflection drew the line and where its band lies; or why nothing
// is drawn.
std::u32string reflectionNote(const TracedLine& traced);

// The name of a step kind as the walk of the method moves.
std::u32string stepName(DrawingMethod method, StepKind kind);
