#include "web/drawingexports.h"

#include "grid/gridpainters.h"
#include "json/analysisjson.h"
#include "json/drawingjson.h"
#include "json/tracejson.h"
#include "platform/boundsdevice.h"
#include "raster/paintrecorder.h"
#include "trace/tracereplay.h"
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
    // The cells are numbered from the reading's own state.
    DrawState state = fresh.form.drawState();
    ImageSurface& image = fresh.controls.imageSurface();
    // What each frame's cells reach, so that only that part is compared
    // with the frame before.
    BoundsDevice reached;
    image.mirrorTo(reached);
    GridPainters painters(GridView{state, image});
    const std::vector<int> counts =
        traced.accepted ? frameCellCounts(traced.traced.trace, per) : std::vector<int>{0};
    const Bitmap& picture = *image.bitmap();
    GifAnimation gif(picture.width(), picture.height());
    int shown = -1;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        replayCells(traced.traced.trace, painters, shown, counts[i]);
        shown = counts[i];
        const std::optional<PixelRect> changed = picture.clip(reached.take());
        gif.addFrame(picture, i + 1 == counts.size() ? heldFrameMs(frameMs) : frameMs,
                     changed.value_or(PixelRect{}));
    }
    return gif.encode();
}
