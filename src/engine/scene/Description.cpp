/*
 * Applies a type's declared settings to an object whose type is known only to the stored
 * functions. Read first checks the keys of every layer, then fills the settings in order of
 * declaration, and lastly runs the afterRead steps, which can therefore rely on all settings. Copy
 * walks the same settings between two objects of the described type.
 */
#include "engine/scene/Description.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/Data.h"

namespace engine {
namespace {

std::string DescribeLimits(const SettingInfo& setting) {
    // Callers come here only with at least one finite limit, so without a lowest there is a
    // highest to name.
    if (!std::isfinite(setting.lowest)) {
        return fmt::format("a number of at most {}", setting.highest);
    }
    if (std::isfinite(setting.highest)) {
        return fmt::format("a number from {} to {}", setting.lowest, setting.highest);
    }
    return fmt::format("a number {} {}", setting.lowestExcluded ? "above" : "of at least", setting.lowest);
}

void CheckLimits(const SettingInfo& setting, const Data& data) {
    if (data.Is(Data::Kind::Number)) {
        const float value = data.Float();
        if (value < setting.lowest || value > setting.highest || (setting.lowestExcluded && value == setting.lowest)) {
            data.Expected(DescribeLimits(setting));
        }
    } else if (data.Is(Data::Kind::List) || data.Is(Data::Kind::Record)) {
        // Lists and records are searched to any depth: with limits 0 to 1, [[0.5, 2], [1]] is
        // refused at the 2. Texts and other kinds pass unchecked.
        for (const Data& inner : data.Is(Data::Kind::List) ? data.Items() : data.Members()) {
            CheckLimits(setting, inner);
        }
    }
}

const Data* FindInLayers(std::span<const Data* const> layers, std::string_view name) {
    // Goes backwards, so that the last layer to give the name wins over the templates before it.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (const Data* given = (*layer)->Find(name)) {
            return given;
        }
    }
    return nullptr;
}

} // namespace

void Description::Read(Reader& reader, std::span<const Data* const> layers, void* target) const {
    for (const Data* layer : layers) {
        for (const Data& member : layer->Members()) {
            if (std::ranges::find(keys, member.Key()) == keys.end()) {
                member.UnknownKey(keys);
            }
        }
    }
    for (const SettingInfo& setting : settings) {
        const Data* given = FindInLayers(layers, setting.name);
        if (given) {
            if (std::isfinite(setting.lowest) || std::isfinite(setting.highest)) {
                CheckLimits(setting, *given);
            }
            setting.read(reader, *given, setting.locate(target));
        } else if (setting.required) {
            // The fault is laid to the last layer, so `layers` must not be empty.
            layers.back()->Fail(fmt::format("expected a member \"{}\"", setting.name));
        }
        if (setting.adjust) {
            setting.adjust(reader, setting.locate(target), given);
        }
    }
    for (const auto& finish : afterRead) {
        finish(target, *layers.back(), reader);
    }
}

void Description::Copy(void* from, void* to, const CopyMap& copies) const {
    for (const SettingInfo& setting : settings) {
        setting.copy(setting.locate(from), setting.locate(to), copies);
    }
}

const ActionInfo* Description::FindAction(std::string_view name) const {
    const auto found = std::ranges::find(actions, name, &ActionInfo::name);
    // The pointer leads into `actions`, so that vector must not grow while a Wire still holds it.
    return found == actions.end() ? nullptr : &*found;
}

} // namespace engine
