// The core as the page's scripts see it (embind): the page behind the form,
// its picture as a view of the bitmap's memory, and the texts the window
// shows: the help text, the pattern names and the methods' captions.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "mainwin/helptext.h"
#include "raster/drawingmethod.h"
#include "raster/patterncolor.h"
#include "web/page.h"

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

// Clicks the button of the method named key ("thin", "perp", "par") with
// the inputs of a plain object as inputsObject makes them.
val click(Page& page, const std::string& key, val inputs) {
    const std::optional<DrawingMethod> method = methodFromKey(key);
    if (!method) return val::null();
    const PageClick clicked = page.click({inputs["start"].as<std::u32string>(),
                                          inputs["end"].as<std::u32string>(),
                                          inputs["thickness"].as<std::u32string>(),
                                          inputs["variation"].as<std::u32string>(),
                                          inputs["pattern"].as<int>(),
                                          inputs["startPointsOnly"].as<bool>(), *method});
    val result = val::object();
    result.set("drawn", clicked.drawn);
    result.set("message", clicked.message);
    val notes = val::array();
    for (const std::u32string& note : clicked.notes) notes.call<void>("push", note);
    result.set("notes", notes);
    return result;
}

// The picture's pixels as bytes R, G, B, 0xFF from the top-left pixel on: a
// view of the module's memory, valid until the module next runs.
val picture(Page& page) {
    const Bitmap& bitmap = page.picture();
    val object = val::object();
    object.set("width", bitmap.width());
    object.set("height", bitmap.height());
    object.set("pixels", val(emscripten::typed_memory_view(
                             static_cast<std::size_t>(bitmap.bytesPerLine()) * bitmap.height(),
                             reinterpret_cast<const unsigned char*>(bitmap.data()))));
    return object;
}

val methods() {
    val list = val::array();
    for (const DrawingMethod method : kDrawingMethods) {
        val entry = val::object();
        entry.set("key", std::string(methodKey(method)));
        entry.set("caption", widen(methodCaption(method)));
        list.call<void>("push", entry);
    }
    return list;
}

val patternNames() {
    val list = val::array();
    for (const std::string_view name : kPatternNames) list.call<void>("push", widen(name));
    return list;
}

std::u32string helpText() { return widen(kHelpText); }

}  // namespace

EMSCRIPTEN_BINDINGS(thickline) {
    emscripten::class_<Page>("Page")
        .constructor(&createPage)
        .function("shownInputs", &shownInputs)
        .function("click", &click)
        .function("picture", &picture);
    emscripten::function("methods", &methods);
    emscripten::function("patternNames", &patternNames);
    emscripten::function("helpText", &helpText);
}
