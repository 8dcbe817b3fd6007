#pragma once

#include <string>

#include "platform/colour.h"

// The colour as "#RRGGBB", in upper-case hexadecimal digits.
std::u32string colourHex(Colour c);
