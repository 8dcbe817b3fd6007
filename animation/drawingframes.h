#pragma once

#include <cstddef>
#include <functional>

#include "animation/framecounts.h"
#include "grid/drawstate.h"
#include "platform/bitmap.h"
#include "platform/imagesurface.h"
#include "trace/tracedline.h"

// One frame of a drawing's animation: the picture as it stands, the part
// of it the frame changed, and the frame's place among count frames.
// Returning false stops the frames.
using DrawingFrame = std::function<bool(const Bitmap& picture, PixelRect changed, std::size_t index,
                                        std::size_t count)>;

// Replays the traced walk into image, numbering its cells from state, as
// many cells a frame as per gives, and hands each frame to frame: the empty
// grid first, the whole drawing last; the empty grid alone for a line that
// was not accepted. False when frame stopped it.
bool playDrawingFrames(bool accepted, const TracedLine& traced, DrawState state, ImageSurface& image,
                       FramePer per, const DrawingFrame& frame);
