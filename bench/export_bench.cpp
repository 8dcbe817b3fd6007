// The renderer's animated GIF of a drawing of 3207 cells, a frame per cell,
// against the same frames each compared and written whole.

#include <benchmark/benchmark.h>

#include <QTextStream>

#include "animation/framecounts.h"
#include "animation/gifanimation.h"
#include "platform/qt/qttextrenderer.h"
#include "ratioreporter.h"
#include "render/animationwriter.h"
#include "render/startedform.h"
#include "stepwin/steppicture.h"
#include "trace/tracedline.h"

namespace {

// thickline-render --method perp --start "0  0" --end "150  40" --thickness 20 --gif FILE
RenderOptions gifOptions() {
    RenderOptions options;
    options.method = DrawingMethod::ThickPerpendicular;
    options.start = QStringLiteral("0  0");
    options.end = QStringLiteral("150  40");
    options.thickness = QStringLiteral("20");
    options.animation.gif = QStringLiteral("unused.gif");
    return options;
}

void renderGif(benchmark::State& state) {
    const RenderOptions options = gifOptions();
    qsizetype bytes = 0;
    const FileWriter keepSize = [&](const std::optional<QString>& path, const QByteArray& data) {
        if (path) bytes = data.size();
        return true;
    };
    QString errors;
    QTextStream err(&errors);
    const DrawingInputs inputs = clickInputs(options, U'.');
    for (auto _ : state)
        benchmark::DoNotOptimize(writeAnimation(options, inputs, U'.', keepSize, err));
    state.counters["bytes"] = static_cast<double>(bytes);
}

// The frames of the same drawing as the Step Through window paints them,
// each given to the encoder with the rectangle its cells reached, or whole.
void stepGif(benchmark::State& state, bool changedRectangles) {
    const TracedLine traced = traceLine(DrawingMethod::ThickPerpendicular, {{0, 0}, {150, 40}, 20.0f});
    QtTextRenderer text;
    std::size_t bytes = 0;
    for (auto _ : state) {
        StepPicture picture(text);
        picture.setLine(traced);
        picture.render(picture.bounds(), 0);
        const PixelRect bounds = picture.bounds();
        GifAnimation animation(bounds.right - bounds.left, bounds.bottom - bounds.top);
        for (const int count : frameCellCounts(traced.trace, FramePer::cell)) {
            const PixelRect changed = picture.advance(count);
            animation.addFrame(*picture.bitmap(), 100,
                               changedRectangles ? std::optional(changed) : std::nullopt);
        }
        bytes = animation.encode().bytes.size();
    }
    state.counters["frames"] = static_cast<double>(traced.trace.cells.size() + 1);
    state.counters["bytes"] = static_cast<double>(bytes);
}

}  // namespace

void addExportBenchmarks(RatioReporter& reporter) {
    using benchmark::RegisterBenchmark;
    RegisterBenchmark("gif/renderer", renderGif)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("gif/stepChanged", stepGif, true)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("gif/stepWhole", stepGif, false)->Unit(benchmark::kMillisecond);
    reporter.addRatio("GIF of 3207 cells, changed rectangles / whole frames", "gif/stepChanged",
                      "gif/stepWhole");
}
