/*
 * Replays a traced line into a picture or recorder made for the one call, so an export keeps no
 * state. Both pictures take their line before the size check and the bounds, which depend on it.
 */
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
    // Checked before rendering, so that a refused picture is never painted.
    if (tooLargeToSave(picture)) return std::nullopt;
    picture.render(picture.bounds(), shown);
    return *picture.bitmap();
}

std::optional<std::string> stepPictureSvg(const TracedLine& traced, int shown, CanvasTextRenderer& text) {
    StepPicture picture(text);
    picture.setLine(traced);
    if (tooLargeToSave(picture)) return std::nullopt;
    const PixelRect bounds = picture.bounds();
    // The size is the extent of the bounds: a left of -20 and a right of 300 give 320.
    SvgDocument svg(bounds.right - bounds.left, bounds.bottom - bounds.top, text);
    picture.renderTo(svg, bounds, shown);
    return svg.text();
}

std::string stepDrawingJson(const TracedLine& traced) {
    PaintRecorder recorder;
    replayTrace(traced.trace, recorder);
    return drawingJson(true, recorder.calls());
}
