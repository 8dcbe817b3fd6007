#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// A code-point text in quotes for messages: printable ASCII as it is, every
// other code point as <U+XXXX>.
inline std::string printable(std::u32string_view text) {
    std::string out = "\"";
    for (const char32_t c : text) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char escape[16];
            std::snprintf(escape, sizeof escape, "<U+%04X>", static_cast<unsigned>(c));
            out += escape;
        }
    }
    return out + "\"";
}
