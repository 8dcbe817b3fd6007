#pragma once

#include <cstring>
#include <type_traits>

// std::bit_cast for standard libraries that lack it (libc++ before 14).
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
             std::is_trivially_copyable_v<From>)
To bitCast(const From& from) {
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}
