#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// Stops the run with a message; libFuzzer then saves the input that led here.
[[noreturn]] inline void fail(const std::string& message) {
    std::fprintf(stderr, "FUZZ CHECK FAILED: %s\n", message.c_str());
    std::abort();
}
