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

#include "analysis/analysisstyle.h"
#include "analysis/sweepstyle.h"
#include "mainwin/helptext.h"
#include "raster/drawingmethod.h"
#include "platform/colourtext.h"
#include "platform/textconv.h"
#include "raster/patterncolor.h"
#include "stepwin/decisions.h"
#include "stepwin/errorplot.h"
#include "stepwin/fillnumbers.h"
#include "stepwin/stepanalysis.h"
#include "stepwin/stepcaptions.h"
#include "stepwin/stepinputs.h"
#include "stepwin/stepnotes.h"
#include "stepwin/stepoverlay.h"
#include "stepwin/stepzooms.h"
#include "stepwin/walklisting.h"
#include "web/inputsobject.h"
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
// "method", and gives the note above the grid: its reflection's and every
// text that fell back; null for a method of no such name.
val setStepInputs(StepPage& step, val inputs) {
    const std::optional<DrawingMethod> method = methodFromKey(inputs["method"].as<std::string>());
    if (!method) return val::null();
    const std::vector<std::u32string> fallbacks = step.setInputs(stepTexts(inputs, *method));
    return val(stepNote(step.traced(), fallbacks));
}

// What the view shows beside the grid for the traced line: the status
// line's note of a capped thickness, its end points, the cell count, the
// first cell of every run that has one, and the picture's bounds.
val stepLine(const StepPage& step) {
    const TracedLine& traced = step.traced();
    val object = val::object();
    object.set("cap", thinnerThanAskedText(traced, step.separator()));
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

val stepMarks(const StepPage& step) { return pixelsObject(step.marks()); }

// The decisions panel at timeline position shown (0: the set-up) with the
// runs table's row chosen (-1: none), its values, the runs table's cells
// and the listing's values with minus signs as the window shows them.
val stepDecisions(const StepPage& step, int shown, int chosenRow) {
    return arrayOf(panelDecisions(step.traced(), shown - 1, chosenRow, step.separator()), [](const Decision& d) {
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

// Fill Cells and the overlay's options, the methods compared given by
// their keys (the default pair for keys of no method).
void setStepView(StepPage& step, bool filled, bool idealBand, bool compare, const std::string& first,
                 const std::string& second) {
    StepViewOptions options;
    options.idealBand = idealBand;
    options.compare = compare;
    const std::optional<DrawingMethod> a = methodFromKey(first);
    const std::optional<DrawingMethod> b = methodFromKey(second);
    if (a && b) options.compared = {*a, *b};
    step.setView(filled, options);
}

// The overlay's figures, a line each, and its legend, a colour ("#RRGGBB")
// and a caption an entry.
val stepOverlayTexts(const StepPage& step) {
    const StepOverlay& overlay = step.overlay();
    val object = val::object();
    object.set("figures", textArray(overlay.figures));
    object.set("legend", arrayOf(overlay.legend, [](const LegendEntry& entry) {
        val item = val::object();
        item.set("colour", colourHex(entry.colour));
        item.set("caption", widen(entry.caption));
        return item;
    }));
    return object;
}

// The band's outline and the ideal line of the overlay in picture pixels
// (the middle of a centre's pixel for a grid point), with their colours;
// an empty outline and a null line when they are not shown.
val stepOverlayShapes(const StepPage& step) {
    const GridOverlay& overlay = step.overlay().grid;
    const ImagePoint origin = step.picture().centre({0, 0});
    const auto at = [origin](BandCorner c) {
        val point = val::object();
        point.set("x", origin.x + 0.5 + c.x * StepPicture::kPitch);
        point.set("y", origin.y + 0.5 - c.y * StepPicture::kPitch);
        return point;
    };
    val object = val::object();
    object.set("outline", arrayOf(overlay.outline, at));
    object.set("outlineColour", colourHex(kBandOutlineColour));
    object.set("idealLine", val::null());
    if (overlay.idealLine) {
        val line = val::array();
        line.call<void>("push", at(overlay.idealLine->from));
        line.call<void>("push", at(overlay.idealLine->to));
        object.set("idealLine", line);
    }
    object.set("idealLineColour", colourHex(kIdealLineColour));
    object.set("penWidth", kOverlayPenWidth);
    return object;
}

// The numbers Fill Cells writes at a zoom, measured by measure(size, text)
// ([width, height] in device pixels): their pixel size (0 when they are
// left out) and, for the first `shown` cells whose squares reach the
// region, the centre's picture pixel, the number and its colour.
val stepFillNumbers(const StepPage& step, int left, int top, int right, int bottom, int shown, double zoom,
                    val measure) {
    const auto& cells = step.traced().trace.cells;
    const int count = std::clamp(shown, 0, static_cast<int>(cells.size()));
    std::size_t digits = 1;
    for (int i = 0; i < count; ++i)
        digits = std::max(digits, integerToText(cells[static_cast<std::size_t>(i)].number).size());
    const int size = fillNumberSize(static_cast<int>(digits), zoom, [&measure](int pixels, std::u32string_view text) {
        const val box = measure(pixels, std::u32string(text));
        return TextBox{box[0].as<double>(), box[1].as<double>()};
    });
    val object = val::object();
    object.set("size", size);
    object.set("face", widen(kFillNumberFace));
    val numbers = val::array();
    for (int i = 0; size > 0 && i < count; ++i) {
        const TraceCell& cell = cells[static_cast<std::size_t>(i)];
        const ImagePoint c = step.picture().centre(cell.point);
        if (c.x + kHalfSquare < left || c.x - kHalfSquare >= right || c.y + kHalfSquare < top ||
            c.y - kHalfSquare >= bottom)
            continue;
        val number = pointObject(c.x, c.y);
        number.set("text", integerToText(cell.number));
        number.set("colour", colourHex(fillNumberColour(cell.colour)));
        numbers.call<void>("push", number);
    }
    object.set("numbers", numbers);
    return object;
}

val styleObject(const PlotStyle& style) {
    val object = val::object();
    object.set("colour", colourHex(style.colour));
    switch (style.dash) {
        case PlotDash::solid: object.set("dash", std::string("solid")); break;
        case PlotDash::dashed: object.set("dash", std::string("dashed")); break;
        case PlotDash::dotted: object.set("dash", std::string("dotted")); break;
        case PlotDash::dashDotted: object.set("dash", std::string("dashDotted")); break;
    }
    return object;
}

// A band of the error terms' chart: its range with the texts of its ends
// and of a marked value, and its series, each with the cells that draw its
// curve over `columns` columns as a Float64Array [cell, value, cell,
// value, ...].
val plotBand(const std::vector<std::pair<const ErrorPlot::Series*, PlotStyle>>& series, double extra,
             std::size_t columns) {
    std::vector<const ErrorPlot::Series*> all;
    for (const auto& entry : series) all.push_back(entry.first);
    const PlotRange range = plotRange(all, extra);
    val band = val::object();
    band.set("lowest", range.lowest);
    band.set("highest", range.highest);
    band.set("lowestText", plotNumberText(range.lowest));
    band.set("highestText", plotNumberText(range.highest));
    band.set("series", arrayOf(series, [columns](const auto& entry) {
        val curve = styleObject(entry.second);
        curve.set("name", entry.first->name);
        std::vector<double> points;
        for (const std::size_t i : plottedCells(entry.first->values, columns)) {
            points.push_back(static_cast<double>(i));
            points.push_back(entry.first->values[i]);
        }
        // A copy of the values, made at once: a push a point took a tenth
        // of the time of a drag on a long drawing.
        curve.set("points", val::global("Float64Array")
                                .new_(emscripten::typed_memory_view(points.size(), points.data())));
        return curve;
    }));
    return band;
}

// The error terms' chart of the traced line drawn `columns` columns wide:
// the cell count, the bands (the error terms against the threshold; for
// the thick walks the distance term against the limit) and the legend.
val stepErrorPlot(const StepPage& step, int columns) {
    const ErrorPlot plot = errorPlot(step.traced());
    const auto width = static_cast<std::size_t>(std::max(1, columns));
    std::vector<std::pair<const ErrorPlot::Series*, PlotStyle>> errors;
    val legend = val::array();
    const auto entry = [&legend](std::u32string_view name, const PlotStyle& style) {
        val item = styleObject(style);
        item.set("name", std::u32string(name));
        legend.call<void>("push", item);
    };
    for (std::size_t i = 0; i < plot.errors.size() && i < std::size(kErrorStyles); ++i) {
        errors.emplace_back(&plot.errors[i], kErrorStyles[i]);
        entry(plot.errors[i].name, kErrorStyles[i]);
    }
    entry(kThresholdLegend, kThresholdStyle);
    val object = val::object();
    object.set("cellCount", static_cast<int>(plot.cellCount()));
    val bands = val::array();
    val first = plotBand(errors, plot.threshold, width);
    first.set("mark", plot.threshold);
    first.set("markText", plotNumberText(plot.threshold));
    first.set("markStyle", styleObject(kThresholdStyle));
    bands.call<void>("push", first);
    if (!plot.distance.values.empty()) {
        entry(plot.distance.name, kDistanceStyle);
        entry(kLimitLegend, kLimitStyle);
        // The limit under the distance, as the window draws them.
        bands.call<void>("push", plotBand({{&plot.limit, kLimitStyle}, {&plot.distance, kDistanceStyle}}, 0.0, width));
    }
    object.set("bands", bands);
    object.set("legend", legend);
    return object;
}

std::string markerName(ChartMarker marker) {
    switch (marker) {
        case ChartMarker::circle: return "circle";
        case ChartMarker::square: return "square";
        case ChartMarker::triangle: return "triangle";
    }
    return {};
}

// The sweep charts of the inputs' thickness and variation, read as the
// thick walks read them, on lines of length 100 for every method: for each
// chart its titles, the range of its cells and its series, each with its
// name, colour, dash, marker and points [angle, value, angle, value, ...];
// or the refusal of a band that cannot be listed. progress(done, total) is
// told how many of the sweep's drawings are done, as the core's sweep tells
// it; a false answer stops the sweep, which then gives null.
val sweepCharts(val inputs, int decimalSeparator, val progress) {
    StepTexts texts = stepTexts(inputs, DrawingMethod::ThickPerpendicular);
    const ThickLine line = readStepTexts(texts, static_cast<char32_t>(decimalSeparator)).line;
    SweepInputs sweepInputs;
    sweepInputs.thickness = line.thickness;
    sweepInputs.thickvar = line.thickvar;
    const auto swept = sweepAngles(sweepInputs, [&progress](std::size_t done, std::size_t total) {
        return progress(static_cast<double>(done), static_cast<double>(total)).as<bool>();
    });
    if (std::holds_alternative<SweepStopped>(swept)) return val::null();
    val object = val::object();
    if (const auto* refusal = std::get_if<IdealBand::Refusal>(&swept)) {
        object.set("refusal", refusalText(*refusal));
        return object;
    }
    const Sweep& sweep = std::get<Sweep>(swept);
    object.set("angleTitle", std::u32string(kSweepAngleAxisTitle));
    object.set("cellsTitle", std::u32string(kSweepCellsAxisTitle));
    val angleTicks = val::array();
    for (const double tick : axisTicks(0, 45, 9)) {
        val item = val::object();
        item.set("value", tick);
        item.set("text", plotNumberText(tick));
        angleTicks.call<void>("push", item);
    }
    object.set("angleTicks", angleTicks);
    object.set("charts", arrayOf(kSweepChartKinds, [&sweep](SweepChartKind kind) {
        val chart = val::object();
        chart.set("title", sweepChartTitle(kind));
        chart.set("subtitle", sweepInputsText(sweep.inputs));
        const SweepValueRange range = sweepValueRange(sweep, kind);
        const std::vector<double> ticks = axisTicks(range.lowest, range.highest, 6);
        chart.set("lowest", ticks.front());
        chart.set("highest", ticks.back());
        chart.set("ticks", arrayOf(ticks, [](double tick) {
            val item = val::object();
            item.set("value", tick);
            item.set("text", plotNumberText(tick));
            return item;
        }));
        val series = val::array();
        for (const SweepSeries& method : sweep.series)
            for (const SweepFigure& figure : sweepFigures(kind)) {
                val curve = val::object();
                curve.set("name", sweepSeriesName(method.method, figure));
                curve.set("colour", colourHex(methodDescription(method.method).chartColour));
                curve.set("dash", std::string(figure.solid ? "solid" : "dashed"));
                curve.set("marker", markerName(methodDescription(method.method).chartMarker));
                curve.set("filled", figure.solid);
                val points = val::array();
                for (std::size_t i = 0; i < sweep.directions.size(); ++i) {
                    points.call<void>("push", sweep.directions[i].angle);
                    points.call<void>("push", static_cast<double>(method.figures[i].*figure.value));
                }
                curve.set("points", points);
                series.call<void>("push", curve);
            }
        chart.set("series", series);
        return chart;
    }));
    return object;
}

// The Step Through window's captions by their names.
val stepCaptions() {
    val object = val::object();
    for (const auto& [name, caption] : kStepCaptions) object.set(std::string(name), std::u32string(caption));
    return object;
}

std::u32string stepZoomText(double zoom, bool fillNumbersLeftOut) { return zoomText(zoom, fillNumbersLeftOut); }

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

// The pairs Compare Methods can compare, each with its methods' keys, its
// caption and whether it is the pair compared until another is chosen.
val comparedPairs() {
    return arrayOf(methodPairs(), [](const ComparedMethods& pair) {
        val entry = val::object();
        entry.set("first", std::string(methodKey(pair.first)));
        entry.set("second", std::string(methodKey(pair.second)));
        entry.set("caption", widen(comparedCaption(pair)));
        entry.set("isDefault", pair == kDefaultComparison);
        return entry;
    });
}

// The key of the method Step Through opens with while no drawing button
// was pressed.
std::string firstStepMethod() { return std::string(methodKey(kFirstStepMethod)); }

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
        .function("marks", &stepMarks)
        .function("decisions", &stepDecisions)
        .function("listing", &stepListing)
        .function("runColumns", &runColumns)
        .function("runRowCount", &runRowCount)
        .function("runRow", &runRow)
        .function("runRowCell", &runRowCell)
        .function("runRowOf", &runRowOf)
        .function("positionText", &timelineText)
        .function("setView", &setStepView)
        .function("overlayTexts", &stepOverlayTexts)
        .function("overlayShapes", &stepOverlayShapes)
        .function("fillNumbers", &stepFillNumbers)
        .function("errorPlot", &stepErrorPlot);
    emscripten::function("zooms", &zooms);
    emscripten::function("zoomText", &stepZoomText);
    emscripten::function("sweepCharts", &sweepCharts);
    emscripten::function("stepCaptions", &stepCaptions);
    emscripten::function("methods", &methods);
    emscripten::function("comparedPairs", &comparedPairs);
    emscripten::function("firstStepMethod", &firstStepMethod);
    emscripten::function("patternNames", &patternNames);
    emscripten::function("helpText", &helpText);
}
