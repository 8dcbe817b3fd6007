#pragma once

#include <string_view>

// The words on the buttons of the dialogs, which the desktop's dialogs and
// the page's show alike.
inline constexpr std::u32string_view kOkCaption = U"OK";
inline constexpr std::u32string_view kCancelCaption = U"Cancel";
inline constexpr std::u32string_view kCloseCaption = U"Close";
