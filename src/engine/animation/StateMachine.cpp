/*
 * Turns an animator file into a checked state machine, replacing the names inside it by indices.
 * The sections are read in an order that lets each refer to what came before: parameters and
 * parts, then clips, states and transitions. The indices hold because each list is filled in the
 * file's order. Mistakes are reported through the data they occur in.
 */
#include "engine/animation/StateMachine.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/scene/Schema.h"

namespace engine {
namespace {

/// Keeps a long frame from running through a ring of states without end.
constexpr float ShortestClip = 0.01f;
constexpr float LongestClip = 3600.0f;

// A section that is left out reads as an empty one.
std::span<const Data> MembersOf(const Data& record, std::string_view key) {
    const Data* member = record.Find(key);
    return member ? member->Members() : std::span<const Data>{};
}

float ReadBetween(const Data& data, float lowest, float highest) {
    if (data.Float() < lowest || data.Float() > highest) {
        data.Expected(fmt::format("a number from {} to {}", lowest, highest));
    }
    return data.Float();
}

class MachineReader {
public:
    MachineReader(const Data& file, Reader& reader, StateMachine& machine)
        : file(file), reader(reader), machine(machine) {}

    void Read() {
        file.AllowOnly({"parameters", "parts", "fade", "states", "transitions", "clips"});
        defaultFade = ReadFade(file);
        for (const Data& parameter : MembersOf(file, "parameters")) {
            machine.parameters.push_back({parameter.Key(), reader.As<ParameterKind>(parameter)});
        }
        for (const Data& part : MembersOf(file, "parts")) {
            machine.parts.push_back(part.Text());
        }
        // A clip is stored only after it is read, so a base must stand above it and clips cannot
        // build on each other in a ring.
        for (const Data& clip : MembersOf(file, "clips")) {
            StateMachine::Clip read = ReadClip(clip);
            clips.emplace(clip.Key(), std::move(read));
        }
        // States may name later ones in `next`, because `IndexIn` searches the file and not the
        // states read so far.
        for (const Data& state : file.At("states").Members()) {
            machine.states.push_back(ReadState(state));
        }
        if (machine.states.empty()) {
            file.At("states").Expected("at least one state");
        }
        if (const Data* transitions = file.Find("transitions")) {
            std::ranges::for_each(transitions->Items(), [this](const Data& entry) { AddTransition(entry); });
        }
    }

private:
    /// The position of `name` among the members of one of the file's sections.
    std::size_t IndexIn(std::string_view section, const std::string& name, const Data& mention) const {
        const auto members = MembersOf(file, section);
        const auto found = std::ranges::find(members, name, &Data::Key);
        if (found == members.end()) {
            mention.Fail(fmt::format(R"(expected one of the "{}", found "{}")", section, name));
        }
        return static_cast<std::size_t>(found - members.begin());
    }

    // Needs the parameters read already, for their kinds.
    std::size_t FindParameter(ParameterKind kind, const std::string& name, const Data& mention) const {
        const std::size_t index = IndexIn("parameters", name, mention);
        if (machine.parameters[index].kind != kind) {
            mention.Fail(fmt::format("expected a {} parameter, found \"{}\"", NameOf(kind), name));
        }
        return index;
    }

    // The file's own fade is read through here too, while `defaultFade` still holds its initial
    // 0.1.
    float ReadFade(const Data& record) const {
        const Data* fade = record.Find("fade");
        return fade ? ReadBetween(*fade, 0.0f, LongestClip) : defaultFade;
    }

    const StateMachine::Clip& NamedClip(const Data& name) const {
        const auto found = clips.find(name.Text());
        if (found == clips.end()) {
            name.Expected("the name of a clip; a clip can build only on one above it");
        }
        return found->second;
    }

    StateMachine::Clip ReadClip(const Data& data) const {
        if (data.Is(Data::Kind::Text)) {
            return NamedClip(data);
        }
        data.AllowOnly({"base", "length", "loops", "tracks", "events"});
        const Data* base = data.Find("base");
        // A copy, so length, looping, tracks and events carry over until changed below.
        StateMachine::Clip clip = base ? NamedClip(*base) : StateMachine::Clip{};
        if (const Data* length = data.Find("length")) {
            clip.length = ReadBetween(*length, ShortestClip, LongestClip);
        }
        if (const Data* loops = data.Find("loops")) {
            clip.loops = loops->Bool();
        }
        // Playback indexes tracks by part, so a clip needs an entry even for parts that it leaves
        // out.
        clip.tracks.resize(machine.parts.size());
        for (const Data& track : MembersOf(data, "tracks")) {
            reader.Read(track, clip.tracks[IndexIn("parts", track.Key(), track)]);
        }
        for (const Data& event : MembersOf(data, "events")) {
            clip.events.push_back({ReadBetween(event, 0.0f, 1.0f), event.Key()});
        }
        // Events add to those of the base: 0.2 and 0.8 with a new 0.5 become 0.2, 0.5, 0.8. The
        // animator calls them in this order and stops at the first not yet due. Equal phases keep
        // the base's events ahead.
        std::ranges::stable_sort(clip.events, {}, &StateMachine::ClipEvent::phase);
        return clip;
    }

    // Starts without trigger or conditions. `next` stays that way, as it is taken when the clip
    // runs out, while `AddTransition` fills them in.
    StateMachine::Transition TransitionTo(const Data& target, float fade) const {
        return {IndexIn("states", target.Text(), target), std::nullopt, {}, fade};
    }

    StateMachine::State ReadState(const Data& data) const {
        data.AllowOnly({"group", "clip", "blend", "next", "behaviours"});
        StateMachine::State state;
        state.name = data.Key();
        const Data* clip = data.Find("clip");
        // A state without a clip of its own plays the one that shares its name; if there is none,
        // `IndexIn` reports it.
        state.clip = ReadClip(clip ? *clip : MembersOf(file, "clips")[IndexIn("clips", state.name, data)]);
        if (const Data* blend = data.Find("blend")) {
            blend->AllowOnly({"clip", "by"});
            const Data& by = blend->At("by");
            state.blend = {ReadClip(blend->At("clip")), FindParameter(ParameterKind::Float, by.Text(), by)};
        }
        if (const Data* next = data.Find("next")) {
            state.next = TransitionTo(*next, defaultFade);
        }
        for (const Data& behaviour : MembersOf(data, "behaviours")) {
            state.behaviours.push_back(StateBehaviourKind::Read(behaviour, reader));
        }
        return state;
    }

    void AddTransition(const Data& data) {
        data.AllowOnly({"from", "to", "trigger", "when", "fade"});
        StateMachine::Transition transition = TransitionTo(data.At("to"), ReadFade(data));
        if (const Data* trigger = data.Find("trigger")) {
            transition.trigger = FindParameter(ParameterKind::Trigger, trigger->Text(), *trigger);
        }
        for (const Data& condition : MembersOf(data, "when")) {
            transition.conditions.push_back(
                {FindParameter(ParameterKind::Bool, condition.Key(), condition), condition.Bool()});
        }
        // Appended in file order, and the animator takes the first that opens, so earlier entries
        // have priority.
        for (const std::size_t source : StatesCalled(data.At("from"))) {
            machine.states[source].transitions.push_back(transition);
        }
    }

    /// The states of the group by that name, or else the one state.
    std::vector<std::size_t> StatesCalled(const Data& name) const {
        // A group wins over a state of the same name. With states 0 and 1 in a group "Ground",
        // that name gives 0 and 1; with no such group, it must be a state's.
        std::vector<std::size_t> found;
        const auto states = file.At("states").Members();
        for (std::size_t index = 0; index < states.size(); ++index) {
            const Data* group = states[index].Find("group");
            if (group && group->Text() == name.Text()) {
                found.push_back(index);
            }
        }
        return found.empty() ? std::vector{IndexIn("states", name.Text(), name)} : found;
    }

    const Data& file;
    Reader& reader;
    StateMachine& machine;
    std::map<std::string, StateMachine::Clip> clips;
    float defaultFade = 0.1f;
};

} // namespace

std::shared_ptr<StateMachine> StateMachine::Create(const Data& data, Reader& reader) {
    auto machine = std::make_shared<StateMachine>();
    MachineReader{data, reader, *machine}.Read();
    return machine;
}

// 2.5 seconds into a clip of 2 make 1.25 passes: phase 0.25 when it loops, and 1 when it does not.
// `ReadBetween` keeps lengths read from a file above zero.
float StateMachine::Clip::PhaseAt(double seconds) const {
    const double passes = seconds / length;
    return static_cast<float>(loops ? passes - std::floor(passes) : std::min(passes, 1.0));
}

} // namespace engine
