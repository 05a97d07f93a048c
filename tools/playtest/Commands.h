#pragma once

#include <string_view>

namespace playtest {

class Session;

/// Carries out one line of a script. Throws a `Failure`, or a `GameQuit`.
void RunLine(Session& session, std::string_view line);

} // namespace playtest
