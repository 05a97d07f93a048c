/*
 * Formats a line once and sends it either to the listeners of `OnLine`, mark-up included, or
 * through `Render` to standard error. The style table serves both ways: `Prefix` takes opening
 * tags from it and `Render` replaces them.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdio>

#include <unistd.h>

namespace engine {
namespace {

struct Style {
    std::string_view markUp;
    std::string_view escape;
};

// Begins in the order of `Tint`.
constexpr std::array Styles{
    Style{"</color>", "\033[39m"},
    Style{"<color=cyan>", "\033[36m"},
    Style{"<color=green>", "\033[32m"},
    Style{"<color=yellow>", "\033[33m"},
    Style{"<color=orange>", "\033[38;5;208m"},
    Style{"<color=red>", "\033[31m"},
    Style{"<color=magenta>", "\033[35m"},
    Style{"<b>", "\033[1m"},
    Style{"</b>", "\033[22m"},
};

std::string Prefix(std::string_view tag, Tint tint) {
    if (tag.empty()) {
        return {};
    }
    // Index 0 of the table holds the closing tag, so an untinted prefix must not reach the lookup
    // below.
    if (tint == Tint::Plain) {
        return fmt::format("[{}] ", tag);
    }
    return fmt::format("{}[{}]</color> ", Styles.at(static_cast<std::size_t>(tint)).markUp, tag);
}

} // namespace

std::string Log::Render(std::string_view line, bool styled) {
    std::string text{line};
    for (const Style& style : Styles) {
        // The search resumes at the place of the replacement, which holds no mark-up itself, so
        // the loop ends.
        for (auto at = text.find(style.markUp); at != std::string::npos; at = text.find(style.markUp, at)) {
            text.replace(at, style.markUp.size(), styled ? style.escape : "");
        }
    }
    return text;
}

void Log::Write(Severity severity, std::string_view tag, Tint tint, fmt::string_view format, fmt::format_args args) {
    const bool captured = OnLine.ListenerCount() > 0;
    // Returns before any formatting is done. Listeners get past this filter, so they hear quiet
    // lines too.
    if (!captured && !verbose && severity != Severity::Error) {
        return;
    }
    const std::shared_ptr<const FileLine>& place = LogPlace::current;
    // Info lines never carry a place, even inside a `LogPlace`.
    const std::string line =
        (place && severity != Severity::Info ? fmt::format("{}:{}: ", place->file, place->line) : std::string{}) +
        Prefix(tag, tint) + fmt::vformat(format, args);
    if (captured) {
        // Listeners get a view of a local string and must copy it to keep it.
        OnLine.Raise(severity, line);
        return;
    }
    static constexpr std::array Labels{"", "warning: ", "error: "};
    // Asked once per run; output redirected to a file gets no escape codes.
    static const bool styled = isatty(STDERR_FILENO) != 0;
    const std::string printed = Labels.at(static_cast<std::size_t>(severity)) + Render(line, styled) + '\n';
    std::fputs(printed.c_str(), stderr);
}

} // namespace engine
