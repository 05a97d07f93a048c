#include "engine/storage/Preferences.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Data.h"
#include "engine/core/Log.h"
#include "engine/storage/UserFolder.h"

namespace engine {
namespace {

constexpr std::string_view FileName = "preferences.json";

/// A name beside the file that no other file has, so that the copies set aside before are kept.
std::string NameAside(const std::string& file) {
    std::string aside = file + ".damaged";
    std::error_code error;
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy) {
        aside = fmt::format("{}.damaged.{}", file, copy);
    }
    return aside;
}

/// Moves the file, or copies it, to a name aside. Gives that name, or nothing when that failed.
std::string SetAside(const std::string& file, bool keepsFile) {
    const std::string aside = NameAside(file);
    std::error_code error;
    if (keepsFile) {
        std::filesystem::copy_file(file, aside, error);
    } else {
        std::filesystem::rename(file, aside, error);
    }
    return error ? std::string{} : aside;
}

} // namespace

Preferences::Preferences() {
    const std::string file = UserFolder::Get().PathOf(FileName);
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) {
        return;
    }
    std::vector<std::string> unusable;
    try {
        const auto stored = Data::ReadFile(file);
        for (const Data& member : stored->Members()) {
            try {
                values[member.Key()] = member.Number();
            } catch (const DataError& error) {
                unusable.emplace_back(error.what());
            }
        }
    } catch (const DataError& error) {
        // The player has to hear, verbose or not, that a file of theirs has been moved, and why.
        values.clear();
        if (const std::string aside = SetAside(file, false); !aside.empty()) {
            Log::Error("The preferences are damaged and have been set aside as {}: {}", aside, error.what());
        } else {
            Log::Error("The preferences are damaged and could not be set aside: {}", error.what());
        }
        return;
    }
    if (unusable.empty()) {
        return;
    }
    const std::string aside = SetAside(file, true);
    // Once the copy is made, the file is written again without those entries, so that they are set aside once.
    changed = !aside.empty();
    Log::Error("Some preferences are not numbers, and take their defaults; {}: {}",
               aside.empty() ? "the file could not be copied" : "the file has been copied to " + aside,
               fmt::join(unusable, "; "));
}

Preferences::~Preferences() {
    Save();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return static_cast<int>(Number(key, fallback, std::numeric_limits<int>::max()));
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return static_cast<float>(Number(key, fallback, std::numeric_limits<float>::max()));
}

std::optional<int> Preferences::FindInt(std::string_view key, int lowest, int highest) const {
    const int value = GetInt(key);
    const bool isWhole = static_cast<float>(value) == GetFloat(key);
    return Has(key) && isWhole && value >= lowest && value <= highest ? std::optional{value} : std::nullopt;
}

std::optional<float> Preferences::FindFloat(std::string_view key, float lowest, float highest) const {
    const float value = GetFloat(key);
    return Has(key) && value >= lowest && value <= highest ? std::optional{value} : std::nullopt;
}

void Preferences::Save() {
    if (!changed) {
        return;
    }
    const UserFolder& folder = UserFolder::Get();
    if (folder.PathOf(FileName).empty()) {
        // Where the folder should have been, and why it is not, was told when the game began.
        Log::Error("The preferences could not be saved, as there is no folder for them.");
    } else if (const std::error_code error = folder.Write(FileName, nlohmann::json(values).dump(4) + '\n')) {
        Log::Error("The preferences could not be saved to {}: {}", folder.PathOf(FileName), error.message());
    } else {
        changed = false;
    }
}

double Preferences::Number(std::string_view key, double fallback, double limit) const {
    const auto found = values.find(key);
    return found == values.end() ? fallback : std::clamp(found->second, -limit, limit);
}

void Preferences::Set(std::string_view key, double value) {
    const auto found = values.find(key);
    if (std::isfinite(value) && (found == values.end() || found->second != value)) {
        values[std::string{key}] = value;
        changed = true;
    }
}

} // namespace engine
