#include "render/animationwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <filesystem>
#include <system_error>
#include <thread>
#include <unistd.h>

#include "animation/drawingframes.h"
#include "animation/framefolder.h"
#include "animation/gifanimation.h"
#include "animation/pngframes.h"
#include "json/tracejson.h"
#include "mainwin/drawingform.h"
#include "render/progressline.h"
#include "render/startedform.h"
#include "render/stopsignals.h"

namespace {

QString frameName(int index, int count) {
    const int digits = std::max(4, static_cast<int>(QString::number(count - 1).size()));
    return QStringLiteral("frame-%1.png").arg(index, digits, 10, QLatin1Char('0'));
}

// Makes the folders above the frames' folder when missing; the message when
// it cannot, or when the folder holds numbered frames already, which this
// run's frames would mix with (a shorter run leaves the earlier run's last
// frames behind).
std::optional<QString> framesFolderError(const QString& folder) {
    std::error_code error;
    const QString parent = QFileInfo(QDir::cleanPath(folder)).path();
    std::filesystem::create_directories(QFile::encodeName(parent).toStdString(), error);
    if (error)
        return QStringLiteral("cannot make the folder %1: %2")
            .arg(parent, QString::fromStdString(error.message()));
    static const QRegularExpression numberedFrame(QStringLiteral("^frame-[0-9]{4,}\\.png$"));
    const QStringList earlier = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System)
                                    .filter(numberedFrame);
    if (!earlier.isEmpty())
        return QStringLiteral("the folder %1 holds frames already (%2): remove them or choose "
                              "another folder")
            .arg(folder, earlier.first());
    return std::nullopt;
}

}  // namespace

int frameWriterCount() {
    // A few, since the machine may be shared.
    constexpr unsigned kMaxFrameWriters = 4;
    return static_cast<int>(std::min(kMaxFrameWriters, std::max(1u, std::thread::hardware_concurrency())));
}

bool writeAnimation(const RenderOptions& options, const DrawingInputs& inputs,
                    char32_t localeSeparator, const FileWriter& write, QTextStream& err) {
    StartedForm started(options, localeSeparator);
    PlainControls& controls = started.controls;
    DrawingForm& form = started.form;
    const bool accepted = form.ReadInputs(inputs);

    // The click's own state, from which the frames number the cells.
    const DrawState state = form.drawState();
    TracedLine traced;
    if (accepted)
        traced = traceLine(options.method, form.thickLine());
    const AnimationOptions& animation = options.animation;
    // The trace's text is as large as the drawing: made only when asked for.
    if (animation.trace) write(animation.trace, QByteArray::fromStdString(traceJson(accepted, traced)));
    if (!animation.gif && !animation.frames) return true;

    if (animation.frames) {
        if (const auto error = framesFolderError(*animation.frames)) {
            err << "thickline-render: " << *error << "\n";
            return false;
        }
    }
    ImageSurface& image = controls.imageSurface();
    GifAnimation gif(image.width(), image.height(), options.scale);
    PngFrames pngFrames(options.scale);
    // A set that cannot be finished is not left in part.
    std::optional<FrameFolder> frames;
    const auto failedFrames = [&err](const FrameFolder::Failure& failure) {
        err << "thickline-render: cannot write " << QFile::decodeName(failure.path.c_str()) << ": "
            << QString::fromStdString(failure.reason) << "\n";
        return false;
    };
    if (animation.frames) {
        frames.emplace(QFile::encodeName(QDir::cleanPath(*animation.frames)).toStdString(), frameWriterCount());
        if (const auto failure = frames->open()) return failedFrames(*failure);
    }
    ProgressLine progress(err, isatty(STDERR_FILENO) == 1, QStringLiteral("frame"));
    bool framesEncoded = true;
    playDrawingFrames(accepted, traced, state, image, animation.framePer,
                      [&](const Bitmap& picture, PixelRect changed, std::size_t i, std::size_t count) {
        // A stop signal ends the frames here; the set is then abandoned.
        if (stopSignal() != 0) return false;
        progress.update(static_cast<long long>(i) + 1, static_cast<long long>(count));
        if (animation.gif)
            gif.addFrame(picture, i + 1 == count ? heldFrameMs(animation.frameMs) : animation.frameMs, changed);
        if (!frames) return true;
        const auto png = pngFrames.encode(picture, changed);
        if (!png) {
            err << "thickline-render: cannot encode frame " << i << " as PNG\n";
            framesEncoded = false;
            return false;
        }
        // A refused frame stops the frames; commit() names the failure.
        return frames->add(frameName(static_cast<int>(i), static_cast<int>(count)).toStdString(), png);
    });
    if (!framesEncoded || stopSignal() != 0) return false;
    if (frames)
        if (const auto failure = frames->commit()) return failedFrames(*failure);
    if (!animation.gif) return true;
    const GifAnimation::Result encoded = gif.encode();
    if (stopSignal() != 0) return false;
    if (encoded.error) {
        err << "thickline-render: cannot write " << *animation.gif << ": "
            << QString::fromStdString(*encoded.error) << "\n";
        return false;
    }
    write(animation.gif, QByteArray(reinterpret_cast<const char*>(encoded.bytes.data()),
                                    static_cast<qsizetype>(encoded.bytes.size())));
    return true;
}
