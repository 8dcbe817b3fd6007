#pragma once

#include <cstdint>

// A 24-bit RGB colour held in 32 bits with red in the low byte, green in the
// middle byte and blue in the third byte (0x00BBGGRR); the top byte is 0.
struct Colour {
    std::uint32_t ref = 0;

    constexpr std::uint8_t red() const { return ref & 0xFF; }
    constexpr std::uint8_t green() const { return (ref >> 8) & 0xFF; }
    constexpr std::uint8_t blue() const { return (ref >> 16) & 0xFF; }

    friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Colour clBlack{0x000000};
inline constexpr Colour clRed{0x0000FF};
inline constexpr Colour clGray{0x808080};
inline constexpr Colour clSilver{0xC0C0C0};
inline constexpr Colour clWhite{0xFFFFFF};
