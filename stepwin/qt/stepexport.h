#pragma once

#include <QByteArray>
#include <optional>

#include "animation/stepanimation.h"
#include "trace/tracedline.h"

// The Step Through window's picture of traced, the whole grid with its first
// `shown` cells and without the window's marks, as PNG or SVG; empty when
// the picture is too large to be made at once (beyond 64 million pixels).
QByteArray stepPictureAsPng(const TracedLine& traced, int shown);
QByteArray stepPictureAsSvg(const TracedLine& traced, int shown);

// The walk's animation on that picture, a frame per cell or per run, each
// frameMs long and the last held; empty when the picture has more than 256
// colours or is too large; nothing when progress stopped it.
std::optional<QByteArray> stepAnimationAsGif(const TracedLine& traced, bool framePerRun, int frameMs,
                                             const AnimationProgress& progress = {});

