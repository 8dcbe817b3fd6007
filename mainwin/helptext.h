#pragma once

// The 22 lines of the help panel, joined by line breaks.
extern const char kHelpText[];
