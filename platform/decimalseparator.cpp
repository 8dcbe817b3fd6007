/*
 * Loads only the numeric part of the environment's locale, decodes the first code point of its
 * radix string as UTF-8 and falls back to "." on failure.
 */
#include "platform/decimalseparator.h"

#include <langinfo.h>
#include <locale.h>

#include <string_view>

namespace {

// The first code point of a UTF-8 text, or 0 when it does not start with a
// well-formed one.
char32_t firstCodePoint(std::string_view text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return lead;
    // Number of continuation bytes the lead announces: 0xE2 gives 2, while a stray continuation
    // byte such as 0x80 gives -1 and is rejected.
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || lead > 0xF4 || text.size() <= static_cast<std::size_t>(extra)) return 0;
    // Strips the length marker: with extra = 2 the mask is 0x0F, so 0xE2 leaves 0x02.
    char32_t cp = lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    return cp;
}

}  // namespace

char32_t readDecimalSeparator() {
    const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (numeric == static_cast<locale_t>(nullptr)) return U'.';
    // Decoded before freelocale, because the returned string belongs to the locale object.
    const char32_t separator = firstCodePoint(nl_langinfo_l(RADIXCHAR, numeric));
    freelocale(numeric);
    return separator != 0 ? separator : U'.';
}
