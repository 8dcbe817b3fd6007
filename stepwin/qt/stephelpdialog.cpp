/*
 * Builds the help of the Step Through window as one HTML text and shows it in a text browser
 * inside a dialog. Seven section functions each return a fragment that opens with a heading
 * holding a named anchor, and the constructor joins them in reading order. Most of a section is
 * table rows made by one helper, which takes HTML rather than plain text, so captions shared with
 * the program are escaped before they reach it. Colour swatches are small pieces of markup made
 * from the shared colour constants. The text is put together once, at construction; after that
 * only the scroll position is changed from here, by anchor name.
 */
#include "stepwin/qt/stephelpdialog.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "analysis/analysisstyle.h"
#include "platform/qt/closebuttons.h"
#include "platform/qt/qtcolourfont.h"
#include "platform/qt/qtext.h"
#include "stepwin/stepanalysis.h"
#include "stepwin/stepcaptions.h"
#include "stepwin/stepmarks.h"

namespace {

// Turns a UTF-8 caption into text that can stand inside HTML. The length is passed explicitly
// because a string_view need not end in a null character, and the cast is there because its size
// is unsigned while Qt counts in the signed qsizetype. Escape a caption just once: a less-than
// sign becomes an entity, and a second pass would escape the entity's ampersand and show the
// entity's letters to the reader.
QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toHtmlEscaped();
}

// Neither argument is escaped, so that swatches and other markup can be passed in either column; a
// caller with plain text that may hold an ampersand or angle bracket escapes it first. Both values
// go into a single arg call, which fills the two places in one pass. With two chained calls, a
// "%2" occurring inside the first value would be taken for a place to fill. The result is only a
// table row, so the caller must have a table open around it.
QString row(const QString& what, const QString& meaning) {
    return QStringLiteral("<tr><td valign=\"top\"><b>%1</b></td><td>%2</td></tr>").arg(what, meaning);
}

// The keys are written out as plain text and not read from any action or shortcut, so a changed
// binding needs its row changed here by hand. The limit "an eighth" likewise repeats
// StepGridView::kMinZoom, 1.0 / 8. The literals between the groups of rows close one table and
// open the next; a new group has to keep that pairing. The first operand is a QString, which makes
// every + after it a QString concatenation.
QString keys() {
    return QStringLiteral("<h3><a name=\"keys\"></a>Keys and mouse</h3>"
                          "<p>Over the grid and the timeline (the edit boxes keep their own keys):</p><table>") +
           row("Right / Left", "next cell / previous cell") +
           row("Page Down / Page Up", "first cell of the next run / of this run (of the run before when there already)") +
           row("Home / End", "the empty grid / all cells") +
           row("Space", "play or pause, at the speed beside the timeline") +
           row("+ / -", "zoom in / out, about the current cell while it is in view") +
           QStringLiteral("</table><p>Everywhere in the window:</p><table>") +
           row("Ctrl++ / Ctrl+-", "zoom in / out, down to an eighth of the picture's size") +
           row("Ctrl+0", "fit the drawing: the largest zoom at which all its cells and both end points are in view") +
           row("Ctrl+F", "View \u25B8 Fill Cells") + row("Ctrl+B", "View \u25B8 Ideal Band") +
           row("Ctrl+M", "View \u25B8 Compare Methods") + row("Ctrl+W or Ctrl+F4", "close the window, by the desktop's custom") +
           row("F1", "this help") +
           QStringLiteral("</table><p>Mouse:</p><table>") +
           row("Ctrl+wheel", "zoom around the pointer; a current cell in view stays in view") +
           row("drag the background", "move the picture (or use the scroll bars)") +
           row("drag the start or end cell", "move that end point; the drawing follows at once, the panels when the drag rests or ends") +
           row("click or drag on the error chart", "make the cell under the pointer the current one") +
           row("click a row of the runs table", "jump to the first cell of that run") +
           row("right click the runs table's header", "choose the columns shown") +
           QStringLiteral("</table>");
}

// The tables go from what every method shows to what a single method shows, so a new row belongs
// under the narrowest heading that fits. The runs table has a heading but no anchor, and is
// reached by scrolling on from "panel". Numbers count from 0, hence cell 23 is the 24th. The limit
// 2·t·length is in the units of the distance terms: for dx 4, dy 3 the length is 5, so thickness 3
// gives 2·3·5 = 30, and dividing by 2·5 gives back 3 cells.
QString panel() {
    return QStringLiteral("<h3><a name=\"panel\"></a>The decisions panel</h3>"
                          "<p>What the walk held and chose when it painted the current cell "
                          "(the last one shown); a test is written with its values and its outcome, a "
                          "tie named with the rule that breaks it (for a line drawn mirrored or turned, with "
                          "the move it makes on the grid too). Cells, runs and steps count from 0, "
                          "their place said beside (\"23 (24th of 105)\"). A stored real is written in the fewest "
                          "digits that read back as it (1.9), figures in cells to two decimals. "
                          "Every method:</p><table>") +
           row("Cell", "the cell's number, its place in painting order") +
           row("Grid point", "the cell's column and row") +
           row("Colour", "the cell's colour, as the fill pattern gives it") +
           row("Next cell", "the cells the walk could take next: the one chosen and the one turned down, marked on the grid too") +
           row("Run chosen", "while the row of a run that paints no cell is chosen in the runs table: the distance that ended the run before its first cell, and which cell is shown instead") +
           row("Thinner than asked", "the thickness limit reached its cap, so the line is drawn thinner than its thickness") +
           QStringLiteral("</table><p>At position 0, before the first cell, the set-up:</p><table>") +
           row("Drawing", "how many cells and runs the walk paints") +
           row("dx, dy", "the line's extent along x and y, in the first octant") +
           row("Octant", "the reflection that takes the line into the first octant, and the side of its band") +
           row("Increments", "what a square and a diagonal step add to an error term") +
           row("Initial terms", "the error terms the walk starts with") +
           row("Line length", "\u221A(dx\u00B2 + dy\u00B2)") +
           row("Variation", "how the thickness changes from step to step") +
           QStringLiteral("</table><p>Thin Line:</p><table>") +
           row("Error term", "Bresenham's error: 2\u00B7dx times the ideal line's height above the cell's centre") +
           row("Threshold dx \u2212 2\u00B7dy", "what every error term is compared with") +
           row("Choice", "the step taken next and the test that chose it: diagonal when the error is greater than the threshold, horizontal otherwise") +
           QStringLiteral("</table><p>Thick (perp) and Thick (par):</p><table>") +
           row("Run", "the cell's run, of all runs") +
           row("Across, along", "the cell's index across the line and along it, from which the pattern takes its colour") +
           row("Thickness limit 2\u00B7t\u00B7length", "the thickness in the units of the distance terms: 2 \u00D7 thickness \u00D7 the line's length, and in cells") +
           row("Distance test", "the distance term held against the limit, and what the walk did") +
           row("Distance in cells", "the distance term as a distance in cells, beside the limit in cells") +
           row("Run error", "the run's own Bresenham error") +
           row("Run move", "the test that moved the run on from this cell, or why the run ends; the moves are named as in the first octant, where the walk is made, and for a line drawn mirrored or turned also as the grid shows them") +
           QStringLiteral("</table><p>Thick (perp), which steps along the spine and draws a run across it at every step:</p><table>") +
           row("Spine step", "the step of the spine whose run this is, and how the spine left it: square, diagonal, or double (a diagonal step with an extra run)") +
           row("Line error (spine)", "the spine's Bresenham error at this step") +
           row("Perpendicular error", "the error the run across starts with") +
           row("Thickness at step", "the thickness at this step: the thickness plus the step's share of the variation") +
           row("Spine test", "the spine's test after this step's run: square or diagonal step") +
           row("Double step test", "on a diagonal step, the test whether an extra run is drawn") +
           row("Next spine step", "the cells the spine could step to next, chosen and turned down") +
           row("Double step", "whether the step is a double step with an extra run, or whether this run is that extra run") +
           QStringLiteral("</table><p>Thick (par), which steps across the line and draws a run along it at every step:</p><table>") +
           row("Step across", "the step across the line whose run this is, and how the walk moved: vertical, or diagonal (with an extra run, or with one not taken when the limit ended the walk)") +
           row("Walk error", "the error of the walk across the line") +
           row("Start error", "the error the run along the line starts with") +
           row("Thickness", "the thickness of the walk") +
           row("Walk test", "the walk's test after this run: vertical or diagonal move") +
           row("Extra run test", "on a diagonal move, the test whether an extra run is drawn") +
           row("Extra run", "whether the diagonal move draws an extra run, or why it is not taken") +
           row("Next run start", "the cells the next run could start at, chosen and turned down") +
           row("Walk ends", "the distance term that went beyond the limit and ended the walk") +
           QStringLiteral("</table><h3>The runs table</h3><p>One row for every run of a thick walk (every "
                          "column of the thin line), with the terms it began with. Choosing a row shows the run's "
                          "first cell; a run of no cells shows the cell the next run begins with. A right click on "
                          "the header chooses the columns shown.</p><table>") +
           row("Cell, Grid point, Error, Threshold, Choice", "Thin Line: the column's cell, its error term, the threshold and the step chosen") +
           row("Run", "the run's number, from 0, as the panel counts runs") +
           row("Step", "the step of the walk that drew it; \"extra\" marks the extra run of a double step") +
           row("Start", "the grid point the run starts at") +
           row("Cells", "the numbers of its first and last cells, \"none\" for a run the limit left empty") +
           row("Line error, Perp. error", "Thick (perp): the spine's error and the error the run starts with") +
           row("Distance, Walk error, Start error", "Thick (par): the run start's distance term, the walk's error and the error the run starts with") +
           row("Thickness, Limit", "the thickness at the step and the thickness limit 2\u00B7t\u00B7length") +
           row("Spine step, Move", "how the walk left the step") +
           row("Ended by", "the distance term that went beyond the limit after this run") +
           QStringLiteral("</table>");
}

// The anchor here is "window", unlike the function's name, and callers must use the anchor.
// Positions count the cells shown while cells count from 0, so position 24 has cell 23 as its
// current one, and position 0 has none. The status bar row takes its caption from the shared
// constant, so a reworded caption is followed here, and escapes it on the spot because row does
// not.
QString aroundTheGrid() {
    return QStringLiteral("<h3><a name=\"window\"></a>Around the grid</h3><table>") +
           row("the note above the grid", "how the line is drawn: as it stands in the first octant, or reflected into it and mapped back, and on which side of the direction of drawing its band lies; then every text that was not a number, with what it was read as") +
           row("the timeline", "from position 0, the set-up before the first cell (\"set-up (0 of 105)\"), to the last cell; a position names its current cell as the panel does, \"cell 23 (24th of 105)\". The buttons go to the first position, the previous run, the previous cell, play or pause, the next cell, the next run and the last cell; the speed beside them is in cells a second") +
           row("the status bar", "the zoom (and, with Fill Cells, whether the numbers are left out), and for a line the walk draws thinner than asked, why: " + toQString(kThinnerThanAskedCaption).toHtmlEscaped() + ": the thickness limit it asked for, the cap 32767 and the thickness drawn") +
           QStringLiteral("</table>");
}

// The first place occurs twice in the text, for the tab and for its menu entry, and one argument
// fills both. The two captions are escaped before they are inserted and go in together in one
// call, so a percent sign in either is not taken for a place. Any percent sign followed by a digit
// that is added to the text would be read as a further place.
QString algorithm() {
    return QStringLiteral("<h3><a name=\"algorithm\"></a>The algorithm</h3><p>The %1 tab beside %2 (View \u25B8 %1) "
                          "shows the method's algorithm as short pseudo-code, its tests written in the words of the "
                          "decisions panel. The line that painted the current cell lies on a tint, in bold (the set-up "
                          "line at position 0, before the first cell); beside each line, in gray, the values of the "
                          "terms it reads at the current cell. The panel writes out each of its tests with these "
                          "values and the outcome.</p>")
        .arg(toQString(kAlgorithmCaption).toHtmlEscaped(), toQString(kDecisionsCaption).toHtmlEscaped());
}

// The swatches follow the colour constants, but the words beside them, such as "yellow inside
// black", "tinted gray" and "red line", are fixed: whoever changes a constant must change its
// words too. Where two swatches share a row they stand in the order the text names them, inner
// frame before outer and chosen before turned down. Rows with no single colour of their own carry
// a word in the first column instead.
QString colours() {
    return QStringLiteral("<h3><a name=\"colours\"></a>Colours on the grid</h3><table>") +
           row(colourSwatch(kCurrentFrameInner) + colourSwatch(kCurrentFrameOuter),
               "the current cell: framed in yellow inside black, just outside its square") +
           row(colourSwatch(kRunTintOnWhite), "the rest of the current run: tinted gray") +
           row(colourSwatch(kChosenColour) + colourSwatch(kTurnedDownColour),
               "the candidates of the decision: the cell chosen and the cell turned down, a ring on a cell already painted, a square on an empty one") +
           row("outline", "a cell's outline has the cell's colour (black for the thin line; the pattern's black, gray, silver or white for the thick lines); the number is its place in painting order") +
           row("black line", "joins consecutive cells of a run") +
           row(colourSwatch(clRed), "red line: joins the first cells of consecutive runs") +
           row("View \u25B8 Fill Cells", "fills every shown cell with its colour and writes its number inside it in black or white, whichever reads on it. Where the cells are too small for their numbers the numbers are left out, and the zoom in the status bar says so") +
           QStringLiteral("</table>");
}

// The arg call binds only to the literal directly before it, not to the whole sum, which is why
// the Compare Methods paragraph is a literal of its own. Legends joined with + are therefore not
// searched for places to fill. The two methods named come from kDefaultComparison, so the help
// follows a changed default; legends and method captions pass through text() because they are
// plain text going into HTML.
QString overlays() {
    return QStringLiteral("<h3><a name=\"overlays\"></a>Overlays</h3><p><b>View \u25B8 Ideal Band</b> holds the "
                          "whole drawing against its ideal band, the region the thickness stands for:</p><table>") +
           row(colourSwatch(kBandOutlineColour), text(kBandOutlineLegend) + ": its outline") +
           row(colourSwatch(kIdealLineColour), text(kIdealLineLegend) + ": from the start cell's centre to the end cell's") +
           row(colourSwatch(kCoveredColour), text(kCoveredLegend) + ": a ring inside the cell") +
           row(colourSwatch(kExtraColour), text(kExtraLegend) + ": a ring inside the cell") +
           row(colourSwatch(kMissingColour), text(kMissingLegend) + ": a square on the cell's centre") +
           QStringLiteral("</table><p>The figures above the grid count the cells painted (with the band's area), "
                          "ideal, missing, extra and painted more than once.</p>") +
           QStringLiteral("<p><b>View \u25B8 Compare Methods</b> walks the inputs by two methods, those chosen in "
                          "View \u25B8 Methods Compared (at first %1 and %2), and shows both walks' "
                          "figures:</p><table>")
               .arg(text(methodCaption(kDefaultComparison.first)),
                    text(methodCaption(kDefaultComparison.second))) +
           row(colourSwatch(kOnlyFirstColour), "the cells only the first method paints, a ring inside the cell") +
           row(colourSwatch(kOnlySecondColour), "the cells only the second method paints, a ring inside the cell") +
           QStringLiteral("</table><p><b>View \u25B8 Sweep Chart\u2026</b> charts the figures of lines of length 100 "
                          "at every angle of the first octant, for every method.</p>");
}

// Line colours and dash styles are given in words here, without swatches, so they must be kept in
// step with the chart by hand. The threshold dx − 2·dy marks where the ideal line passes half a
// cell at the next column. For the thin line with dx 10 and dy 4 it is 2: the error 0 at the first
// cell is not greater, so the step is horizontal; the next error, 8, is greater, so the step is
// diagonal.
QString chart() {
    return QStringLiteral("<h3><a name=\"chart\"></a>The error terms</h3><p>The chart below the grid shows the "
                          "walk's terms at every cell, from the first cell on the left to the last on the right. "
                          "Above: the error terms (the thin line's error; the spine's or walk's error, solid blue, "
                          "and the run error, dashed vermilion) against the threshold dx \u2212 2\u00B7dy, dotted. "
                          "Below, for the thick walks: the distance term, solid bluish green, against the thickness "
                          "limit, dash-dotted reddish purple. The black bar marks the current cell; a click or a drag moves the "
                          "timeline there. View \u25B8 Error Terms shows and hides it, View \u25B8 Decisions the panel and the table.</p>");
}

}  // namespace

// Stands outside the unnamed namespace, so it has external linkage, and the sections above can
// call it because it is declared before them. QColor::name() gives the colour as # and six hex
// digits, pure red as #ff0000, which drops any transparency. The result is markup: put through
// text() it would show its tags instead of a square.
QString colourSwatch(Colour c) {
    return QStringLiteral("<span style=\"color:%1\">\u25A0</span>").arg(toQColor(c).name());
}

// The layout, the browser and the buttons are created with the dialog as parent, so Qt deletes
// them with it and no destructor work is needed for them. browser_ is set here, before showSection
// can be called. The order of the sum is the order in which the sections are read; moving a
// section does not disturb its anchor. The final resize gives a starting size only, and the user
// can still change it.
StepHelpDialog::StepHelpDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Step Through Help"));
    auto* layout = new QVBoxLayout(this);
    browser_ = new QTextBrowser(this);
    browser_->setHtml(keys() + aroundTheGrid() + panel() + algorithm() + colours() + overlays() + chart());
    layout->addWidget(browser_);
    layout->addWidget(closeButtons(this));
    resize(640, 600);
}

// Takes the bare anchor name, without a leading #, spelled as in the headings: keys, window,
// panel, algorithm, colours, overlays or chart. Renaming an anchor in a section function therefore
// means changing the callers that pass it. It only scrolls the browser; showing or raising the
// dialog is left to the caller.
void StepHelpDialog::showSection(const QString& anchor) {
    browser_->scrollToAnchor(anchor);
}
