#pragma once

#include <functional>
#include <optional>

#include "animation/framecounts.h"
#include "animation/gifanimation.h"
#include "platform/textrenderer.h"
#include "trace/tracedline.h"

// Told before each frame how many of the frames are done; returning false
// stops the work.
using AnimationProgress = std::function<bool(long long done, long long total)>;

// The walk's animation on Step Through's whole picture of traced, without
// the view's marks, text drawn by text: a frame per cell or per run, each
// frameMs long and the last held. The reason instead when the picture is too
// large to be saved or has more than 256 colours; nothing when progress
// stopped it.
std::optional<GifAnimation::Result> stepAnimation(const TracedLine& traced, FramePer per, int frameMs,
                                                  TextRenderer& text,
                                                  const AnimationProgress& progress = {});
