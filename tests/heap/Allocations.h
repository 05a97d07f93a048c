#pragma once

#include <cstdint>

/// How often this thread has called `operator new` so far.
std::int64_t AllocationCount();
