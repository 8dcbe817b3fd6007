#pragma once

#include <optional>
#include <string>
#include <string_view>

// The two requests the program answers on its command line, before it looks
// for a display: --help and --version as the first argument. The program
// takes no other command line, so any other argument is ignored.
enum class InfoRequest { help, version };

std::optional<InfoRequest> infoRequest(int argc, const char* const* argv);

// The text printed for a request, ending in a newline.
std::string infoText(InfoRequest request, std::string_view version);
