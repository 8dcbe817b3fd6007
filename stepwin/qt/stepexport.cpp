#include "stepwin/qt/stepexport.h"

#include "animation/framecounts.h"
#include "animation/gifanimation.h"
#include "platform/qt/bitmapimage.h"
#include "platform/qt/pngencoding.h"
#include "platform/qt/qttextrenderer.h"
#include "platform/qt/svgdevice.h"
#include "stepwin/steppicture.h"

namespace {

constexpr long long kMaxPixels = 64LL << 20;

bool tooLarge(const StepPicture& picture) {
    const PixelRect b = picture.bounds();
    return static_cast<long long>(b.right - b.left) * (b.bottom - b.top) > kMaxPixels;
}

}  // namespace

QByteArray stepPictureAsPng(const TracedLine& traced, int shown) {
    QtTextRenderer text;
    StepPicture picture(text);
    picture.setLine(traced);
    if (tooLarge(picture)) return {};
    picture.render(picture.bounds(), shown);
    return encodePng(bitmapPicture(*picture.bitmap())).value_or(QByteArray());
}

QByteArray stepPictureAsSvg(const TracedLine& traced, int shown) {
    QtTextRenderer text;
    StepPicture picture(text);
    picture.setLine(traced);
    if (tooLarge(picture)) return {};
    const PixelRect bounds = picture.bounds();
    SvgDevice svg(bounds.right - bounds.left, bounds.bottom - bounds.top);
    picture.renderTo(svg, bounds, shown);
    return svg.finish();
}

std::optional<QByteArray> stepAnimationAsGif(const TracedLine& traced, bool framePerRun, int frameMs,
                                             const ExportProgress& progress) {
    QtTextRenderer text;
    StepPicture picture(text);
    picture.setLine(traced);
    if (tooLarge(picture)) return QByteArray();
    const PixelRect bounds = picture.bounds();
    picture.render(bounds, 0);
    GifAnimation animation(bounds.right - bounds.left, bounds.bottom - bounds.top);
    const std::vector<int> counts =
        frameCellCounts(traced.trace, framePerRun ? FramePer::run : FramePer::cell);
    const auto total = static_cast<long long>(counts.size());
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (progress && !progress(static_cast<long long>(i), total)) return std::nullopt;
        const PixelRect changed = picture.advance(counts[i]);
        animation.addFrame(*picture.bitmap(), i + 1 == counts.size() ? heldFrameMs(frameMs) : frameMs,
                           changed);
    }
    const GifAnimation::Result gif = animation.encode();
    if (gif.error) return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(gif.bytes.data()),
                      static_cast<qsizetype>(gif.bytes.size()));
}
