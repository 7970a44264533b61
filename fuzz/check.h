#pragma once

// How a fuzz target reports a broken invariant: abort, so that libFuzzer
// keeps the input that did it.

#include <cstdio>
#include <cstdlib>

inline void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}
