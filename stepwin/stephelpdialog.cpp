/*
 * Builds the help of the Step Through window as one HTML string and shows it in a text browser.
 * Five functions each return a section opening with a named anchor; the constructor joins them in
 * reading order and sets the text once. showSection then scrolls to an anchor, so its argument has
 * to be keys, panel, colours, overlays or chart. Swatches take their colours from shared
 * constants, and the ideal band's rows take their legend texts from there too. Key names and panel
 * labels are literals, so they follow no change made elsewhere.
 */
#include "stepwin/stephelpdialog.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "analysis/analysisstyle.h"
#include "platform/qt/qtcolourfont.h"
#include "stepwin/stepanalysis.h"
#include "stepwin/stepmarks.h"

namespace {

// Makes a UTF-8 legend fit to stand between tags: a less-than sign in it shows as itself instead
// of opening a tag. It is for plain text only, as a swatch passed through it would show its
// markup.
QString text(std::string_view s) {
    // The size is passed because a string_view need not end in a zero, and cast because Qt counts
    // in a signed type.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toHtmlEscaped();
}

// Neither cell is escaped, so that callers can pass swatches. Text that may hold an ampersand or a
// less-than sign has to go through text() first.
QString row(const QString& what, const QString& meaning) {
    // The two-argument arg fills both places in one pass. With two chained calls, a place marker
    // inside the first text would be filled by the second.
    return QStringLiteral("<tr><td valign=\"top\"><b>%1</b></td><td>%2</td></tr>").arg(what, meaning);
}

// The tables are split by where an input works. Plain keys such as Space belong in the first,
// because an edit box keeps them for itself; the Ctrl keys and F1 belong in the second.
QString keys() {
    // Each literal between the rows closes one table and opens the next, so the tags balance only
    // over the whole expression, and a row moved past such a literal changes its group.
    return QStringLiteral("<h3><a name=\"keys\"></a>Keys and mouse</h3>"
                          "<p>Over the grid and the timeline (the edit boxes keep their own keys):</p><table>") +
           row("Right / Left", "next cell / previous cell") +
           row("Page Down / Page Up", "first cell of the next run / of this run (of the run before when there already)") +
           row("Home / End", "the empty grid / all cells") +
           row("Space", "play or pause, at the speed beside the timeline") +
           row("+ / -", "zoom in / out") +
           QStringLiteral("</table><p>Everywhere in the window:</p><table>") +
           row("Ctrl++ / Ctrl+-", "zoom in / out, down to an eighth of the picture's size") +
           row("Ctrl+0", "fit the drawing: the largest zoom at which all its cells and both end points are in view") +
           row("Ctrl+F", "View \u25B8 Fill Cells") + row("Ctrl+B", "View \u25B8 Ideal Band") +
           row("Ctrl+M", "View \u25B8 Compare Methods") + row("Ctrl+W or Ctrl+F4", "close the window, by the desktop's custom") +
           row("F1", "this help") +
           QStringLiteral("</table><p>Mouse:</p><table>") +
           row("Ctrl+wheel", "zoom around the pointer") +
           row("drag the background", "move the picture (or use the scroll bars)") +
           row("drag the start or end cell", "move that end point; the drawing follows at once") +
           row("click or drag on the error chart", "make the cell under the pointer the current one") +
           row("click a row of the runs table", "jump to the first cell of that run") +
           row("right click the runs table's header", "choose the columns shown") +
           QStringLiteral("</table>");
}

// The threshold follows from the error's definition: the next column's line lies dy/dx higher, and
// the step is diagonal when that passes half a cell. With dx 4 and dy 1 the threshold is 2. The
// error goes 0, 2, 4 over the first three columns, so the first two steps are horizontal, the
// second by the tie rule, and the third is diagonal.
QString panel() {
    // The thickness limit is scaled by twice the length so that it can be held against the
    // distance terms directly. With dx 4 and dy 3 the length is 5, and a thickness of 2 gives a
    // limit of 20. A perpendicular run still paints a cell whose term is exactly 20.
    return QStringLiteral("<h3><a name=\"panel\"></a>The decisions panel</h3>"
                          "<p>What the walk held and chose when it painted the current cell "
                          "(the last one shown). Every method:</p><table>") +
           row("Cell", "the cell's number, its place in painting order from 0") +
           row("Grid point", "the cell's column and row") +
           row("Colour", "the cell's colour, as the fill pattern gives it") +
           QStringLiteral("</table><p>Thin Line:</p><table>") +
           row("Column", "the cell's column counted from the start, of dx") +
           row("Error term", "Bresenham's error: 2\u00B7dx times the ideal line's height above the cell's centre") +
           row("Threshold dx \u2212 2\u00B7dy", "what the error is compared with before each step") +
           row("Choice", "the step taken next: diagonal when the error is greater than the threshold, horizontal otherwise (a tie goes horizontal)") +
           QStringLiteral("</table><p>Thick (perp) and Thick (par):</p><table>") +
           row("Run", "the cell's run, counted from 1, of all runs") +
           row("Across, along", "the cell's index across the line and along it, from which the pattern takes its colour") +
           QStringLiteral("</table><p>Thick (perp), which steps along the spine and draws a run across it at every step:</p><table>") +
           row("Spine step", "the step of the spine whose run this is, and how the spine left it: square, diagonal, or double (a diagonal step that draws an extra run)") +
           row("Line error (spine)", "the spine's Bresenham error at this step") +
           row("Perpendicular error", "the error the run across starts with") +
           row("Thickness at step", "the thickness at this step: the thickness plus the step's share of the variation") +
           row("Thickness limit 2\u00B7t\u00B7length", "the thickness in the units of the distance terms: 2 \u00D7 thickness \u00D7 the line's length") +
           row("Distance term", "the cell's distance from the spine in the same units, against the limit: the run paints while it is not above the limit") +
           row("Run error", "the run's own Bresenham error and the threshold dx \u2212 2\u00B7dy it is compared with") +
           row("Next move", "where the run goes from this cell, or why it ends") +
           row("Double step", "whether the spine's step is a double step with an extra run, or whether this run is that extra run") +
           QStringLiteral("</table><p>Thick (par), which steps across the line and draws a run along it at every step:</p><table>") +
           row("Step across", "the step across the line whose run this is, and how the walk moved: vertical, or diagonal (with an extra run)") +
           row("Distance term", "the run start's distance from the line in the units of the limit; the walk goes on while it is below the limit") +
           row("Walk error", "the error of the walk across the line") +
           row("Start error", "the error the run along the line starts with") +
           row("Thickness", "the thickness of the walk") +
           row("Thickness limit 2\u00B7t\u00B7length", "as above") +
           row("Run error", "the run's Bresenham error and the threshold it is compared with") +
           row("Next move", "where the run goes from this cell, or why it ends (its dx + 1 cells are drawn)") +
           row("Extra run", "whether the diagonal move draws an extra run, or whether this run is one") +
           row("Walk ends", "the distance term that went beyond the limit and ended the walk") +
           QStringLiteral("</table><h3>The runs table</h3><p>One row for every run of a thick walk (every "
                          "column of the thin line), with the terms it began with. Choosing a row shows the run's "
                          "first cell; a run of no cells shows the cell the next run begins with. A right click on "
                          "the header chooses the columns shown.</p><table>") +
           row("Cell, Grid point, Error, Threshold, Choice", "Thin Line: the column's cell, its error term, the threshold and the step chosen") +
           row("Run", "the run's number, from 1") +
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

// The tint's swatch uses the opaque kRunTintOnWhite, since a swatch has no transparency to show
// the real tint with: black at 40 of 255 over white leaves 215 in each channel, a light gray.
QString colours() {
    // Rows whose colour depends on the pattern name the mark in words, as no single swatch would
    // be right for them.
    return QStringLiteral("<h3><a name=\"colours\"></a>Colours on the grid</h3><table>") +
           row(colourSwatch(kCurrentFrameInner) + colourSwatch(kCurrentFrameOuter),
               "the current cell: framed in yellow inside black, just outside its square") +
           row(colourSwatch(kRunTintOnWhite), "the rest of the current run: tinted gray") +
           row("outline", "a cell's outline has the cell's colour (black for the thin line; the pattern's black, gray, silver or white for the thick lines); the number is its place in painting order") +
           row("black line", "joins consecutive cells of a run") +
           row(colourSwatch(clRed), "red line: joins the first cells of consecutive runs") +
           row("View \u25B8 Fill Cells", "fills every shown cell with its colour and writes its number inside it in black or white, whichever reads on it. Where the cells are too small for their numbers the numbers are left out, and the zoom in the status bar says so") +
           QStringLiteral("</table>");
}

// In the band's rows only the legend goes through text(); the swatch stays outside it so that its
// tags keep working. The legend constants are the ones stepOverlay puts in the window's legend,
// which keeps both wordings the same.
QString overlays() {
    return QStringLiteral("<h3><a name=\"overlays\"></a>Overlays</h3><p><b>View \u25B8 Ideal Band</b> holds the "
                          "whole drawing against its ideal band, the region the thickness stands for:</p><table>") +
           row(colourSwatch(kBandOutlineColour), text(kBandOutlineLegend) + ": its outline") +
           row(colourSwatch(kIdealLineColour), text(kIdealLineLegend) + ": from the start cell's centre to the end cell's") +
           row(colourSwatch(kCoveredColour), text(kCoveredLegend) + ": a ring inside the cell") +
           row(colourSwatch(kExtraColour), text(kExtraLegend) + ": a ring inside the cell") +
           row(colourSwatch(kMissingColour), text(kMissingLegend) + ": a square on the cell's centre") +
           QStringLiteral("</table><p>The figures above the grid count the cells painted (with the band's area), "
                          "ideal, missing, extra and painted more than once.</p>"
                          "<p><b>View \u25B8 Compare Methods</b> walks the inputs by perpendiculars and by parallels "
                          "and shows both walks' figures:</p><table>") +
           row(colourSwatch(kOnlyPerpendicularColour), text(kOnlyPerpendicularLegend)) +
           row(colourSwatch(kOnlyParallelColour), text(kOnlyParallelLegend)) +
           QStringLiteral("</table><p><b>View \u25B8 Sweep Chart\u2026</b> charts the figures of lines of length 100 "
                          "at every angle of the first octant, for every method.</p>");
}

// The curves are described by colour and dash in words, without swatches, so a change to the
// chart's styles needs this text edited by hand.
QString chart() {
    // For the thin line the upper chart can be read as the choice itself: where the error stands
    // above the dotted threshold the next step is diagonal, and where it is on or below it,
    // horizontal.
    return QStringLiteral("<h3><a name=\"chart\"></a>The error terms</h3><p>The chart below the grid shows the "
                          "walk's terms at every cell, from the first cell on the left to the last on the right. "
                          "Above: the error terms (the thin line's error; the spine's or walk's error, solid blue, "
                          "and the run error, dashed vermilion) against the threshold dx \u2212 2\u00B7dy, dotted. "
                          "Below, for the thick walks: the distance term, solid bluish green, against the thickness "
                          "limit, dash-dotted reddish purple. The black bar marks the current cell; a click or a drag moves the "
                          "timeline there. View \u25B8 Error Terms shows and hides it, View \u25B8 Decisions the panel and the table.</p>");
}

}  // namespace

// The swatch is a coloured square character rather than an image, so it needs no resource and can
// be joined to other text in a row. The sections above call it before this definition, so it
// relies on its declaration in the header.
QString colourSwatch(Colour c) {
    // The conversion to QColor matters: a Colour keeps red in its lowest byte, as the yellow
    // 0x42E4F0 shows, while HTML wants red first, which is how name() writes it.
    return QStringLiteral("<span style=\"color:%1\">\u25A0</span>").arg(toQColor(c).name());
}

// Sets up everything the dialog will show, so that showSection can be called as soon as it is
// constructed. Only the title goes through tr(); the help itself is fixed English text.
StepHelpDialog::StepHelpDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Step Through Help"));
    auto* layout = new QVBoxLayout(this);
    // Kept in a member because showSection scrolls it later. The dialog is its parent and deletes
    // it.
    browser_ = new QTextBrowser(this);
    // The order here is only the order of reading, as sections are found by anchor. A section
    // added here needs an anchor of its own before showSection can reach it.
    browser_->setHtml(keys() + panel() + colours() + overlays() + chart());
    layout->addWidget(browser_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A Close button has the reject role and so raises rejected, not accepted. Without this
    // connection pressing it would leave the dialog open.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Only the opening size: the user can change it, and text that does not fit scrolls in the
    // browser.
    resize(640, 600);
}

// A name that no section carries leaves the view where it was, without any report.
void StepHelpDialog::showSection(const QString& anchor) {
    browser_->scrollToAnchor(anchor);
}
