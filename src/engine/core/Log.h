#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "engine/core/Data.h"
#include "engine/core/Event.h"

namespace engine {

enum class Severity { Info, Warning, Error };

/// The colours of the log's mark-up. They mark the kind of event, not its severity.
enum class Tint { Plain, Cyan, Green, Yellow, Orange, Red, Magenta };

/// Writes lines to standard error. "<color=…>" and "<b>" become terminal styles, or are stripped.
class Log {
public:
    /// Hears every line with its mark-up. While anything listens, nothing is printed.
    static inline Event<Severity, std::string_view> OnLine;

    /// Unless verbose, only errors are printed.
    static void SetVerbose(bool on) { verbose = on; }

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Severity::Info, {}, Tint::Plain, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Severity::Warning, {}, Tint::Plain, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Severity::Error, {}, Tint::Plain, format, fmt::make_format_args(args...));
    }

    /// `line` with its mark-up turned into terminal styles, or without it.
    static std::string Render(std::string_view line, bool styled);

private:
    friend struct LogChannel;

    static void Write(Severity severity, std::string_view tag, Tint tint, fmt::string_view format,
                      fmt::format_args args);

    static inline bool verbose = false;
};

/// While one lives, warnings and errors begin with its place, such as the file and line that an object of the scene
/// was described at. Places nest: an inner one holds until it ends.
class LogPlace {
public:
    explicit LogPlace(std::shared_ptr<const FileLine> place) : outer(std::exchange(current, std::move(place))) {}
    ~LogPlace() { current = std::move(outer); }
    LogPlace(const LogPlace&) = delete;
    LogPlace& operator=(const LogPlace&) = delete;

private:
    friend class Log;

    static inline std::shared_ptr<const FileLine> current;
    std::shared_ptr<const FileLine> outer;
};

/// Logs lines that begin with "[tag] ", or with "<color=cyan>[tag]</color> " when tinted.
/// As a setting it reads as a bool, which makes it a component's debug flag.
struct LogChannel {
    std::string_view tag;
    bool enabled = true;

    template <class... Args>
    void Info(Tint tint, fmt::format_string<Args...> format, Args&&... args) const {
        Write(Severity::Info, tint, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void Warning(Tint tint, fmt::format_string<Args...> format, Args&&... args) const {
        Write(Severity::Warning, tint, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void Error(Tint tint, fmt::format_string<Args...> format, Args&&... args) const {
        Write(Severity::Error, tint, format, fmt::make_format_args(args...));
    }

private:
    void Write(Severity severity, Tint tint, fmt::string_view format, fmt::format_args args) const {
        if (enabled) {
            Log::Write(severity, tag, tint, format, args);
        }
    }
};

} // namespace engine
