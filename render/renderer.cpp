/*
 * Plays one click on a drawing form and writes the results to the outputs asked for. runRenderer()
 * reads the inputs once and reports the texts that fall back to another value; then it either
 * hands over to runSweep() or lets renderDrawing() make the picture, SVG and JSON in memory. Only
 * after that are the outputs written, one after another, with the animation last. The write lambda
 * and its flag written gather the failures, from which the exit status is chosen.
 */
#include "render/renderer.h"

#include <QImage>
#include <QTextStream>
#include <optional>

#include "json/analysisjson.h"
#include "json/drawingjson.h"
#include "mainwin/drawingform.h"
#include "platform/qt/bitmapimage.h"
#include "platform/qt/pngencoding.h"
#include "platform/qt/svgdevice.h"
#include "raster/paintrecorder.h"
#include "render/animationwriter.h"
#include "render/exitstatus.h"
#include "render/output.h"
#include "render/startedform.h"
#include "render/stopsignals.h"
#include "render/sweep.h"
#include "render/textfallbacks.h"

Rendering renderDrawing(const RenderOptions& options, const DrawingInputs& inputs,
                        char32_t localeSeparator) {
    StartedForm started(options, localeSeparator);
    PlainControls& controls = started.controls;
    DrawingForm& form = started.form;

    // The SVG sees every operation from the wipe of the click on, which
    // paints the whole picture.
    ImageSurface& image = controls.imageSurface();
    // Made only when asked for; otherwise the rendering's svg stays empty, and its write is
    // skipped for want of a path.
    std::optional<SvgDevice> svg;
    if (options.svg) svg.emplace(image.width(), image.height(), options.scale);
    if (svg) image.mirrorTo(*svg);

    PaintRecorder recorder;
    // Must be set before click(): the JSON is built from the calls recorded during it.
    form.setCellObserver(&recorder);
    form.click(options.method, inputs);

    Rendering rendering;
    // A refusal does not end the rendering: the picture and the JSON are still made, the latter
    // with accepted false.
    rendering.accepted = !controls.refused();
    rendering.picture = bitmapPicture(*image.bitmap());
    if (svg) rendering.svg = svg->finish();
    // The analysis also needs the form's line, which is there to read only after click().
    rendering.json = QByteArray::fromStdString(
        options.analysis.analyse ? analysedDrawingJson(rendering.accepted, options.method,
                                                       form.thickLine(), recorder.calls())
                                 : drawingJson(rendering.accepted, recorder.calls()));
    return rendering;
}

// For callers that do not need the inputs themselves; runRenderer() does, for the fallbacks, the
// sweep and the animation.
Rendering renderDrawing(const RenderOptions& options, char32_t localeSeparator) {
    return renderDrawing(options, clickInputs(options, localeSeparator), localeSeparator);
}

int runRenderer(const RenderOptions& options, char32_t localeSeparator, QTextStream& err,
                const PngEncoder& encode) {
    const DrawingInputs inputs = clickInputs(options, localeSeparator);
    // A separator given on the command line goes before the locale's.
    const std::vector<TextFallback> fallbacks =
        textFallbacks(options, inputs, options.decimalSeparator.value_or(localeSeparator));
    // The loop reports every fallback before --strict ends the run, so that the user can correct
    // them all at once.
    for (const TextFallback& fallback : fallbacks) {
        if (options.strict) {
            err << "thickline-render: " << fallback.text << " (--strict)\n";
        } else {
            err << "thickline-render: warning: " << fallback.text << "; drawn with " << fallback.value
                << ", as the window draws it\n";
        }
    }
    if (options.strict && !fallbacks.empty()) return kBadCommandLine;
    if (options.analysis.sweeping()) return runSweep(options, inputs, err);

    const Rendering rendering = renderDrawing(options, inputs, localeSeparator);
    if (!rendering.accepted)
        err << "thickline-render: Invalid Coordinates - Line not in first Octant\n";

    // A stop signal from here on lets the file being written finish and
    // writes no other.
    const StopSignalCatch stopSignals;
    bool written = true;
    const auto write = [&](const std::optional<QString>& path, const QByteArray& data) {
        // An output not asked for counts as success. After a failed write the later outputs are
        // still tried; after a stop signal they are not, and written becomes false as well.
        if (!path || (stopSignal() == 0 && writeOutput(*path, data, err))) return true;
        written = false;
        return false;
    };
    if (options.png) {
        const QImage& picture = rendering.picture;
        // Fast transformation repeats pixels without blending, so at scale 3 each pixel becomes a
        // sharp block of 3 by 3.
        const std::optional<QByteArray> png = encode(
            options.scale == 1 ? picture
                               : picture.scaled(picture.size() * options.scale,
                                                Qt::IgnoreAspectRatio, Qt::FastTransformation));
        if (png) {
            write(options.png, *png);
        } else {
            err << "thickline-render: cannot encode the picture as PNG\n";
            // write() was not called here, so the failure has to be noted by hand.
            written = false;
        }
    }
    write(options.svg, rendering.svg);
    write(options.json, rendering.json);
    // The animation gets the same write, so a GIF or trace that cannot be written clears the flag
    // there; the return value covers failures in making the animation or its frames.
    if (options.animation.any() && stopSignal() == 0 && !writeAnimation(options, inputs, localeSeparator, write, err))
        written = false;

    // A failed write outranks a refusal: a refused line whose PNG cannot be written ends with 3,
    // not 1.
    if (!written) return kUnwritable;
    return rendering.accepted ? kDrawn : kRefused;
}
