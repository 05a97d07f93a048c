#include "Watchdog.h"

#include <csignal>
#include <cstdlib>
#include <string_view>

#include <sys/time.h>
#include <unistd.h>

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming): the sanitizers look for these names.
/// An abort, such as the watchdog's, prints the stack too.
extern "C" const char* __asan_default_options() {
    return "handle_abort=1:max_allocation_size_mb=1024:hard_rss_limit_mb=2048";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

namespace fuzz {

void RestartWatchdog() {
    // Of processor time, so that a busy machine makes no hang.
    constexpr itimerval Allowance{.it_interval = {}, .it_value = {.tv_sec = 20, .tv_usec = 0}};
    std::signal(SIGVTALRM, [](int /*signal*/) {
        constexpr std::string_view Verdict = "The case hangs.\n";
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, Verdict.data(), Verdict.size());
        std::abort();
    });
    setitimer(ITIMER_VIRTUAL, &Allowance, nullptr);
}

} // namespace fuzz
