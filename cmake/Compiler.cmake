set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

find_program(CCACHE ccache)
if(CCACHE)
    # Without the sloppiness it caches nothing that uses a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# Fused multiply-adds would round differently from build to build, and with them the game.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)

if(STOWAWAY_SANITIZE)
    set(STOWAWAY_SANITIZE_LEVEL -Og CACHE STRING "-O2 takes half as long again to build, and pays in long runs")
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} ${STOWAWAY_SANITIZE_LEVEL} -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

# What nearly every file includes, and what took most of the time of a build.
set(common_headers <algorithm> <any> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <set>
    <span> <stdexcept> <string> <vector> <fmt/core.h> <glm/ext/quaternion_float.hpp> <glm/mat4x4.hpp>)
