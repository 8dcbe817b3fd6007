#pragma once

// The renderer's exit statuses.
inline constexpr int kDrawn = 0;
inline constexpr int kRefused = 1;         // the line, or the sweep's band
inline constexpr int kBadCommandLine = 2;  // also a text refused by --strict, or nothing to write
inline constexpr int kUnwritable = 3;
