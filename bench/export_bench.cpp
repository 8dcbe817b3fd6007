// The renderer's animated GIF of a drawing of 3207 cells, a frame per cell,
// against the same frames each compared and written whole; its frames as
// PNG files against its GIF and against the file system's floor, the same
// files written from memory; and the Step Through window's frames of the
// same drawing with and without their changed rectangles.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTextStream>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "animation/framecounts.h"
#include "animation/framefolder.h"
#include "animation/gifanimation.h"
#include "grid/gridpainters.h"
#include "platform/qt/qttextrenderer.h"
#include "ratioreporter.h"
#include "render/animationwriter.h"
#include "render/startedform.h"
#include "stepwin/steppicture.h"
#include "trace/tracedline.h"
#include "trace/tracereplay.h"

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

// The renderer's frames of the same drawing, each picture given to the
// encoder whole: the reference the changed rectangles are measured against.
void renderGifWhole(benchmark::State& state) {
    const RenderOptions options = gifOptions();
    const DrawingInputs inputs = clickInputs(options, U'.');
    std::size_t bytes = 0;
    for (auto _ : state) {
        StartedForm started(options, U'.');
        started.form.ReadInputs(inputs);
        DrawState drawState = started.form.drawState();
        const TracedLine traced = traceLine(options.method, started.form.thickLine());
        ImageSurface& image = started.controls.imageSurface();
        GridPainters painters(GridView{drawState, image});
        const Bitmap& picture = *image.bitmap();
        GifAnimation animation(picture.width(), picture.height());
        int shown = -1;
        for (const int count : frameCellCounts(traced.trace, FramePer::cell)) {
            replayCells(traced.trace, painters, shown, count);
            shown = count;
            animation.addFrame(picture, options.animation.frameMs);
        }
        bytes = animation.encode().bytes.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

namespace fs = std::filesystem;

// The renderer's --frames of the same drawing: 3208 PNG files written into
// a fresh folder of the temporary folder and flushed to the disk; the
// folder goes with the run.
class FramesRun {
public:
    FramesRun() : options_(gifOptions()) {
        options_.animation.gif.reset();
        std::string base = (fs::temp_directory_path() / "thickline-frames-XXXXXX").string();
        if (!mkdtemp(base.data())) throw std::runtime_error("cannot make a folder for the frames");
        base_ = base;
        options_.animation.frames = QFile::decodeName(folder().c_str());
    }
    ~FramesRun() { fs::remove_all(base_); }
    FramesRun(const FramesRun&) = delete;
    FramesRun& operator=(const FramesRun&) = delete;

    fs::path folder() const { return base_ / "frames"; }

    // Writes the frames; the renderer's messages when it could not.
    std::optional<std::string> write() {
        QString errors;
        QTextStream err(&errors);
        const FileWriter none = [](const std::optional<QString>&, const QByteArray&) { return true; };
        if (writeAnimation(options_, inputs_, U'.', none, err)) return std::nullopt;
        return errors.toStdString();
    }

private:
    RenderOptions options_;
    DrawingInputs inputs_ = clickInputs(options_, U'.');
    fs::path base_;
};

void renderFrames(benchmark::State& state) {
    FramesRun run;
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        if (const auto error = run.write()) state.SkipWithError(error->c_str());
        state.PauseTiming();
        bytes = 0;
        for (const auto& entry : fs::directory_iterator(run.folder())) bytes += entry.file_size();
        fs::remove_all(run.folder());
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// The file system's part of the same --frames: the renderer's 3208 files,
// read into memory beforehand, written as one set by the renderer's
// writers, flushed to the disk and renamed into place.
void writeFramesFloor(benchmark::State& state) {
    FramesRun run;
    if (const auto error = run.write()) state.SkipWithError(error->c_str());
    const fs::path folder = run.folder();
    std::vector<std::pair<std::string, FrameFolder::Data>> files;
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        auto data = std::make_shared<const std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                                       std::istreambuf_iterator<char>());
        bytes += data->size();
        files.emplace_back(entry.path().filename().string(), std::move(data));
    }
    fs::remove_all(folder);
    for (auto _ : state) {
        FrameFolder set(folder.string(), frameWriterCount());
        bool written = !set.open();
        for (const auto& [name, data] : files) written = written && set.add(name, data);
        if (!written || set.commit()) state.SkipWithError("cannot write the frames");
        state.PauseTiming();
        fs::remove_all(folder);
        state.ResumeTiming();
    }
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
    RegisterBenchmark("gif/rendererWhole", renderGifWhole)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("frames/renderer", renderFrames)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("frames/floor", writeFramesFloor)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("gif/stepChanged", stepGif, true)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("gif/stepWhole", stepGif, false)->Unit(benchmark::kMillisecond);
    reporter.addRatio("renderer's GIF of 3207 cells, changed rectangles / whole frames", "gif/renderer",
                      "gif/rendererWhole");
    // Both write 3208 frames, so the ratio of their times is that per frame.
    reporter.addRatio("renderer's --frames / its GIF, per frame", "frames/renderer", "gif/renderer");
    reporter.addRatio("renderer's --frames / the same files written from memory", "frames/renderer",
                      "frames/floor");
    reporter.addRatio("the same files written from memory / the renderer's GIF, per frame", "frames/floor",
                      "gif/renderer");
    reporter.addRatio("Step Through's GIF of 3207 cells, changed rectangles / whole frames", "gif/stepChanged",
                      "gif/stepWhole");
}
