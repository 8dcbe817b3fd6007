#pragma once

#include <cstdio>
#include <ostream>

#include "platform/colour.h"

// Shows a Colour in test messages as #RRGGBB.
inline void PrintTo(Colour c, std::ostream* os) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.red(), c.green(), c.blue());
    *os << text;
}
