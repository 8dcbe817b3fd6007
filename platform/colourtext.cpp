/*
 * Builds the text by splitting each channel byte into two nibbles that index a digit table, so
 * 0x0000FF gives "#FF0000".
 */
#include "platform/colourtext.h"

std::u32string colourHex(Colour c) {
    static constexpr char32_t kHex[] = U"0123456789ABCDEF";
    std::u32string text = U"#";
    for (const std::uint8_t byte : {c.red(), c.green(), c.blue()}) {
        text += kHex[byte >> 4];
        text += kHex[byte & 0xF];
    }
    return text;
}
