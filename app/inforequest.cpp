/*
 * Recognises a request in the first argument and supplies its text; printing and exiting are left
 * to the caller.
 */
#include "app/inforequest.h"

std::optional<InfoRequest> infoRequest(int argc, const char* const* argv) {
    // An argc of 0 or 1 means there is no argv[1] to read.
    if (argc < 2) return std::nullopt;
    const std::string_view first = argv[1];
    // The whole argument must match: "--help=x" is no request, nor is "--help" in second place.
    if (first == "--help") return InfoRequest::help;
    if (first == "--version") return InfoRequest::version;
    return std::nullopt;
}

std::string infoText(InfoRequest request, std::string_view version) {
    switch (request) {
        case InfoRequest::help:
            return "Usage: thickline [--help | --version]\n"
                   "Shows how lines are rasterised on a magnified pixel grid: a thin line by\n"
                   "Bresenham's algorithm and thick lines by Murphy's modification, by\n"
                   "perpendicular and by parallel runs, every pixel a numbered cell.\n"
                   "\n"
                   "The program opens its window and reads no other argument; the window's\n"
                   "keys and the Step Through window are described in thickline(1).\n"
                   "thickline-render draws the same pictures into files without a window.\n"
                   "\n"
                   "  --help     print this help and exit\n"
                   "  --version  print the version and exit\n";
        case InfoRequest::version:
            // The view is copied into a string because a literal and a string_view are not joined
            // by +.
            return "thickline " + std::string(version) + "\n";
    }
    // Both enumerators return above, so only a value cast from outside them gets this empty text.
    return {};
}
