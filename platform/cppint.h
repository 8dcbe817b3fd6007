#pragma once

// Boost.Multiprecision's cpp_int, the core's exact integers.
//
// GCC sees the storage of a small cpp_int as possibly uninitialised when it
// inlines the arithmetic; it is not. Clang does not know the warning.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <boost/multiprecision/cpp_int.hpp>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
