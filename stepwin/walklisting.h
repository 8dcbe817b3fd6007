#pragma once

#include <string>
#include <vector>

#include "trace/tracedline.h"

// A walk's algorithm as short pseudo-code, its tests written from the same
// descriptions as the decisions panel's texts, with the line that painted
// the current cell marked and the values of its terms at that moment.
struct ListingRow {
    std::u32string code;    // indented two spaces a level
    std::u32string values;  // the terms the line reads, at the current cell; empty otherwise
    bool current = false;   // the line that painted the current cell
};

// The listing of the traced line's method at cell (-1: before the first
// cell, when the set-up line is the current one). Reals are written with
// the given decimal separator.
std::vector<ListingRow> walkListing(const TracedLine& traced, int cell, char32_t separator);
