#include <chrono>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "Fuzzer.h"
#include "Watchdog.h"

namespace fuzz {
namespace {

struct Options {
    std::string target;
    std::uint64_t seed = 1;
    std::uint64_t cases = UINT64_MAX;
    double minutes = 10.0;
    bool verbose = false;
};

void Run(Fuzzer::Target target, const Options& options) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>{options.minutes * 60.0};
    Fuzzer fuzzer{options.verbose};
    fmt::print(stderr, "A case that fails is left in {}\n", fuzzer.CaseFolder());
    std::uint64_t done = 0;
    std::uint64_t accepted = 0;
    for (; done < options.cases && std::chrono::steady_clock::now() < end; ++done) {
        RestartWatchdog();
        accepted += fuzzer.Run(target, options.seed + done) ? 1 : 0;
    }
    fmt::print(stderr, "{} cases, of which the reader accepted {}\n", done, accepted);
}

} // namespace
} // namespace fuzz

// NOLINTNEXTLINE(bugprone-exception-escape): catching would unwind, and remove the case that has failed.
int main(int argc, char** argv) {
    using namespace fuzz;

    const std::map<std::string, Fuzzer::Target> targets{
        {"scenes", &Fuzzer::Scene}, {"levels", &Fuzzer::Level}, {"preferences", &Fuzzer::Preferences}};
    Options options;
    CLI::App app{"Feeds the game spoilt files, and watches for a crash, a leak or a hang."};
    app.add_option("TARGET", options.target, "The kind of file")->required()->check(CLI::IsMember(targets));
    app.add_option("--seed", options.seed, "The seed of the first case; the others count up from it");
    app.add_option("--cases", options.cases, "Stop after so many cases");
    app.add_option("--minutes", options.minutes, "Stop after so long")->capture_default_str();
    app.add_flag("--verbose", options.verbose, "Show the errors that the game logs");
    CLI11_PARSE(app, argc, argv);

    Run(targets.at(options.target), options);
}
