#include "web/drawingexports.h"

#include "animation/drawingframes.h"
#include "json/analysisjson.h"
#include "json/drawingjson.h"
#include "json/tracejson.h"
#include "raster/paintrecorder.h"
#include "web/canvastextrenderer.h"
#include "web/freshform.h"

namespace {

// The texts' line traced as the renderer traces it: from a fresh window's
// reading of the inputs, nothing when the line is refused.
struct FormTrace {
    bool accepted;
    TracedLine traced;
};

FormTrace traceOf(FreshForm& fresh, DrawingMethod method) {
    FormTrace result{fresh.form.ReadInputs(fresh.form.readEditBoxes()), {}};
    if (result.accepted) result.traced = traceLine(method, fresh.form.thickLine());
    return result;
}

}  // namespace

std::string drawingJsonOf(const StepTexts& texts, char32_t decimalSeparator, bool analysed) {
    // Neither the cells nor the analysis depend on the width of a text.
    CanvasTextRenderer text;
    FreshForm fresh(texts, decimalSeparator, text);
    PaintRecorder recorder;
    fresh.form.setCellObserver(&recorder);
    fresh.form.click(texts.method, fresh.form.readEditBoxes());
    const bool accepted = !fresh.controls.refused();
    return analysed ? analysedDrawingJson(accepted, texts.method, fresh.form.thickLine(), recorder.calls())
                    : drawingJson(accepted, recorder.calls());
}

std::string traceJsonOf(const StepTexts& texts, char32_t decimalSeparator) {
    CanvasTextRenderer text;
    FreshForm fresh(texts, decimalSeparator, text);
    const FormTrace traced = traceOf(fresh, texts.method);
    return traceJson(traced.accepted, traced.traced);
}

GifAnimation::Result drawingAnimation(const StepTexts& texts, char32_t decimalSeparator,
                                      TextRenderer& text, FramePer per, int frameMs) {
    FreshForm fresh(texts, decimalSeparator, text);
    const FormTrace traced = traceOf(fresh, texts.method);
    ImageSurface& image = fresh.controls.imageSurface();
    GifAnimation gif(image.width(), image.height());
    // The cells are numbered from the reading's own state.
    playDrawingFrames(traced.accepted, traced.traced, fresh.form.drawState(), image, per,
                      [&](const Bitmap& shown, PixelRect changed, std::size_t index, std::size_t count) {
                          gif.addFrame(shown, index + 1 == count ? heldFrameMs(frameMs) : frameMs, changed);
                          return true;
                      });
    return gif.encode();
}
