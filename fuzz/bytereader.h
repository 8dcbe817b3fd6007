#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

// Reads a fuzz input front to back. Past the end every byte reads as 0, so
// any input, however short, decodes to something.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool atEnd() const { return pos_ == size_; }

    std::uint8_t byte() { return atEnd() ? 0 : data_[pos_++]; }

    // The next sizeof(T) bytes as the bits of a T, in the machine's order.
    template <class T>
    T take() {
        static_assert(std::is_trivially_copyable_v<T>);
        unsigned char bytes[sizeof(T)] = {};
        for (unsigned char& b : bytes) b = byte();
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

    // The next code point: a UTF-8 sequence gives its code point (overlong
    // forms and surrogates included, any code point is as good as another
    // here); any other byte b gives U+DC00 + b, which is never ASCII.
    char32_t codePoint() {
        const std::uint8_t lead = byte();
        const int trailing = lead >= 0xF0 && lead < 0xF8   ? 3
                             : lead >= 0xE0 && lead < 0xF0 ? 2
                             : lead >= 0xC0 && lead < 0xE0 ? 1
                                                           : 0;
        if (lead >= 0x80 && trailing == 0) return 0xDC00 + lead;
        if (static_cast<std::size_t>(trailing) > size_ - pos_) return 0xDC00 + lead;
        char32_t value = trailing == 0 ? lead : lead & (0x3F >> trailing);  // the payload bits
        for (int i = 0; i < trailing; ++i) {
            const std::uint8_t next = data_[pos_ + i];
            if ((next & 0xC0) != 0x80) return 0xDC00 + lead;
            value = value << 6 | (next & 0x3F);
        }
        pos_ += trailing;
        return value;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};
