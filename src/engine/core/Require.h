#pragma once

namespace engine {

/// Ends the program over a mistake in the code itself. Bad input never gets here.
[[noreturn]] void Panic(const char* mistake);

/// An assertion that holds in every build.
inline void Require(bool condition, const char* mistake) {
    if (!condition) [[unlikely]] {
        Panic(mistake);
    }
}

} // namespace engine
