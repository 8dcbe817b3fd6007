#pragma once

#include <string>
#include <vector>

#include "trace/tracedline.h"

// The note above the Step Through grid: the reflection's, then every text
// that fell back, each as its own sentence, two blanks apart.
std::u32string stepNote(const TracedLine& traced, const std::vector<std::u32string>& fallbacks);

// The status line's "Thinner than asked: …." of a capped thickness; empty
// while the line is drawn as thick as asked.
std::u32string thinnerThanAskedText(const TracedLine& traced, char32_t separator);
