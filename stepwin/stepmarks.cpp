#include "stepwin/stepmarks.h"

#include <algorithm>

std::optional<PixelRect> markBox(const Bitmap& picture, PixelRect region, PixelRect outer) {
    const PixelRect box{std::max(outer.left, region.left), std::max(outer.top, region.top),
                        std::min(outer.right, region.left + picture.width()),
                        std::min(outer.bottom, region.top + picture.height())};
    if (box.empty()) return std::nullopt;
    return box;
}

bool markCovers(const Bitmap& picture, int x, int y, MarkCover cover) {
    if (cover == MarkCover::everything) return true;
    const int reach = cover == MarkCover::clearOfInk ? 1 : 0;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (picture.contains(x + dx, y + dy) && picture.pixel(x + dx, y + dy) != clWhite)
                return false;
    return true;
}
