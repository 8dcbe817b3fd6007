#pragma once

#include "stepwin/steppicture.h"

// Whether Step Through's whole picture is too large to be saved at once:
// beyond 64 million pixels (256 MB of bitmap).
inline bool tooLargeToSave(const StepPicture& picture) {
    constexpr long long kMaxPixels = 64LL << 20;
    const PixelRect b = picture.bounds();
    return static_cast<long long>(b.right - b.left) * (b.bottom - b.top) > kMaxPixels;
}
