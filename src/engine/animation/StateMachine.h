#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/StateBehaviour.h"
#include "engine/animation/Track.h"
#include "engine/scene/Assets.h"

namespace engine {

enum class ParameterKind { Float, Bool, Trigger };

constexpr auto EnumNames(ParameterKind /*value*/) {
    return std::array{"Float", "Bool", "Trigger"};
}

/// What an animator plays, with every name resolved to a position. The format is told in docs/art.md.
struct StateMachine : Asset {
    static constexpr std::string_view Folder = "animators";
    static std::shared_ptr<StateMachine> Create(const Data& data, Reader& reader);

    struct Parameter {
        std::string name;
        ParameterKind kind = ParameterKind::Float;
    };

    struct ClipEvent {
        float phase = 0.0f;
        std::string action;
    };

    struct Clip {
        /// How far the clip has come after so many seconds, from 0 to 1.
        float PhaseAt(double seconds) const;

        float length = 1.0f;
        bool loops = false;
        /// One for each of the machine's parts.
        std::vector<Track> tracks;
        /// Earliest first.
        std::vector<ClipEvent> events;
    };

    /// A second clip that takes over as a float goes from 0 to 1.
    struct Blend {
        Clip clip;
        std::size_t parameter = 0;
    };

    struct Condition {
        std::size_t parameter = 0;
        bool value = true;
    };

    struct Transition {
        std::size_t target = 0;
        std::optional<std::size_t> trigger;
        std::vector<Condition> conditions;
        float fade = 0.0f;
    };

    struct State {
        std::string name;
        Clip clip;
        std::optional<Blend> blend;
        std::vector<StateBehaviour::Factory> behaviours;
        std::vector<Transition> transitions;
        /// Taken after one pass through the clip.
        std::optional<Transition> next;
    };

    std::vector<Parameter> parameters;
    /// Paths from the animator's object.
    std::vector<std::string> parts;
    /// An animator begins in the first.
    std::vector<State> states;
};

} // namespace engine
