#pragma once

#include <vector>

#include "trace/walktrace.h"

// What one frame of an animation adds: one cell, or one whole run.
enum class FramePer { cell, run };

// The number of cells shown in each frame of the walk's animation, in
// order: 0 (the empty grid) first, the cell count last.
std::vector<int> frameCellCounts(const WalkTrace& trace, FramePer per);

// How long an animation rests on its last frame: at least 2 s.
int heldFrameMs(int frameMs);
