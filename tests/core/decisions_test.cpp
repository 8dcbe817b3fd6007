// The decisions panel's texts: every test with its values and outcome, ties
// named with their rule, the cells chosen and turned down, the set-up, the
// counting from 0 and the runs table. Expected texts are worked out by hand
// from the walks' rules.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "stepwin/decisions.h"
#include "testsupport/printabletext.h"
#include "trace/tracedline.h"

namespace {

using DM = DrawingMethod;

// The default line, 16 across and 6 up: threshold 4, limit 187.97 at
// thickness 5.5 (2 · 5.5 · √292), 5.5 cells.
constexpr GridPoint kStart{4, 2};
// The offsets 16 and 6 give the square increment 2·6 = 12, the diagonal one 12 - 32 = -20 and the
// threshold 16 - 12 = 4.
constexpr GridPoint kEnd{20, 8};

// Returns the value of the first line with this name. The names are compared exactly, including
// symbols such as the root or the middle dot, so a case must spell them as the panel does.
std::u32string valueOf(const std::vector<Decision>& decisions, std::u32string_view name) {
    for (const Decision& d : decisions)
        if (d.name == name) return d.value;
    // Cases that want a line left out of the panel expect this very text, so the wording here and
    // in the table must stay the same.
    return U"<no such line>";
}

// One expected line of the panel: the drawing given by method and line is traced, and the line
// called name at the given cell must read value. The text members are views or pointers to
// literals, which last as long as the program; a temporary string must not be put in them.
struct Case {
    const char* what;
    DM method;
    ThickLine line;
    // Counts through the whole drawing, not within a run: in the default perpendicular drawing run
    // 0 holds cells 0 to 5, so cell 6 is the first of run 1.
    int cell;  // -1: the set-up
    std::u32string_view name;
    std::u32string_view value;
};

// Holds the drawings and their expected texts, grouped as thin line, perpendicular runs, parallel
// runs and set-up. Each drawing is chosen so that a particular branch is reached: a tie, an extra
// run, a limit met exactly, or an octant that needs mapping back.
const std::vector<Case>& cases() {
    // A square move adds 12 to the error and a diagonal one takes 20 off, so 0, 12, -8, 4 come up
    // in turn. At the tie the walks part: the thin line stays in its row and goes on with 16,
    // while a perpendicular run moves up and left and goes on with -16. The distance grows by 2·16
    // = 32 for a move up and by 32 + 12 = 44 for one up and left, which gives 0, 32, 76, 108 in
    // run 0.
    const ThickLine standard{kStart, kEnd, 5.5f};
    // Reversed: drawn from (20, 8) by negating x and y.
    const ThickLine reversed{kEnd, kStart, 5.5f};
    // Steep, 2 across and 5 up: x and y swap; in the walk dx 5, dy 2,
    // threshold 1, errors 0, 4, -2, 2, -4, 0.
    const ThickLine steep{{0, 0}, {2, 5}, 1.0f};
    // 4 across and 3 up: threshold -2, length 5; limit 19 at 1.9, 20 at 2.
    const ThickLine short19{{4, 2}, {8, 5}, 1.9f};
    // The limit 2·2·5 = 20 equals the distance of the second extra run, 0 + 6 + 8 + 6. That run is
    // painted here, while at thickness 1.9 the same run lies beyond 19 and ends the walk.
    const ThickLine short20{{4, 2}, {8, 5}, 2.0f};
    // Has the same terms as short19, with both offsets negated about (8, 5). Cell 12 lies one
    // across and three up in the walk, so it appears at (8 - 1, 5 - 3) = (7, 2).
    const ThickLine short19Reversed{{8, 5}, {4, 2}, 1.9f};
    // Level, 8 across: threshold 8, every run straight up, distance +16 a
    // cell, limit 16·t.
    const ThickLine level{{2, 2}, {10, 2}, 2.0f};
    // The variation is spread over the 8 steps, so the limit 16·(1 - i/4) falls by 4 a step: 16,
    // 12, 8, 4, 0. Step 0 holds the distances 0 and 16; steps 1 to 4 have room for distance 0
    // alone.
    ThickLine narrowing{{2, 2}, {10, 2}, 1.0f};
    narrowing.thickvar = -2.0f;
    // Falls by 4/16 = 0.25 a step for perpendicular runs. The parallel set-up takes the same line
    // to show that the variation is reported as unused there.
    ThickLine varied = standard;
    varied.thickvar = -4.0f;
    // Singles that no short decimal holds exactly, shown in their shortest texts.
    ThickLine fractional{kStart, kEnd, 1.9f};
    // As a single, 0.1 widens to 0.10000000149..., so printing it by way of a double without care
    // would show digits nobody entered. The expected texts want 0.1 back.
    fractional.thickvar = 0.1f;

    // Built on the first call and kept, with the lines copied into it, so the reference returned
    // outlives the locals above. In the parallel group a run has 17 cells, so cell 51 opens run 3,
    // cell 68 run 4 and cell 102 run 6. Those runs start at the distances 0, 32, 76, 108, 120 (the
    // extra run, 12 further), 152 and 184; the next would be 216, beyond 187.97, and the walk
    // ends.
    static const std::vector<Case> all = {
        // Thin line, errors 0, 12, -8, 4, ...
        {"thin, first cell", DM::ThinLine, standard, 0, U"Choice",
         U"error 0 \u2264 threshold 4 \u2192 horizontal step"},
        {"thin, up", DM::ThinLine, standard, 1, U"Choice",
         U"error 12 > threshold 4 \u2192 diagonal step"},
        {"thin, up, cells", DM::ThinLine, standard, 1, U"Next cell",
         U"(6, 3) chosen, (6, 2) turned down"},
        {"thin, tie", DM::ThinLine, standard, 3, U"Choice",
         U"error 4 = threshold 4, a tie \u2192 horizontal step (a tie stays in the row)"},
        {"thin, tie, cells", DM::ThinLine, standard, 3, U"Next cell",
         U"(8, 3) chosen, (8, 4) turned down"},
        {"thin, last", DM::ThinLine, standard, 16, U"Choice",
         U"none: column 16 = dx, the last cell"},
        {"thin, last, cells", DM::ThinLine, standard, 16, U"Next cell", U"none: the last cell"},
        {"thin, counted", DM::ThinLine, standard, 16, U"Cell", U"16 (17th of 17)"},
        {"thin reversed", DM::ThinLine, reversed, 1, U"Grid point", U"(19, 8)"},
        {"thin reversed, cells", DM::ThinLine, reversed, 1, U"Next cell",
         U"(18, 7) chosen, (18, 8) turned down"},
        {"thin steep", DM::ThinLine, steep, 1, U"Choice",
         U"error 4 > threshold 1 \u2192 diagonal step"},
        {"thin steep, cells", DM::ThinLine, steep, 1, U"Next cell",
         U"(1, 2) chosen, (0, 2) turned down"},
        {"thin steep, horizontal", DM::ThinLine, steep, 2, U"Choice",
         U"error -2 \u2264 threshold 1 \u2192 horizontal step"},

        // Perpendicular runs. Run 0 from (4, 2): run errors 0, 12, -8, 4, -16,
        // -4, distances 0, 32, 76, 108, 152, 184, then 216 ends it.
        {"perp, up", DM::ThickPerpendicular, standard, 0, U"Run move",
         U"run error 0 < threshold 4 \u2192 up"},
        {"perp, up and left", DM::ThickPerpendicular, standard, 1, U"Run move",
         U"run error 12 \u2265 threshold 4 \u2192 up and left"},
        {"perp, tie", DM::ThickPerpendicular, standard, 3, U"Run move",
         U"run error 4 = threshold 4, a tie \u2192 up and left (a tie moves up and left)"},
        {"perp, tie, cells", DM::ThickPerpendicular, standard, 3, U"Next cell",
         U"(2, 6) chosen, (3, 6) turned down"},
        {"perp, step up", DM::ThickPerpendicular, standard, 4, U"Run move",
         U"run error -16 < threshold 4 \u2192 up"},
        {"perp, distance", DM::ThickPerpendicular, standard, 3, U"Distance test",
         U"distance 108 \u2264 limit 187.97 \u2192 paint this cell"},
        {"perp, in cells", DM::ThickPerpendicular, standard, 3, U"Distance in cells",
         U"distance 108 = 3.16 cells from the spine, limit 5.5 cells"},
        {"perp, run ends", DM::ThickPerpendicular, standard, 5, U"Run move",
         U"next distance 216 > limit 187.97 \u2192 the run ends"},
        {"perp, run ends, cells", DM::ThickPerpendicular, standard, 5, U"Next cell",
         U"none: the run ends"},
        {"perp, square step", DM::ThickPerpendicular, standard, 0, U"Spine test",
         U"line error 0 < threshold 4 \u2192 square step"},
        {"perp, square step, cells", DM::ThickPerpendicular, standard, 0, U"Next spine step",
         U"(5, 2) chosen, (5, 3) turned down"},
        {"perp, no double test", DM::ThickPerpendicular, standard, 0, U"Double step test",
         U"<no such line>"},
        {"perp, diagonal", DM::ThickPerpendicular, standard, 6, U"Spine test",
         U"line error 12 \u2265 threshold 4 \u2192 diagonal move"},
        {"perp, diagonal step", DM::ThickPerpendicular, standard, 6, U"Double step test",
         U"perpendicular error 0 < threshold 4 \u2192 diagonal step"},
        {"perp, diagonal, cells", DM::ThickPerpendicular, standard, 6, U"Next spine step",
         U"(6, 3) chosen, (6, 2) turned down"},
        {"perp, counted", DM::ThickPerpendicular, standard, 6, U"Run", U"1 (2nd of 19)"},
        {"perp, cell counted", DM::ThickPerpendicular, standard, 6, U"Cell", U"6 (7th of 105)"},
        // Step 3, cells 17 to 22, then its extra run, cells 23 to 27.
        {"perp, spine tie", DM::ThickPerpendicular, standard, 17, U"Spine test",
         U"line error 4 = threshold 4, a tie \u2192 diagonal move (a tie moves up, unlike the thin "
         U"line)"},
        {"perp, double", DM::ThickPerpendicular, standard, 17, U"Double step test",
         U"perpendicular error 12 \u2265 threshold 4 \u2192 double step: an extra run first"},
        {"perp, double, said", DM::ThickPerpendicular, standard, 17, U"Double step",
         U"yes: an extra run follows"},
        {"perp, double, cells", DM::ThickPerpendicular, standard, 17, U"Next spine step",
         U"(8, 4) chosen, (8, 3) turned down"},
        {"perp, not double", DM::ThickPerpendicular, standard, 6, U"Double step", U"no"},
        {"perp, extra", DM::ThickPerpendicular, standard, 23, U"Spine step",
         U"3 (4th of 17): extra run of step 3"},
        {"perp, extra, said", DM::ThickPerpendicular, standard, 23, U"Double step",
         U"this is its extra run"},
        {"perp, extra, its step", DM::ThickPerpendicular, standard, 23, U"Double step test",
         U"perpendicular error 12 \u2265 threshold 4 \u2192 double step: an extra run first"},
        // Runs 17 (step 15) and 18 (step 16, the last): cells 94 to 98, 99 to 104.
        {"perp, before last", DM::ThickPerpendicular, standard, 98, U"Spine step",
         U"15 (16th of 17): square step"},
        {"perp, last step", DM::ThickPerpendicular, standard, 99, U"Spine step",
         U"16 (17th of 17): last step"},
        {"perp, last step, cells", DM::ThickPerpendicular, standard, 99, U"Next spine step",
         U"none: the last step"},
        {"perp reversed", DM::ThickPerpendicular, reversed, 3, U"Grid point", U"(21, 5)"},
        {"perp reversed, cells", DM::ThickPerpendicular, reversed, 3, U"Next cell",
         U"(22, 4) chosen, (21, 4) turned down"},
        {"perp, a cell at the limit", DM::ThickPerpendicular, level, 2, U"Distance test",
         U"distance 32 = limit 32, a tie \u2192 paint this cell (a cell at the limit is painted)"},
        {"perp, at the limit, cells", DM::ThickPerpendicular, level, 2, U"Distance in cells",
         U"distance 32 = 2 cells from the spine, limit 2 cells"},
        {"perp, after the limit", DM::ThickPerpendicular, level, 2, U"Run move",
         U"next distance 48 > limit 32 \u2192 the run ends"},
        // 5.5 + 3 · (-4) / 16 = 4.75 at step 3, the 4th run.
        {"perp, variation", DM::ThickPerpendicular, varied, 17, U"Thickness at step",
         U"4.75 = 5.5 + 3\u00B7(-4) / 16"},
        {"perp, shortest reals", DM::ThickPerpendicular, fractional, 0, U"Thickness at step",
         U"1.9 = 1.9 + 0\u00B70.1 / 16"},
        {"set-up, shortest length", DM::ThickPerpendicular, fractional, -1, U"Line length",
         U"17.088007 = \u221A(16\u00B2 + 6\u00B2)"},
        {"set-up, shortest variation", DM::ThickPerpendicular, fractional, -1, U"Variation",
         U"thickness at step i = 1.9 + i\u00B70.1 / 16"},
        // Thickness 1 - i/4: step 4 ends at thickness 0 with one cell, cell 5.
        {"perp, zero thickness", DM::ThickPerpendicular, narrowing, 5, U"Distance test",
         U"distance 0 = limit 0, a tie \u2192 paint this cell (a cell at the limit is painted)"},

        // Parallel runs, default line: runs 0 to 6, 17 cells each; step 3's
        // run is 3, its extra run 4.
        {"par, run", DM::ThickParallel, standard, 51, U"Distance test",
         U"distance 108 < limit 187.97 \u2192 paint this run"},
        {"par, in cells", DM::ThickParallel, standard, 51, U"Distance in cells",
         U"distance 108 = 3.16 cells from the line, limit 5.5 cells"},
        {"par, walk tie", DM::ThickParallel, standard, 51, U"Walk test",
         U"walk error 4 = threshold 4, a tie \u2192 diagonal move (a tie moves left)"},
        {"par, extra test", DM::ThickParallel, standard, 51, U"Extra run test",
         U"start error 12 \u2265 threshold 4 \u2192 an extra run"},
        {"par, extra, said", DM::ThickParallel, standard, 51, U"Extra run",
         U"yes: the diagonal move draws one"},
        {"par, extra run", DM::ThickParallel, standard, 68, U"Distance test",
         U"distance 120 \u2264 limit 187.97 \u2192 paint the extra run"},
        {"par, extra run, its step", DM::ThickParallel, standard, 68, U"Step across",
         U"3 (4th of 6): extra run of step 3"},
        {"par, vertical", DM::ThickParallel, standard, 0, U"Walk test",
         U"walk error 0 < threshold 4 \u2192 vertical move"},
        {"par, vertical, cells", DM::ThickParallel, standard, 0, U"Next run start",
         U"(4, 3) chosen, (3, 3) turned down"},
        {"par, diagonal", DM::ThickParallel, standard, 17, U"Extra run test",
         U"start error 0 < threshold 4 \u2192 no extra run"},
        {"par, diagonal, cells", DM::ThickParallel, standard, 17, U"Next run start",
         U"(3, 4) chosen, (4, 4) turned down"},
        {"par, run tie", DM::ThickParallel, standard, 3, U"Run move",
         U"run error 4 = threshold 4, a tie \u2192 square step (a tie stays in the lower row)"},
        {"par, run up", DM::ThickParallel, standard, 1, U"Run move",
         U"run error 12 > threshold 4 \u2192 diagonal step"},
        {"par, run up, cells", DM::ThickParallel, standard, 1, U"Next cell",
         U"(6, 3) chosen, (6, 2) turned down"},
        {"par, run end", DM::ThickParallel, standard, 16, U"Run move",
         U"the run ends: its dx + 1 = 17 cells are drawn"},
        {"par, walk ends", DM::ThickParallel, standard, 102, U"Walk ends",
         U"next distance 216 \u2265 limit 187.97 \u2192 the walk ends"},
        {"par, walk ends, cells", DM::ThickParallel, standard, 102, U"Next run start",
         U"none: the walk ends"},
        {"par, walk goes on", DM::ThickParallel, standard, 85, U"Walk ends", U"<no such line>"},
        // 4 across, 3 up, limit 19: runs (4, 2), its extra run (3, 2), then
        // (3, 3) at distance 14, whose extra run at 20 is not drawn.
        {"par, limit", DM::ThickParallel, short19, 10, U"Distance test",
         U"distance 14 < limit 19 \u2192 paint this run"},
        {"par, walk tie at -2", DM::ThickParallel, short19, 10, U"Walk test",
         U"walk error -2 = threshold -2, a tie \u2192 diagonal move (a tie moves left)"},
        {"par, extra tie", DM::ThickParallel, short19, 10, U"Extra run test",
         U"start error -2 = threshold -2, a tie \u2192 an extra run (a tie draws the extra run)"},
        {"par, extra not taken", DM::ThickParallel, short19, 10, U"Extra run",
         U"not taken: distance 20 > limit 19 \u2192 the walk ends instead"},
        {"par, not taken, step", DM::ThickParallel, short19, 10, U"Step across",
         U"1 (2nd of 2): diagonal move, extra run not taken: the limit ended the walk"},
        {"par, not taken, cells", DM::ThickParallel, short19, 10, U"Next run start",
         U"none: the walk ends"},
        {"par, no second end", DM::ThickParallel, short19, 10, U"Walk ends", U"<no such line>"},
        {"par, first double", DM::ThickParallel, short19, 0, U"Extra run",
         U"yes: the diagonal move draws one"},
        {"par, first double, cells", DM::ThickParallel, short19, 0, U"Next run start",
         U"(3, 3) chosen, (4, 3) turned down"},
        {"par, extra in cells", DM::ThickParallel, short19, 5, U"Distance in cells",
         U"distance 6 = 0.6 cells from the line, limit 1.9 cells"},
        {"par, short run tie", DM::ThickParallel, short19, 12, U"Run move",
         U"run error -2 = threshold -2, a tie \u2192 square step (a tie stays in the lower row)"},
        {"par, short run tie, cells", DM::ThickParallel, short19, 12, U"Next cell",
         U"(6, 5) chosen, (6, 6) turned down"},
        {"par, short run up", DM::ThickParallel, short19, 10, U"Run move",
         U"run error 2 > threshold -2 \u2192 diagonal step"},
        {"par, short counted", DM::ThickParallel, short19, 14, U"Cell", U"14 (15th of 15)"},
        {"par, short run counted", DM::ThickParallel, short19, 14, U"Run", U"2 (3rd of 3)"},
        {"par, extra at the limit", DM::ThickParallel, short20, 15, U"Distance test",
         U"distance 20 = limit 20, a tie \u2192 paint the extra run (an extra run at the limit is "
         U"painted)"},
        {"par, ends after the extra run", DM::ThickParallel, short20, 10, U"Next run start",
         U"none: the walk ends"},
        {"par, after the extra run", DM::ThickParallel, short20, 15, U"Walk ends",
         U"next distance 28 \u2265 limit 20 \u2192 the walk ends"},
        {"par reversed", DM::ThickParallel, short19Reversed, 12, U"Grid point", U"(7, 2)"},
        {"par reversed, cells", DM::ThickParallel, short19Reversed, 12, U"Next cell",
         U"(6, 2) chosen, (6, 1) turned down"},

        // Position 0: the set-up.
        {"set-up", DM::ThickPerpendicular, standard, -1, U"Cell", U"none yet: the set-up"},
        {"set-up, terms", DM::ThickPerpendicular, standard, -1, U"dx, dy", U"16, 6"},
        {"set-up, increments", DM::ThickPerpendicular, standard, -1, U"Increments",
         U"square 2\u00B7dy = 12, diagonal 2\u00B7dy \u2212 2\u00B7dx = -20"},
        {"set-up, threshold", DM::ThickParallel, standard, -1, U"Threshold dx \u2212 2\u00B7dy",
         U"4"},
        {"set-up, thin", DM::ThinLine, standard, -1, U"Initial terms", U"error 0"},
        {"set-up, perp", DM::ThickPerpendicular, standard, -1, U"Initial terms",
         U"line error 0, perpendicular error 0"},
        {"set-up, par", DM::ThickParallel, standard, -1, U"Initial terms",
         U"distance 0, walk error 0, start error 0"},
        {"set-up, limit", DM::ThickPerpendicular, standard, -1,
         U"Thickness limit 2\u00B7t\u00B7length", U"187.96808 (5.5 cells)"},
        {"set-up, length", DM::ThickParallel, short19, -1, U"Line length",
         U"5 = \u221A(4\u00B2 + 3\u00B2)"},
        {"set-up, drawing", DM::ThickPerpendicular, standard, -1, U"Drawing",
         U"105 cells in 19 runs"},
        {"set-up, octant", DM::ThickPerpendicular, steep, -1, U"Octant",
         U"Drawn in the first octant by x \u2194 y about the start point, cells mapped back; the "
         U"band "
         U"lies on the right of the direction of drawing."},
        {"set-up, variation", DM::ThickPerpendicular, varied, -1, U"Variation",
         U"thickness at step i = 5.5 + i\u00B7(-4) / 16"},
        {"set-up, no variation", DM::ThickPerpendicular, standard, -1, U"Variation",
         U"<no such line>"},
        {"set-up, variation unused", DM::ThickParallel, varied, -1, U"Variation",
         U"not used: parallel runs keep one thickness"},
        {"set-up, not capped", DM::ThickParallel, standard, -1, U"Thinner than asked",
         U"<no such line>"},
        {"not capped", DM::ThickPerpendicular, standard, 0, U"Thinner than asked",
         U"<no such line>"},
    };
    return all;
}

// Traces the drawing of each case afresh and looks up one line of the panel. A failure does not
// stop the loop, so one run of the test reports every text that differs.
TEST(Decisions, TextsOfTheHandWorkedDrawings) {
    // The cell -1 goes straight to cellDecisions, which answers it with the lines of the set-up.
    for (const Case& c : cases()) {
        const TracedLine traced = traceLine(c.method, c.line);
        // The full stop is passed in, so the expected texts do not depend on the locale of the
        // machine.
        EXPECT_EQ(printable(valueOf(cellDecisions(traced, c.cell, U'.'), c.name)),
                  printable(c.value))
            << c.what << ", cell " << c.cell;
    }
}

// Thickness 100 on a line 1000 long asks for the limit 200000; the walk's
// 32767 is 16.3835 cells.
TEST(Decisions, ACappedThicknessIsSaid) {
    // Level and 1000 long, so a cell of thickness is worth 2·1000 = 2000 in the walk's terms,
    // which keeps the figures easy to check: 32767 / 2000 = 16.3835.
    const ThickLine line{{0, 0}, {1000, 0}, 100.0f};
    // One text for all the places that show it; the drawn thickness is rounded to two decimals,
    // 16.38.
    const char32_t* note =
        U"thickness 100 asks for the limit 2\u00B7t\u00B7length = 200000, above 32767, the most "
        U"the "
        U"walk's terms reach; it is drawn as thickness 16.38";
    // Perpendicular and parallel runs share the cap, so both must give the same words.
    for (const DM method : {DM::ThickPerpendicular, DM::ThickParallel}) {
        const TracedLine traced = traceLine(method, line);
        EXPECT_EQ(printable(thicknessCapNote(traced, U'.')), printable(note)) << methodKey(method);
        // The note must stand in the set-up as well as at a cell, so that it is seen wherever the
        // reader has stepped to.
        const std::vector<Decision> setUp = cellDecisions(traced, -1, U'.');
        EXPECT_EQ(printable(valueOf(setUp, U"Thinner than asked")), printable(note));
        EXPECT_EQ(printable(valueOf(cellDecisions(traced, 0, U'.'), U"Thinner than asked")),
                  printable(note));
        // The limit line gives the value the walk really used, 32767, and not the 200000 asked
        // for.
        EXPECT_EQ(printable(valueOf(setUp, U"Thickness limit 2\u00B7t\u00B7length")),
                  printable(U"32767 (16.38 cells), capped"));
    }
    // A thin line has no thickness limit, so even thickness 100 gives no note.
    EXPECT_EQ(thicknessCapNote(traceLine(DM::ThinLine, line), U'.'), U"");
    // Just under the cap: 2·16·1000 = 32000 is below 32767, so nothing is said.
    EXPECT_EQ(thicknessCapNote(traceLine(DM::ThickParallel, {{0, 0}, {1000, 0}, 16.0f}), U'.'),
              U"");
}

// The separator applies to reals alone: 3.16 and 5.5 take the comma, while the whole number 108
// stays as it is.
TEST(Decisions, RealsTakeTheDecimalSeparator) {
    const TracedLine traced = traceLine(DM::ThickPerpendicular, {kStart, kEnd, 5.5f});
    // Cell 3 has the distance 108, and 108 / (2·√292) = 3.16 cells. The limit of 5.5 cells is the
    // thickness itself.
    EXPECT_EQ(printable(valueOf(cellDecisions(traced, 3, U','), U"Distance in cells")),
              printable(U"distance 108 = 3,16 cells from the spine, limit 5,5 cells"));
}

// Counting from 0 in the runs table; an empty run leads to the cell the
// next run begins with, and empty runs at the end to the last cell.
TEST(Decisions, RunsTableCountsFromZeroAndLeadsEmptyRunsToACell) {
    // Has 19 runs for 17 steps, since two of the steps are double and add an extra run. Row
    // numbers are therefore run numbers and not step numbers.
    const TracedLine standard = traceLine(DM::ThickPerpendicular, {kStart, kEnd, 5.5f});
    // Column 0 holds the run's own number, counted from 0.
    EXPECT_EQ(printable(decisionRow(standard, 4, U'.')[0]), printable(U"4"));
    // Column 8 says what kind of step the run belongs to. Runs 0 to 3 are steps 0 to 3, and step 3
    // is double, so run 4 is its extra run.
    EXPECT_EQ(printable(decisionRow(standard, 4, U'.')[8]), printable(U"extra run of step 3"));
    // Run 18 is step 16: by the end both extra runs have pushed the run number two ahead of the
    // step.
    EXPECT_EQ(printable(decisionRow(standard, 18, U'.')[8]), printable(U"last step"));

    // Level line 8 long, thickness 1 - i/4 at step i: 2 cells, then 1 each
    // up to step 4, then nothing in steps 5 to 8.
    ThickLine narrowing{{2, 2}, {10, 2}, 1.0f};
    // Gives 1 - 2·i/8 at step i, so the thickness reaches 0 at step 4 and is negative after it.
    narrowing.thickvar = -2.0f;
    const TracedLine traced = traceLine(DM::ThickPerpendicular, narrowing);
    // A run that paints nothing still has its row: steps 0 to 8 give nine rows, though just five
    // of them have cells. The calls below rely on rows 5 to 8 being there.
    ASSERT_EQ(decisionRowCount(traced), 9);
    // Two cells from step 0 and one from each of steps 1 to 4.
    ASSERT_EQ(traced.trace.cells.size(), 6u);
    // Run 4 is not empty: its limit is 0 and its first distance 0 is still within it, so it owns
    // cell 5.
    EXPECT_EQ(decisionRowCell(traced, 4), 5);
    // Run 5 is empty and no later run paints, so there is no next cell to lead to and the last
    // one, cell 5, is taken.
    EXPECT_EQ(decisionRowCell(traced, 5), 5);
    // The last row behaves like the first empty one, which shows that the fallback does not depend
    // on how many empty runs come before the end.
    EXPECT_EQ(decisionRowCell(traced, 8), 5);
    // An empty run has no cells to list in column 3, so the table says so in words.
    EXPECT_EQ(printable(decisionRow(traced, 8, U'.')[3]), printable(U"none"));
    // Run 5, thickness -0.25, limit 2 * -0.25 * 8 = -4: its first distance 0
    // lies beyond it.
    const std::optional<Decision> empty = emptyRunDecision(traced, 5, U'.');
    // Stops here when there is no value, since the checks below look into it.
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(printable(empty->name), printable(U"Run chosen"));
    EXPECT_EQ(printable(empty->value),
              printable(U"5 (6th of 9) paints no cell: its first distance 0 > limit -4 \u2192 the "
                        U"run ends; shown: the last cell painted"));
    // A run with a cell needs no explanation, even when its thickness is exactly 0.
    EXPECT_FALSE(emptyRunDecision(traced, 4, U'.').has_value());
    // The thin line does not use the thickness, so the same narrowing line gives it no empty run
    // to explain.
    EXPECT_FALSE(emptyRunDecision(traceLine(DM::ThinLine, narrowing), 5, U'.').has_value());

    // Threshold 4 - 6 = -2 and limit 19. The runs are at the distances 0, 6 (extra) and 14; the
    // next extra run would be at 20.
    const TracedLine parallel = traceLine(DM::ThickParallel, {{4, 2}, {8, 5}, 1.9f});
    // Row 2 is the run at 14. Its test asks for an extra run, but 20 is beyond 19, so the table
    // must not claim that one was drawn.
    EXPECT_EQ(printable(decisionRow(parallel, 2, U'.')[8]),
              printable(U"diagonal move, extra run not taken: the limit ended the walk"));
    // Both errors start at 0, which is already above the threshold -2, so the very first step is
    // diagonal and draws its extra run.
    EXPECT_EQ(printable(decisionRow(parallel, 0, U'.')[8]),
              printable(U"diagonal move with extra run"));
}

// Short lines in every direction from a fixed seed, with some variation.
std::vector<ThickLine> seededLines() {
    // The C++ standard fixes the sequence of mt19937 for a given seed, so the same lines come up
    // in every run and a failing one can be found again.
    std::mt19937 generator(20261225u);
    // Gives a whole number from low to high, both included: -20 to 20 takes the remainder by 41, 0
    // to 40, and adds -20. It needs low <= high. The library's own distributions may differ
    // between implementations, while this arithmetic does not.
    const auto integer = [&](int low, int high) {
        return low + static_cast<int>(generator() % static_cast<std::uint32_t>(high - low + 1));
    };
    std::vector<ThickLine> lines;
    for (int i = 0; i < 300; ++i) {
        ThickLine line;
        // Braces evaluate their members from left to right, so x is drawn before y on every
        // compiler and the lines stay the same.
        line.start = {static_cast<std::int16_t>(integer(-20, 20)),
                      static_cast<std::int16_t>(integer(-20, 20))};
        line.end = {static_cast<std::int16_t>(integer(-20, 20)),
                    static_cast<std::int16_t>(integer(-20, 20))};
        // From -0.5 to 6.0 in tenths, so zero and negative thicknesses are covered too.
        line.thickness = static_cast<float>(integer(-5, 60)) / 10.0f;
        // About one line in three gets a variation, from -6.0 to 6.0. The second number is drawn
        // only for those lines, so a change to this condition shifts all the lines that follow.
        line.thickvar = integer(0, 2) == 0 ? static_cast<float>(integer(-60, 60)) / 10.0f : 0.0f;
        lines.push_back(line);
    }
    return lines;
}

// The cells the panel says were chosen are those the walk went on to: the
// run's next cell, and the start of the next step's run (after the extra
// run of a double step). The walk is the oracle.
TEST(Decisions, ChosenCellsAreWhereTheWalkWent) {
    // Compares two independent accounts of the same drawing: the candidates worked out for the
    // panel, and the cells and runs recorded in the trace. For each cell it looks first at the
    // move within the run and then at the move to the next step.
    for (const DM method : kDrawingMethods) {
        // The seed is fixed inside seededLines, so every method is tried on the same 300 lines.
        for (const ThickLine& line : seededLines()) {
            const TracedLine traced = traceLine(method, line);
            const WalkTrace& trace = traced.trace;
            for (std::size_t i = 0; i < trace.cells.size(); ++i) {
                const TraceCell& cell = trace.cells[i];
                const int index = static_cast<int>(i);
                const auto next = nextCellCandidates(traced, index);
                // The cells of a run stand together in the trace, so the run goes on exactly when
                // the following cell has the same run number. The index is tested first, as the
                // last cell has no follower.
                const bool runGoesOn =
                    i + 1 < trace.cells.size() && trace.cells[i + 1].run == cell.run;
                // Candidates must be there when the run goes on and missing when it ends; checking
                // one direction alone would let the panel announce a cell that is never painted.
                ASSERT_EQ(next.has_value(), runGoesOn) << methodKey(method) << " cell " << i;
                if (next) {
                    EXPECT_EQ(next->chosen, trace.cells[i + 1].point)
                        << methodKey(method) << " cell " << i;
                    // Both candidates naming one cell would mean that the panel shows no real
                    // choice.
                    EXPECT_NE(next->turnedDown, next->chosen);
                }
                // Asked from every cell and not just the first of a run, so the answer has to hold
                // wherever in the run the reader stands.
                const auto step = nextStepCandidates(traced, index);
                // No candidates means that the panel announces no further step, as at the last
                // step or where the walk ends, so there is nothing to compare.
                if (!step) continue;
                // Becomes the run that carries the step's decision, which is not always the run of
                // this cell.
                std::size_t r = static_cast<std::size_t>(cell.run);
                // An extra run belongs to the step of the run before it, and the kind of step is
                // read from that run. In the default perpendicular drawing, run 4 goes back to run
                // 3. An extra run always has a run before it, so r stays at 0 or above.
                if (trace.runs[r].terms.extra) --r;
                // A double step puts its extra run directly after its own, so the next step begins
                // two runs on: from run 3 past run 4 to run 5. Other steps are followed by the
                // next run.
                const std::size_t following =
                    trace.runs[r].step == StepKind::Double ? r + 2 : r + 1;
                // Guards the index used below, and also fails when the panel names a next step
                // although the trace has no run for it.
                ASSERT_LT(following, trace.runs.size()) << methodKey(method) << " cell " << i;
                // The start of the run is compared and not its first cell, because a run may be
                // empty and still have a start.
                EXPECT_EQ(step->chosen, trace.runs[following].start)
                    << methodKey(method) << " cell " << i;
            }
        }
    }
}

// The place counts from 0 and the ordinal from 1, so they differ by one. The places 10 to 12 and
// 111 check that 11th, 12th, 13th and 112th keep their th, while 21st and 102nd follow the last
// digit.
TEST(Decisions, CountedTextSaysThePlaceAndItsOrdinal) {
    const std::vector<std::pair<int, std::u32string_view>> cases = {
        {0, U"0 (1st of 105)"},      {1, U"1 (2nd of 105)"},    {2, U"2 (3rd of 105)"},
        {3, U"3 (4th of 105)"},      {10, U"10 (11th of 105)"}, {11, U"11 (12th of 105)"},
        {12, U"12 (13th of 105)"},   {20, U"20 (21st of 105)"}, {101, U"101 (102nd of 105)"},
        {111, U"111 (112th of 105)"}};
    for (const auto& [index, text] : cases)
        EXPECT_EQ(printable(countedText(index, 105)), printable(text)) << index;
}

// Position 0 comes before the first cell and position p shows cell p - 1, so a drawing of 105
// cells has 106 positions. A drawing without cells has the set-up alone.
TEST(Decisions, PositionTextNamesTheCurrentCellOrTheSetUp) {
    const std::vector<std::tuple<int, int, std::u32string_view>> cases = {
        {0, 105, U"set-up (0 of 105)"},
        {1, 105, U"cell 0 (1st of 105)"},
        {24, 105, U"cell 23 (24th of 105)"},
        {105, 105, U"cell 104 (105th of 105)"},
        {0, 0, U"set-up (0 of 0)"}};
    for (const auto& [position, count, text] : cases)
        EXPECT_EQ(printable(positionText(position, count)), printable(text)) << position;
}

// These lines are all walked as (4, 2) to (18, 5): there cell 9 lies at
// (6, 4) with run error 12 >= 8 and moves up and left, which the grid shows
// mirrored or turned.
TEST(Decisions, AMirroredRunSaysItsMoveOnTheGridToo) {
    // The ends are images of (18, 5) about (4, 2): x negated, y negated, and x and y swapped. Cell
    // 9 lies 2 across and 2 up in the walk, so the swap leaves it at (6, 4), but its move one left
    // and one up becomes one down and one right.
    const struct {
        GridPoint end;
        GridPoint cell;
        std::u32string_view move;
    } cases[] = {
        {{18, 5}, {6, 4}, U"run error 12 \u2265 threshold 8 \u2192 up and left"},
        {{-10, 5}, {2, 4}, U"run error 12 \u2265 threshold 8 \u2192 up and left (on the grid: up and right)"},
        {{18, -1}, {6, 0}, U"run error 12 \u2265 threshold 8 \u2192 up and left (on the grid: down and left)"},
        {{7, 16}, {6, 4}, U"run error 12 \u2265 threshold 8 \u2192 up and left (on the grid: down and right)"},
    };
    for (const auto& c : cases) {
        // The walk's terms are the same for all four ends, so the part of the text before the
        // brackets must not change.
        const TracedLine traced = traceLine(DM::ThickPerpendicular, {{4, 2}, c.end, 3.0f});
        // Cell 9 is read below, so the drawing must have at least ten cells.
        ASSERT_GT(traced.trace.cells.size(), 9u);
        // Makes sure that cell 9 is the expected one before its move is judged; otherwise a wrong
        // mapping could look like a wrong text.
        EXPECT_EQ(traced.trace.cells[9].point, c.cell) << c.end.x << " " << c.end.y;
        EXPECT_EQ(printable(cellMove(traced, 9, U'.')), printable(c.move)) << c.end.x << " " << c.end.y;
    }
}

// The first tie of a test (a run's test by name, or a cell's move) on lines
// walked as (4, 2) to (18, 5): threshold 8, the spine's line error and the
// parallel walk's walk error 0, 6, 12, -10, -4, 2, 8 (a tie), so the tie
// comes at step 6 (index 5 for the spine, whose test follows its run).
// The rule names its move as the grid shows it where that differs.
TEST(Decisions, ATieOnAMirroredLineSaysItsMoveOnTheGrid) {
    // The addition in brackets depends on the direction the rule names. With x negated, left
    // becomes right but up stays up, so the spine's rule gets no addition there. With x and y
    // swapped, left becomes down and up becomes right.
    const struct {
        DM method;
        GridPoint end;
        std::u32string_view test;  // empty: a cell's move
        std::u32string_view text;
    } cases[] = {
        {DM::ThickParallel, {18, 5}, U"Walk test",
         U"walk error 8 = threshold 8, a tie \u2192 diagonal move (a tie moves left)"},
        {DM::ThickParallel, {-10, 5}, U"Walk test",
         U"walk error 8 = threshold 8, a tie \u2192 diagonal move (a tie moves left; on the grid: "
         U"right)"},
        {DM::ThickParallel, {7, 16}, U"Walk test",
         U"walk error 8 = threshold 8, a tie \u2192 diagonal move (a tie moves left; on the grid: "
         U"down)"},
        {DM::ThickPerpendicular, {-10, 5}, U"Spine test",
         U"line error 8 = threshold 8, a tie \u2192 diagonal move (a tie moves up, unlike the thin "
         U"line)"},
        {DM::ThickPerpendicular, {18, -1}, U"Spine test",
         U"line error 8 = threshold 8, a tie \u2192 diagonal move (a tie moves up, unlike the thin "
         U"line; on the grid: down)"},
        {DM::ThickPerpendicular, {7, 16}, U"Spine test",
         U"line error 8 = threshold 8, a tie \u2192 diagonal move (a tie moves up, unlike the thin "
         U"line; on the grid: right)"},
        {DM::ThickPerpendicular, {-10, 5}, U"",
         U"run error 8 = threshold 8, a tie \u2192 up and left (a tie moves up and left; on the "
         U"grid: up and right)"},
    };
    for (const auto& c : cases) {
        // Thickness 10 gives the limit 2·10·√205 = 286. The tie of the parallel walk comes at step
        // 6, at the distance 6·28 + 6 = 174, which a thickness of 3 with its limit of 86 would not
        // reach.
        const TracedLine traced = traceLine(c.method, {{4, 2}, c.end, 10.0f});
        // Doubles as the sign that the search goes on: both loops stop once it has been replaced.
        // If no tie turns up, it remains and appears in the failure message.
        std::u32string tie = U"<no tie>";
        if (c.test.empty()) {
            // Goes through the cells in drawing order, so the tie found is the first of the whole
            // drawing.
            for (int i = 0; i < static_cast<int>(traced.trace.cells.size()) && tie == U"<no tie>"; ++i)
                if (cellMove(traced, i, U'.').find(U", a tie") != std::u32string::npos)
                    tie = cellMove(traced, i, U'.');
        } else {
            for (int r = 0; r < static_cast<int>(traced.trace.runs.size()) && tie == U"<no tie>"; ++r) {
                // A run without this test yields the text for a missing line, which contains no
                // tie and is passed over.
                const std::u32string text = valueOf(runTests(traced, r, U'.'), c.test);
                if (text.find(U", a tie") != std::u32string::npos) tie = text;
            }
        }
        EXPECT_EQ(printable(tie), printable(c.text)) << methodKey(c.method) << " to " << c.end.x << " "
                                                      << c.end.y;
    }
}

// A hyphen becomes a minus sign where a digit follows it directly, as in -16, (-4) and -0.12. It
// stays in set-up, before the space in dx - 2 and at the very end of a text, where there is no
// next character to look at. A minus sign already present is kept, and an empty text stays empty.
TEST(Decisions, TheWindowShowsMinusSignsOnlyWhereNumbersBegin) {
    const std::vector<std::pair<std::u32string_view, std::u32string_view>> cases = {
        {U"run error -16 < threshold 4 \u2192 up", U"run error \u221216 < threshold 4 \u2192 up"},
        {U"4.75 = 5.5 + 3\u00B7(-4) / 16", U"4.75 = 5.5 + 3\u00B7(\u22124) / 16"},
        {U"-8", U"\u22128"},
        {U"distance -0.12 cells, limit -1", U"distance \u22120.12 cells, limit \u22121"},
        {U"none yet: the set-up", U"none yet: the set-up"},
        {U"x \u2192 \u2212x", U"x \u2192 \u2212x"},
        {U"dx - 2", U"dx - 2"},
        {U"ends with -", U"ends with -"},
        {U"", U""}};
    // The decision texts themselves carry plain hyphens, which is why the tables above expect -20
    // or -16; the sign is put in by this separate pass.
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(printable(withMinusSigns(std::u32string(text))), printable(shown)) << printable(text);
}

}  // namespace
