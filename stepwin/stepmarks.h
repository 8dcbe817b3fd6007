#pragma once

#include <cstdint>
#include <optional>

#include "platform/bitmap.h"
#include "platform/colour.h"
#include "stepwin/picturesampling.h"

// The marks of the current moment on the Step Through window's grid. They
// keep clear of the overlays' colours (Okabe and Ito's palette) in hue and
// in lightness, so they are told apart also with colour blindness: the
// current cell is framed in black around yellow, the rest of its run
// tinted gray, and the candidates of the decision ringed.
inline constexpr Colour kCurrentFrameOuter{0x000000};
inline constexpr Colour kCurrentFrameInner{0x42E4F0};  // yellow
inline constexpr Colour kRunTint{0x000000};
inline constexpr std::uint8_t kRunTintAlpha = 40;  // of 255
// The black tint as it shows on a white cell.
inline constexpr Colour kRunTintOnWhite{0x010101u * (255u - kRunTintAlpha)};
// The candidates of the current decision: the cell chosen in reddish purple,
// the one turned down in dark gray.
inline constexpr Colour kChosenColour{0xA779CC};
inline constexpr Colour kTurnedDownColour{0x505050};

// A cell's square in picture pixels: centre - kHalfSquare up to, and not
// including, centre + kHalfSquare.
inline constexpr int kHalfSquare = 10;
// An overlay's marks, inside the cell's outline, which stays as the grid
// painters painted it: on a painted cell a ring kRingWidth pixels wide
// reaching kRingReach from the centre, which leaves its number's ink alone;
// on an empty one a square reaching kMarkReach from its centre.
inline constexpr int kRingReach = 8;
inline constexpr int kRingWidth = 3;
inline constexpr int kMarkReach = 4;

// Which picture pixels a mark covers: all of them; the white ones, so that
// it never covers the ink of a number or a line; or the white ones with no
// ink beside, so that the ink keeps a white edge and reads on any colour.
enum class MarkCover { everything, white, clearOfInk };

// The pixels of picture, which shows the picture's pixels as sampling
// says, whose picture pixels lie in outer; none when there are none.
std::optional<PixelRect> markBox(const Bitmap& picture, PictureSampling sampling, PixelRect outer);
// Whether cover takes picture's pixel (u, v), in picture's own pixels. A
// picture sampled at a reduction keeps only the ink on its samples, so
// clearOfInk there takes the white pixels.
bool markCovers(const Bitmap& picture, int step, int u, int v, MarkCover cover);

// Calls paint(u, v) for every pixel (u, v) of picture, which shows the
// picture's pixels as sampling says, whose picture pixel lies in outer but
// not in inner and which cover takes: the pixels of a ring.
template <typename Paint>
void forRingPixels(const Bitmap& picture, PictureSampling sampling, PixelRect outer, PixelRect inner,
                   MarkCover cover, Paint paint) {
    const std::optional<PixelRect> box = markBox(picture, sampling, outer);
    if (!box) return;
    const PixelRect hole = sampling.bitmapRect(inner);
    for (int v = box->top; v < box->bottom; ++v)
        for (int u = box->left; u < box->right; ++u) {
            const bool inside = u >= hole.left && u < hole.right && v >= hole.top && v < hole.bottom;
            if (!inside && markCovers(picture, sampling.step, u, v, cover)) paint(u, v);
        }
}

// The pixels within reach of a centre, both ways.
inline PixelRect markSquare(int x, int y, int reach) {
    return {x - reach, y - reach, x + reach + 1, y + reach + 1};
}
// r grown by by pixels on every side.
inline PixelRect grown(PixelRect r, int by) {
    return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}
