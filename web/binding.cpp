// The core as the page's scripts see it (embind): the page behind the form
// and the Step Through window behind the second view, their pictures as
// views of the bitmaps' memory, and the texts the windows show: the help
// text, the pattern names, the methods' captions, the decisions, the runs
// table and the listing.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "mainwin/helptext.h"
#include "raster/drawingmethod.h"
#include "raster/patterncolor.h"
#include "stepwin/decisions.h"
#include "stepwin/stepzooms.h"
#include "stepwin/walklisting.h"
#include "web/page.h"
#include "web/steppage.h"

using emscripten::val;

namespace {

// The core's own texts (captions, names, help) are ASCII.
std::u32string widen(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

std::unique_ptr<Page> createPage(int decimalSeparator) {
    return std::make_unique<Page>(static_cast<char32_t>(decimalSeparator));
}

val inputsObject(const StepTexts& inputs) {
    val object = val::object();
    object.set("start", inputs.start);
    object.set("end", inputs.end);
    object.set("thickness", inputs.thickness);
    object.set("variation", inputs.variation);
    object.set("pattern", inputs.patternIndex);
    object.set("startPointsOnly", inputs.startPointsOnly);
    return object;
}

val shownInputs(const Page& page) { return inputsObject(page.shownInputs()); }

// The texts of a plain object as inputsObject makes them, with a method.
StepTexts stepTexts(val inputs, DrawingMethod method) {
    return {inputs["start"].as<std::u32string>(),     inputs["end"].as<std::u32string>(),
            inputs["thickness"].as<std::u32string>(), inputs["variation"].as<std::u32string>(),
            inputs["pattern"].as<int>(),              inputs["startPointsOnly"].as<bool>(),
            method};
}

template <typename Items, typename Convert>
val arrayOf(const Items& items, Convert convert) {
    val list = val::array();
    for (const auto& item : items) list.call<void>("push", convert(item));
    return list;
}

val textArray(const std::vector<std::u32string>& texts) {
    return arrayOf(texts, [](const std::u32string& text) { return val(text); });
}

// Clicks the button of the method named key ("thin", "perp", "par") with
// the inputs of a plain object as inputsObject makes them.
val click(Page& page, const std::string& key, val inputs) {
    const std::optional<DrawingMethod> method = methodFromKey(key);
    if (!method) return val::null();
    const PageClick clicked = page.click(stepTexts(inputs, *method));
    val result = val::object();
    result.set("drawn", clicked.drawn);
    result.set("message", clicked.message);
    result.set("notes", textArray(clicked.notes));
    return result;
}

// A bitmap's pixels as bytes R, G, B, 0xFF from the top-left pixel on: a
// view of the module's memory, valid until the module next runs.
val pixelsObject(const Bitmap& bitmap) {
    val object = val::object();
    object.set("width", bitmap.width());
    object.set("height", bitmap.height());
    object.set("pixels", val(emscripten::typed_memory_view(
                             static_cast<std::size_t>(bitmap.bytesPerLine()) * bitmap.height(),
                             reinterpret_cast<const unsigned char*>(bitmap.data()))));
    return object;
}

val picture(Page& page) { return pixelsObject(page.picture()); }

val pointObject(int x, int y) {
    val object = val::object();
    object.set("x", x);
    object.set("y", y);
    return object;
}

std::unique_ptr<StepPage> createStepPage(int decimalSeparator) {
    return std::make_unique<StepPage>(static_cast<char32_t>(decimalSeparator));
}

// Traces the inputs of a plain object, with the method named by its
// "method"; null for a method of no such name.
val setStepInputs(StepPage& step, val inputs) {
    const std::optional<DrawingMethod> method = methodFromKey(inputs["method"].as<std::string>());
    if (!method) return val::null();
    return textArray(step.setInputs(stepTexts(inputs, *method)));
}

// What the view shows beside the grid for the traced line: the note on its
// reflection, the note of a capped thickness, its end points, the cell
// count, the first cell of every run that has one, and the picture's bounds.
val stepLine(const StepPage& step) {
    const TracedLine& traced = step.traced();
    val object = val::object();
    object.set("reflection", reflectionNote(traced));
    object.set("cap", thicknessCapNote(traced, step.separator()));
    object.set("start", pointObject(traced.line.start.x, traced.line.start.y));
    object.set("end", pointObject(traced.line.end.x, traced.line.end.y));
    object.set("cellCount", static_cast<int>(traced.trace.cells.size()));
    val runStarts = val::array();
    for (const TraceRun& run : traced.trace.runs)
        if (run.cellCount > 0) runStarts.call<void>("push", run.firstCell);
    object.set("runStarts", runStarts);
    const PixelRect bounds = step.picture().bounds();
    val box = val::object();
    box.set("left", bounds.left);
    box.set("top", bounds.top);
    box.set("right", bounds.right);
    box.set("bottom", bounds.bottom);
    object.set("bounds", box);
    return object;
}

// The picture pixels of the centres of the traced cells and both end
// points, lowest and highest: what Fit Drawing fits.
val stepExtent(const StepPage& step) {
    const TracedLine& traced = step.traced();
    const StepPicture& picture = step.picture();
    ImagePoint low = picture.centre(traced.line.start);
    ImagePoint high = low;
    const auto include = [&](GridPoint p) {
        const ImagePoint c = picture.centre(p);
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    };
    include(traced.line.end);
    for (const TraceCell& cell : traced.trace.cells) include(cell.point);
    val object = val::object();
    object.set("low", pointObject(low.x, low.y));
    object.set("high", pointObject(high.x, high.y));
    return object;
}

// The picture pixel of the centre of the cell painted index-th.
val cellCentre(const StepPage& step, int index) {
    const ImagePoint c = step.picture().centre(step.traced().trace.cells.at(static_cast<std::size_t>(index)).point);
    return pointObject(c.x, c.y);
}

val stepCentre(const StepPage& step, int x, int y) {
    const ImagePoint c = step.picture().centre({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
    return pointObject(c.x, c.y);
}

val stepGridPointAt(const StepPage& step, int x, int y) {
    const GridPoint p = step.picture().gridPointAt({x, y});
    return pointObject(p.x, p.y);
}

// The region sampled every `step` picture pixels (1: every pixel).
val stepRender(StepPage& step, int left, int top, int right, int bottom, int shown, int sampleStep) {
    return pixelsObject(step.render({left, top, right, bottom}, shown, std::max(sampleStep, 1)));
}

// The decisions panel at timeline position shown (0: the set-up), its
// values, the runs table's cells and the listing's values with minus signs
// as the window shows them.
val stepDecisions(const StepPage& step, int shown) {
    return arrayOf(cellDecisions(step.traced(), shown - 1, step.separator()), [](const Decision& d) {
        val line = val::object();
        line.set("name", d.name);
        line.set("value", withMinusSigns(d.value));
        return line;
    });
}

val stepListing(const StepPage& step, int shown) {
    return arrayOf(walkListing(step.traced(), shown - 1, step.separator()), [](const ListingRow& row) {
        val line = val::object();
        line.set("code", row.code);
        line.set("values", withMinusSigns(row.values));
        line.set("current", row.current);
        return line;
    });
}

val runColumns(const StepPage& step) { return textArray(decisionColumns(step.traced().method)); }
int runRowCount(const StepPage& step) { return decisionRowCount(step.traced()); }
val runRow(const StepPage& step, int row) {
    return arrayOf(decisionRow(step.traced(), row, step.separator()),
                   [](const std::u32string& text) { return val(withMinusSigns(text)); });
}
int runRowCell(const StepPage& step, int row) { return decisionRowCell(step.traced(), row); }
int runRowOf(const StepPage& step, int cell) { return decisionRowOf(step.traced(), cell); }

std::u32string timelineText(const StepPage& step, int position) {
    return positionText(position, static_cast<int>(step.traced().trace.cells.size()));
}

val zooms() {
    return arrayOf(kStepZooms, [](double zoom) { return val(zoom); });
}

val methods() {
    return arrayOf(kDrawingMethods, [](DrawingMethod method) {
        val entry = val::object();
        entry.set("key", std::string(methodKey(method)));
        entry.set("caption", widen(methodCaption(method)));
        return entry;
    });
}

val patternNames() {
    return arrayOf(kPatternNames, [](std::string_view name) { return val(widen(name)); });
}

std::u32string helpText() { return widen(kHelpText); }

}  // namespace

EMSCRIPTEN_BINDINGS(thickline) {
    emscripten::class_<Page>("Page")
        .constructor(&createPage)
        .function("shownInputs", &shownInputs)
        .function("click", &click)
        .function("picture", &picture);
    emscripten::class_<StepPage>("StepPage")
        .constructor(&createStepPage)
        .function("setInputs", &setStepInputs)
        .function("line", &stepLine)
        .function("extent", &stepExtent)
        .function("cellCentre", &cellCentre)
        .function("centre", &stepCentre)
        .function("gridPointAt", &stepGridPointAt)
        .function("render", &stepRender)
        .function("decisions", &stepDecisions)
        .function("listing", &stepListing)
        .function("runColumns", &runColumns)
        .function("runRowCount", &runRowCount)
        .function("runRow", &runRow)
        .function("runRowCell", &runRowCell)
        .function("runRowOf", &runRowOf)
        .function("positionText", &timelineText);
    emscripten::function("zooms", &zooms);
    emscripten::function("methods", &methods);
    emscripten::function("patternNames", &patternNames);
    emscripten::function("helpText", &helpText);
}
