#pragma once

#include <vector>

#include "analysis/idealband.h"

// The ideal cells of a band in one column: the cells (x, bottom) up to and
// including (x, top). A band is convex, so a column's cells are one run.
struct BandColumn {
    int x = 0;
    int bottom = 0;
    int top = 0;

    friend bool operator==(const BandColumn&, const BandColumn&) = default;
};

// The band's columns that hold ideal cells, from left to right. Each run's
// ends are found near the outline's extent in its column and confirmed by
// the band's exact test, so they are exact; the cost is a few tests a
// column, whatever the band's width.
std::vector<BandColumn> bandColumns(const IdealBand& band);
