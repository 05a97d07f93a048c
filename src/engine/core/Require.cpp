/*
 * Logs the mistake at error severity, then aborts without unwinding the stack.
 */
#include "engine/core/Require.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

void Panic(const char* mistake) {
    Log::Error("Internal error: {}", mistake);
    std::abort();
}

} // namespace engine
