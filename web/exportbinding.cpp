// The page's exports as its scripts see them (embind): the drawing, its
// analysis and its trace as the renderer's JSON, the pictures as SVG and as
// pixels, and the walk's animation as a GIF, of the drawing view and of
// Step Through. Bytes cross as copies, so they stay valid.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>

#include "animation/stepanimation.h"
#include "json/tracejson.h"
#include "raster/drawingmethod.h"
#include "web/drawingexports.h"
#include "web/inputsobject.h"
#include "web/page.h"
#include "web/stepexports.h"
#include "web/steppage.h"

using emscripten::val;

namespace {

// The texts and method of a plain object with a "method" key; none for a
// method of no such name.
std::optional<StepTexts> textsOf(val inputs) {
    const std::optional<DrawingMethod> method = methodFromKey(inputs["method"].as<std::string>());
    if (!method) return std::nullopt;
    return stepTexts(inputs, *method);
}

FramePer framePer(bool perRun) { return perRun ? FramePer::run : FramePer::cell; }

// {bytes} with the GIF file, or {error} with the reason it cannot be written.
val gifObject(const GifAnimation::Result& gif) {
    val object = val::object();
    if (gif.error) {
        object.set("error", *gif.error);
    } else {
        object.set("bytes", val::global("Uint8Array")
                                .new_(emscripten::typed_memory_view(gif.bytes.size(), gif.bytes.data())));
    }
    return object;
}

val drawingJson(val inputs, int decimalSeparator, bool analysed) {
    const std::optional<StepTexts> texts = textsOf(inputs);
    if (!texts) return val::null();
    return val(drawingJsonOf(*texts, static_cast<char32_t>(decimalSeparator), analysed));
}

val drawingTraceJson(val inputs, int decimalSeparator) {
    const std::optional<StepTexts> texts = textsOf(inputs);
    if (!texts) return val::null();
    return val(traceJsonOf(*texts, static_cast<char32_t>(decimalSeparator)));
}

val drawingGif(val inputs, int decimalSeparator, bool perRun, int frameMs) {
    const std::optional<StepTexts> texts = textsOf(inputs);
    if (!texts) return val::null();
    CanvasTextRenderer text;
    return gifObject(drawingAnimation(*texts, static_cast<char32_t>(decimalSeparator), text,
                                      framePer(perRun), frameMs));
}

std::string pageSvg(Page& page) { return page.pictureSvg(); }

// {width, height, pixels} as R, G, B, 0xFF bytes; null for a picture too
// large to be made.
val stepPicture(const StepPage& step, int shown) {
    CanvasTextRenderer text;
    const std::optional<Bitmap> bitmap = stepPictureBitmap(step.traced(), shown, text);
    if (!bitmap) return val::null();
    val object = val::object();
    object.set("width", bitmap->width());
    object.set("height", bitmap->height());
    object.set("pixels", val::global("Uint8ClampedArray")
                             .new_(emscripten::typed_memory_view(
                                 static_cast<std::size_t>(bitmap->bytesPerLine()) * bitmap->height(),
                                 reinterpret_cast<const unsigned char*>(bitmap->data()))));
    return object;
}

val stepSvg(const StepPage& step, int shown) {
    CanvasTextRenderer text;
    const std::optional<std::string> svg = stepPictureSvg(step.traced(), shown, text);
    return svg ? val(*svg) : val::null();
}

val stepGif(const StepPage& step, bool perRun, int frameMs) {
    CanvasTextRenderer text;
    // Without a progress to stop it, an animation is always made, or its
    // reason given.
    return gifObject(*stepAnimation(step.traced(), framePer(perRun), frameMs, text));
}

std::string stepTraceJson(const StepPage& step) { return traceJson(true, step.traced()); }
std::string stepJson(const StepPage& step) { return stepDrawingJson(step.traced()); }

}  // namespace

EMSCRIPTEN_BINDINGS(thickline_exports) {
    emscripten::function("drawingJson", &drawingJson);
    emscripten::function("drawingTraceJson", &drawingTraceJson);
    emscripten::function("drawingGif", &drawingGif);
    emscripten::function("pageSvg", &pageSvg);
    emscripten::function("stepPicture", &stepPicture);
    emscripten::function("stepSvg", &stepSvg);
    emscripten::function("stepGif", &stepGif);
    emscripten::function("stepTraceJson", &stepTraceJson);
    emscripten::function("stepDrawingJson", &stepJson);
}
