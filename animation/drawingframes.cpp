/*
 * Replays a traced line into an image in steps set by its frame cell counts, passing the picture
 * and the area just drawn to a callback after each.
 */
#include "animation/drawingframes.h"

#include <vector>

#include "grid/gridpainters.h"
#include "platform/boundsdevice.h"
#include "trace/tracereplay.h"

bool playDrawingFrames(bool accepted, const TracedLine& traced, DrawState state, ImageSurface& image,
                       FramePer per, const DrawingFrame& frame) {
    // What each frame's cells reach, so that only that part is compared
    // with the frame before.
    BoundsDevice reached;
    image.mirrorTo(reached);
    // Declared after reached, so it is destroyed first: mirroring stops on every return while the
    // device still exists.
    struct Unmirror {
        ImageSurface& image;
        ~Unmirror() { image.stopMirroring(); }
    } unmirror{image};
    GridPainters painters(GridView{state, image});
    const std::vector<int> counts = accepted ? frameCellCounts(traced.trace, per) : std::vector<int>{0};
    const Bitmap& picture = *image.bitmap();
    int shown = -1;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        replayCells(traced.trace, painters, shown, counts[i]);
        shown = counts[i];
        // Bounds that miss the picture altogether become an empty rectangle.
        const PixelRect changed = picture.clip(reached.take()).value_or(PixelRect{});
        if (!frame(picture, changed, i, counts.size())) return false;
    }
    return true;
}
