#pragma once

#include <optional>
#include <string>

// Whether the window can be tried on the display the environment names.
// Qt ends the process inside QApplication's constructor when its platform
// plugin finds no display, so the program looks before it constructs one.
// Only a certain failure is reported: a platform that needs no display
// server (offscreen, minimal, ...) or a Wayland platform that finds its
// compositor by itself passes. The arguments are the values of
// QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY, null when unset.
//
// Returns the cause, for example "DISPLAY is not set", or nothing.
std::optional<std::string> missingDisplay(const char* platform, const char* x11Display,
                                          const char* waylandDisplay);
