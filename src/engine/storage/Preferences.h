#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Service.h"

namespace engine {

/// Numbers by name that last from one run to the next. A damaged file is set aside, and the defaults serve. Of a file
/// with entries that are not numbers, a copy is set aside, and those entries take their defaults.
class Preferences : public Service<Preferences> {
public:
    Preferences();
    /// Saves, so that nothing is lost however the game is left.
    ~Preferences();

    bool Has(std::string_view key) const { return values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    /// None unless such a number is stored and lies within the limits.
    std::optional<int> FindInt(std::string_view key, int lowest, int highest) const;
    std::optional<float> FindFloat(std::string_view key, float lowest, float highest) const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }

    /// Writes the file if anything has changed. A failure is an error in the log.
    void Save();

private:
    double Number(std::string_view key, double fallback, double limit) const;
    void Set(std::string_view key, double value);

    std::map<std::string, double, std::less<>> values;
    bool changed = false;
};

} // namespace engine
