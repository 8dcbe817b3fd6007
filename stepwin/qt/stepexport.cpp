/*
 * Makes a traced walk into the bytes of a picture or an animation, without a window. Both pictures
 * come from a StepPicture built for the one call: the PNG encodes the bitmap it renders, while the
 * SVG has it paint on a vector device.
 */
#include "stepwin/qt/stepexport.h"

#include "animation/stepanimation.h"
#include "platform/qt/bitmapimage.h"
#include "platform/qt/pngencoding.h"
#include "platform/qt/qttextrenderer.h"
#include "platform/qt/svgdevice.h"
#include "stepwin/savelimit.h"
#include "stepwin/steppicture.h"

QByteArray stepPictureAsPng(const TracedLine& traced, int shown) {
    QtTextRenderer text;
    StepPicture picture(text);
    picture.setLine(traced);
    if (tooLargeToSave(picture)) return {};
    picture.render(picture.bounds(), shown);
    // An encoding that fails ends in the same empty array as a picture that is too large.
    return encodePng(bitmapPicture(*picture.bitmap())).value_or(QByteArray());
}

QByteArray stepPictureAsSvg(const TracedLine& traced, int shown) {
    QtTextRenderer text;
    StepPicture picture(text);
    picture.setLine(traced);
    if (tooLargeToSave(picture)) return {};
    const PixelRect bounds = picture.bounds();
    SvgDevice svg(bounds.right - bounds.left, bounds.bottom - bounds.top);
    picture.renderTo(svg, bounds, shown);
    return svg.finish();
}

std::optional<QByteArray> stepAnimationAsGif(const TracedLine& traced, bool framePerRun, int frameMs,
                                             const AnimationProgress& progress) {
    QtTextRenderer text;
    const std::optional<GifAnimation::Result> gif = stepAnimation(
        traced, framePerRun ? FramePer::run : FramePer::cell, frameMs, text, progress);
    if (!gif) return std::nullopt;
    // An error gives an empty array, which callers can tell from the missing value above.
    if (gif->error) return QByteArray();
    // This constructor copies the bytes, which go away with gif.
    return QByteArray(reinterpret_cast<const char*>(gif->bytes.data()),
                      static_cast<qsizetype>(gif->bytes.size()));
}
