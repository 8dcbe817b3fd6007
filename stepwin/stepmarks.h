#pragma once

#include <cstdint>

#include "platform/colour.h"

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
