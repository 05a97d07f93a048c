/*
 * Runs a state machine and shows the resulting poses on an object's parts. Setters store values
 * and triggers and raise `transitionsMayOpen`; `Advance` then takes the open transitions, plays
 * the clip up to the frame's end or its own, and repeats while the state runs out. Behaviours and
 * clip events are called along the way and may set parameters. `ShowPose` comes last, so a frame
 * that passes through several states shows one pose.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"

namespace engine {

ENGINE_COMPONENT(Animator);

void Animator::Describe(Schema<Animator>& schema) {
    schema.Setting("machine", &Animator::machine);
    schema.AfterRead([](Animator& animator, const Data& data, Reader& /*reader*/) {
        if (animator.machine) {
            for (const std::string& path : animator.machine->parts) {
                if (!animator.Object().FindChild(path)) {
                    data.Fail(fmt::format("expected a part \"{}\" below this object", path));
                }
            }
        }
    });
}

void Animator::OnCreate() {
    if (!machine) {
        return;
    }
    for (const State& state : machine->states) {
        auto& own = behaviours.emplace_back();
        for (const StateBehaviour::Factory& create : state.behaviours) {
            own.push_back(create());
        }
    }
    for (const std::string& path : machine->parts) {
        parts.emplace_back(Object().FindChild(path));
    }
    fadeOrigin.resize(parts.size());
    // Shows the start of the first state; its behaviours are entered only with the first
    // `Advance`.
    ShowPose();
}

// Parameters

std::optional<std::size_t> Animator::FindParameter(std::string_view name, ParameterKind kind) const {
    for (std::size_t index = 0; machine && index < machine->parameters.size(); ++index) {
        if (machine->parameters[index].kind == kind && machine->parameters[index].name == name) {
            return index;
        }
    }
    Log::Error("The animator of {} has no {} parameter \"{}\"", Object().Name(), NameOf(kind), name);
    return std::nullopt;
}

// Values may be set before `OnCreate`, so they grow on demand.
void Animator::SetValue(std::optional<std::size_t> parameter, float value) {
    // An unchanged value is dropped, which spares a new search for transitions.
    if (parameter && ValueOf(parameter) != value) {
        values.resize(machine->parameters.size());
        values[*parameter] = value;
        transitionsMayOpen = true;
    }
}

float Animator::ValueOf(std::optional<std::size_t> parameter) const {
    return parameter && !values.empty() ? values[*parameter] : 0.0f;
}

float Animator::GetFloat(std::string_view name) const {
    return ValueOf(FindParameter(name, ParameterKind::Float));
}

void Animator::SetFloat(std::string_view name, float value) {
    SetValue(FindParameter(name, ParameterKind::Float), value);
}

bool Animator::GetBool(std::string_view name) const {
    return ValueOf(FindParameter(name, ParameterKind::Bool)) != 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
    SetValue(FindParameter(name, ParameterKind::Bool), value ? 1.0f : 0.0f);
}

void Animator::SetTrigger(std::string_view name) {
    if (const auto trigger = FindParameter(name, ParameterKind::Trigger)) {
        // Setting it again moves it to the back of the queue and keeps it from being served twice.
        std::erase(setTriggers, *trigger);
        setTriggers.push_back(*trigger);
        transitionsMayOpen = true;
    }
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::ranges::any_of(setTriggers,
                               [&](std::size_t trigger) { return machine->parameters[trigger].name == name; });
}

// States

std::string_view Animator::StateName() const {
    return machine ? Current().name : std::string_view{};
}

void Animator::Advance(float seconds) {
    if (!machine || seconds <= 0.0f || !IsRunning()) {
        return;
    }
    if (!std::exchange(hasBegun, true)) {
        Enter(0);
    }
    for (double remaining = seconds; IsRunning();) {
        // Transitions come before `next`: a state whose conditions hold is left without playing
        // its clip.
        TakeOpenTransitions();
        const State& state = Current();
        if (!state.next || timeInState + remaining < state.clip.length) {
            PlayUntil(timeInState + remaining);
            break;
        }
        // With 0.3 left at 0.4 in a clip of 0.5, 0.1 finishes the clip and 0.2 goes to the next
        // state. The clamp absorbs rounding.
        remaining = std::max(0.0, remaining - (state.clip.length - timeInState));
        PlayUntil(state.clip.length);
        Take(*state.next);
    }
    ShowPose();
}

// The first match in the machine's order wins. With no trigger given, only transitions that name
// none qualify, since an empty optional equals only another.
const Animator::Transition* Animator::FindOpenTransition(std::optional<std::size_t> trigger) const {
    const auto holds = [this](const StateMachine::Condition& condition) {
        return (ValueOf(condition.parameter) != 0.0f) == condition.value;
    };
    for (const Transition& transition : Current().transitions) {
        // Without a trigger to use up, a transition into its own state would restart it for ever.
        if (transition.trigger == trigger && (trigger || transition.target != current) &&
            std::ranges::all_of(transition.conditions, holds)) {
            return &transition;
        }
    }
    return nullptr;
}

// Triggers are served before transitions that need none, and one that the current state cannot use
// stays set. At the hop limit the flag is left raised, so the next call carries on.
void Animator::TakeOpenTransitions() {
    // The limit cuts short a ring of states whose conditions all hold.
    for (std::size_t hops = 0; hops < machine->states.size() && std::exchange(transitionsMayOpen, false); ++hops) {
        const auto served =
            std::ranges::find_if(setTriggers, [this](std::size_t trigger) { return FindOpenTransition(trigger); });
        std::optional<std::size_t> trigger;
        if (served != setTriggers.end()) {
            trigger = *served;
            // Removed before `Take`, so that a behaviour which sets it again there is not undone.
            setTriggers.erase(served);
        }
        if (const Transition* transition = FindOpenTransition(trigger)) {
            Take(*transition);
        }
    }
}

void Animator::Take(const Transition& transition) {
    // Must come before anything changes, since `PoseOf` reads the old state, time and fade. If a
    // fade is under way, its mixed pose becomes the new origin.
    for (std::size_t part = 0; part < parts.size(); ++part) {
        fadeOrigin[part] = PoseOf(part);
    }
    for (const auto& behaviour : behaviours[current]) {
        behaviour->OnStateExit(*this);
    }
    fade = transition.fade;
    Enter(transition.target);
}

void Animator::Enter(std::size_t state) {
    current = state;
    timeInState = 0.0;
    eventsCalled = 0;
    transitionsMayOpen = true;
    poseIsFinal = false;
    for (const auto& behaviour : behaviours[current]) {
        behaviour->OnStateEnter(*this);
    }
}

void Animator::PlayUntil(double seconds) {
    timeInState = seconds;
    CallDueEvents();
    for (const auto& behaviour : behaviours[current]) {
        behaviour->OnStateUpdate(*this, static_cast<float>(seconds / Current().clip.length));
    }
}

// `eventsCalled` alone gives pass and event. With events at phases 0.25 and 0.5 in a looping clip
// of 2 seconds, a count of 3 means pass 1, event 1, due at (1 + 0.5) * 2 = 3 seconds. The early
// return depends on events sorted by phase.
void Animator::CallDueEvents() {
    const StateMachine::Clip& clip = Current().clip;
    while (!clip.events.empty() && !IsBeingDestroyed()) {
        const std::size_t pass = eventsCalled / clip.events.size();
        const StateMachine::ClipEvent& event = clip.events[eventsCalled % clip.events.size()];
        if ((pass > 0 && !clip.loops) || (static_cast<double>(pass) + event.phase) * clip.length > timeInState) {
            return;
        }
        ++eventsCalled;
        if (!Object().CallAction(event.action)) {
            Log::Error("No component of {} receives the clip event \"{}\"", Object().Name(), event.action);
        }
    }
}

// Poses

PartPose Animator::PoseOf(std::size_t part) const {
    const auto sample = [&](const StateMachine::Clip& clip) {
        // Each clip finds its phase by its own length, so blended clips of unequal length run at
        // their own pace.
        return clip.tracks[part].At(clip.PhaseAt(timeInState), clip.loops);
    };
    const State& state = Current();
    PartPose pose = sample(state.clip);
    if (const float weight = state.blend ? ValueOf(state.blend->parameter) : 0.0f; weight > 0.0f) {
        pose = pose.Towards(sample(state.blend->clip), std::min(weight, 1.0f));
    }
    // With a fade of 0.2, the pose at 0.05 is a quarter of the way from the origin. A fade of 0
    // skips this branch and its division.
    return timeInState < fade ? fadeOrigin[part].Towards(pose, static_cast<float>(timeInState / fade)) : pose;
}

void Animator::ShowPose() {
    if (poseIsFinal) {
        return;
    }
    for (std::size_t part = 0; part < parts.size(); ++part) {
        parts[part].Show(PoseOf(part));
    }
    const State& state = Current();
    // A blend keeps the pose open, since its parameter may still change; so does a fade longer
    // than the clip, until it ends.
    poseIsFinal = !state.clip.loops && !state.blend && timeInState >= std::max(state.clip.length, fade);
}

} // namespace engine
