#pragma once

namespace fuzz {

/// Gives the next case its share of time. One that hangs, or fills the memory, ends the program with a report.
void RestartWatchdog();

} // namespace fuzz
