#include "app/displaycheck.h"

#include <algorithm>
#include <string_view>

namespace {

bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

}  // namespace

std::optional<std::string> missingDisplay(const char* platform, const char* x11Display,
                                          const char* waylandDisplay) {
    // Without a choice Qt opens the session's display: X11, or Wayland in a
    // Wayland session.
    if (!isSet(platform)) {
        if (isSet(x11Display) || isSet(waylandDisplay)) return std::nullopt;
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    }
    // QT_QPA_PLATFORM may list platforms to try in turn, each with options
    // after a colon: "wayland;xcb", "xcb:nograb".
    std::string_view rest = platform;
    while (!rest.empty()) {
        const std::string_view entry = rest.substr(0, rest.find(';'));
        rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
        const std::string_view name = entry.substr(0, entry.find(':'));
        if (name != "xcb" || isSet(x11Display)) return std::nullopt;
    }
    return "QT_QPA_PLATFORM asks for X11 (xcb) and DISPLAY is not set";
}
