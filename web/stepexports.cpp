#include "web/stepexports.h"

#include "json/drawingjson.h"
#include "raster/paintrecorder.h"
#include "stepwin/savelimit.h"
#include "stepwin/steppicture.h"
#include "trace/tracereplay.h"
#include "web/svgdocument.h"

std::optional<Bitmap> stepPictureBitmap(const TracedLine& traced, int shown, CanvasTextRenderer& text) {
    StepPicture picture(text);
    picture.setLine(traced);
    if (tooLargeToSave(picture)) return std::nullopt;
    picture.render(picture.bounds(), shown);
    return *picture.bitmap();
}

std::optional<std::string> stepPictureSvg(const TracedLine& traced, int shown, CanvasTextRenderer& text) {
    StepPicture picture(text);
    picture.setLine(traced);
    if (tooLargeToSave(picture)) return std::nullopt;
    const PixelRect bounds = picture.bounds();
    SvgDocument svg(bounds.right - bounds.left, bounds.bottom - bounds.top, text);
    picture.renderTo(svg, bounds, shown);
    return svg.text();
}

std::optional<GifAnimation::Result> stepAnimation(const TracedLine& traced, FramePer per, int frameMs,
                                                  CanvasTextRenderer& text) {
    StepPicture picture(text);
    picture.setLine(traced);
    if (tooLargeToSave(picture)) return std::nullopt;
    const PixelRect bounds = picture.bounds();
    picture.render(bounds, 0);
    GifAnimation animation(bounds.right - bounds.left, bounds.bottom - bounds.top);
    const std::vector<int> counts = frameCellCounts(traced.trace, per);
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const PixelRect changed = picture.advance(counts[i]);
        animation.addFrame(*picture.bitmap(), i + 1 == counts.size() ? heldFrameMs(frameMs) : frameMs,
                           changed);
    }
    return animation.encode();
}

std::string stepDrawingJson(const TracedLine& traced) {
    PaintRecorder recorder;
    replayTrace(traced.trace, recorder);
    return drawingJson(true, recorder.calls());
}
