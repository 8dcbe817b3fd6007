/*
 * Joins a traced line's notes into display text, adding the full stop after each fallback and
 * after the cap.
 */
#include "stepwin/stepnotes.h"

#include "stepwin/decisions.h"
#include "stepwin/stepcaptions.h"

std::u32string stepNote(const TracedLine& traced, const std::vector<std::u32string>& fallbacks) {
    std::u32string note = reflectionNote(traced);
    for (const std::u32string& fallback : fallbacks) note += U"  " + fallback + U'.';
    return note;
}

std::u32string thinnerThanAskedText(const TracedLine& traced, char32_t separator) {
    const std::u32string cap = thicknessCapNote(traced, separator);
    // Returning here keeps the caption from standing alone.
    if (cap.empty()) return cap;
    return std::u32string(kThinnerThanAskedCaption) + U": " + cap + U'.';
}
