/*
 * Clips a mark to the pixels the picture has and decides for each whether it may be covered,
 * counting any colour but clWhite as ink.
 */
#include "stepwin/stepmarks.h"

#include <algorithm>

std::optional<PixelRect> markBox(const Bitmap& picture, PictureSampling sampling, PixelRect outer) {
    return picture.clip(sampling.bitmapRect(outer));
}

bool markCovers(const Bitmap& picture, int step, int x, int y, MarkCover cover) {
    if (cover == MarkCover::everything) return true;
    // Reach 1 checks 3 by 3 pixels; those outside the picture count as clear.
    const int reach = cover == MarkCover::clearOfInk && step == 1 ? 1 : 0;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (picture.contains(x + dx, y + dy) && picture.pixel(x + dx, y + dy) != clWhite)
                return false;
    return true;
}
