/*
 * Replays a traced line on a picture kept in memory and hands each state, with the rectangle that
 * changed, to a GIF encoder.
 */
#include "animation/stepanimation.h"

#include "stepwin/savelimit.h"
#include "stepwin/steppicture.h"

std::optional<GifAnimation::Result> stepAnimation(const TracedLine& traced, FramePer per, int frameMs,
                                                  TextRenderer& text, const AnimationProgress& progress) {
    StepPicture picture(text);
    picture.setLine(traced);
    if (tooLargeToSave(picture))
        return GifAnimation::Result{{}, "the picture is larger than 64 million pixels"};
    const PixelRect bounds = picture.bounds();
    // Paints everything once with no cells drawn, before the first advance.
    picture.render(bounds, 0);
    GifAnimation animation(bounds.right - bounds.left, bounds.bottom - bounds.top);
    const std::vector<int> counts = frameCellCounts(traced.trace, per);
    const auto total = static_cast<long long>(counts.size());
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (progress && !progress(static_cast<long long>(i), total)) return std::nullopt;
        const PixelRect changed = picture.advance(counts[i]);
        // Only the last frame is held: of three, frames 0 and 1 last frameMs and frame 2 lasts
        // heldFrameMs(frameMs).
        animation.addFrame(*picture.bitmap(), i + 1 == counts.size() ? heldFrameMs(frameMs) : frameMs,
                           changed);
    }
    return animation.encode();
}
