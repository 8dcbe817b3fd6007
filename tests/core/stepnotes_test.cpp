// The notes Step Through shows beside its grid: the reflection's with the
// texts that fell back, and the status line's capped thickness.

#include <gtest/gtest.h>

#include "stepwin/stepnotes.h"
#include "testsupport/printabletext.h"
#include "trace/tracedline.h"

namespace {

using DM = DrawingMethod;

TEST(StepNotes, TheReflectionIsFollowedByEveryFallbackAsASentence) {
    // Here dx = 16 and dy = 6, so 0 <= dy < dx and no reflection is needed.
    const TracedLine traced = traceLine(DM::ThickPerpendicular, {{4, 2}, {20, 8}, 5.5f});
    EXPECT_EQ(printable(stepNote(traced, {})),
              printable(U"First octant: drawn as it stands; the band lies on the left."));
    // Fallbacks come in without a full stop; the note ends each with one and puts two spaces
    // before it, keeping their order.
    EXPECT_EQ(printable(stepNote(traced, {U"Thickness \"5,5\" read as 3", U"End \"x\" read as 20 8"})),
              printable(U"First octant: drawn as it stands; the band lies on the left.  "
                        U"Thickness \"5,5\" read as 3.  End \"x\" read as 20 8."));
}

TEST(StepNotes, OnlyACappedThicknessIsThinnerThanAsked) {
    // 2 · 100 · 1000 = 200000 passes 32767, so the thickness drops to 32767 / 2000 = 16.38,
    // written with the decimal mark passed in.
    EXPECT_EQ(printable(thinnerThanAskedText(traceLine(DM::ThickParallel, {{0, 0}, {1000, 0}, 100.0f}), U',')),
              printable(U"Thinner than asked: thickness 100 asks for the limit 2\u00B7t\u00B7length = 200000, "
                        U"above 32767, the most the walk's terms reach; it is drawn as thickness 16,38."));
    // 2 · 16 · 1000 = 32000 still fits, so the text is empty.
    EXPECT_EQ(thinnerThanAskedText(traceLine(DM::ThickParallel, {{0, 0}, {1000, 0}, 16.0f}), U'.'), U"");
    // The thickness capped above gives no text for this method.
    EXPECT_EQ(thinnerThanAskedText(traceLine(DM::ThinLine, {{0, 0}, {1000, 0}, 100.0f}), U'.'), U"");
}

}  // namespace
