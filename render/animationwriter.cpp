#include "render/animationwriter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "animation/gifanimation.h"
#include "animation/pngframes.h"
#include "grid/gridpainters.h"
#include "json/tracejson.h"
#include "mainwin/drawingform.h"
#include "platform/boundsdevice.h"
#include "render/progressline.h"
#include "render/startedform.h"
#include "trace/tracereplay.h"

namespace {

QString framePath(const QString& folder, int index, int count) {
    const int digits = std::max(4, static_cast<int>(QString::number(count - 1).size()));
    return QDir(folder).filePath(QStringLiteral("frame-%1.png").arg(index, digits, 10, QLatin1Char('0')));
}

// Makes the folder of the frames when missing; the message when it cannot,
// or when it holds numbered frames already, which this run's frames would
// mix with (a shorter run leaves the earlier run's last frames behind).
std::optional<QString> framesFolderError(const QString& folder) {
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
    if (error)
        return QStringLiteral("cannot make the folder %1: %2")
            .arg(folder, QString::fromStdString(error.message()));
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

bool writeAnimation(const RenderOptions& options, const DrawingInputs& inputs,
                    char32_t localeSeparator, const FileWriter& write, QTextStream& err) {
    StartedForm started(options, localeSeparator);
    PlainControls& controls = started.controls;
    DrawingForm& form = started.form;
    const bool accepted = form.ReadInputs(inputs);

    // The click's own state, from which the replay numbers the cells.
    DrawState state = form.drawState();
    TracedLine traced;
    if (accepted)
        traced = traceLine(options.method, form.thickLine());
    const AnimationOptions& animation = options.animation;
    write(animation.trace, QByteArray::fromStdString(traceJson(accepted, traced)));
    if (!animation.gif && !animation.frames) return true;

    if (animation.frames) {
        if (const auto error = framesFolderError(*animation.frames)) {
            err << "thickline-render: " << *error << "\n";
            return false;
        }
    }
    ImageSurface& image = controls.imageSurface();
    // What each frame's cells reach, so that only that part is enlarged and
    // compared with the frame before.
    BoundsDevice reached;
    image.mirrorTo(reached);
    GridPainters painters(GridView{state, image});
    const std::vector<int> counts =
        accepted ? frameCellCounts(traced.trace, animation.framePer) : std::vector<int>{0};
    const int scale = options.scale;
    const Bitmap& picture = *image.bitmap();
    std::optional<Bitmap> big;
    if (scale != 1) big = enlarged(picture, scale);
    GifAnimation gif(picture.width() * scale, picture.height() * scale);
    PngFrames pngFrames;
    ProgressLine progress(err, isatty(STDERR_FILENO) == 1, QStringLiteral("frame"));
    int shown = -1;
    QStringList framesWritten;
    // A set that cannot be finished is not left in part.
    const auto abandonFrames = [&framesWritten] {
        for (const QString& path : framesWritten) QFile::remove(path);
        return false;
    };
    for (std::size_t i = 0; i < counts.size(); ++i) {
        progress.update(static_cast<long long>(i) + 1, static_cast<long long>(counts.size()));
        replayCells(traced.trace, painters, shown, counts[i]);
        shown = counts[i];
        const std::optional<PixelRect> changed = picture.clip(reached.take());
        const PixelRect scaled = changed ? PixelRect{changed->left * scale, changed->top * scale,
                                                     changed->right * scale, changed->bottom * scale}
                                         : PixelRect{};
        if (big && changed) enlargeInto(*big, picture, scale, *changed);
        const Bitmap& frame = big ? *big : picture;
        const bool last = i + 1 == counts.size();
        if (animation.gif)
            gif.addFrame(frame, last ? heldFrameMs(animation.frameMs) : animation.frameMs, scaled);
        if (!animation.frames) continue;
        const std::optional<std::vector<std::uint8_t>> png = pngFrames.encode(frame, scaled);
        if (!png) {
            err << "thickline-render: cannot encode frame " << i << " as PNG\n";
            return abandonFrames();
        }
        const QString path =
            framePath(*animation.frames, static_cast<int>(i), static_cast<int>(counts.size()));
        if (!write(path, QByteArray(reinterpret_cast<const char*>(png->data()),
                                    static_cast<qsizetype>(png->size()))))
            return abandonFrames();
        framesWritten << path;
    }
    if (!animation.gif) return true;
    const GifAnimation::Result encoded = gif.encode();
    if (encoded.error) {
        err << "thickline-render: cannot write " << *animation.gif << ": "
            << QString::fromStdString(*encoded.error) << "\n";
        return false;
    }
    write(animation.gif, QByteArray(reinterpret_cast<const char*>(encoded.bytes.data()),
                                    static_cast<qsizetype>(encoded.bytes.size())));
    return true;
}
