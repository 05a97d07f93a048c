/*
 * Turns one line of a script into one action on the session. The first word picks a handler from a
 * table, and the handler takes its own words off the same `Arguments`, so the order in which it
 * reads them is the syntax of the command. Playing a script runs its lines through `RunLine`
 * again, and the session carries the folder and the list of scripts being played from one level to
 * the next. Bad words and unmet expectations become a `Failure`, to which each script on the way
 * out adds its name and line.
 */
#include "Commands.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Arguments.h"
#include "Monkey.h"
#include "Session.h"
#include "Settle.h"
#include "State.h"
#include "Walk.h"

namespace playtest {
namespace {

using engine::Control;

// In seconds. At 60 frames a second this comes to 5,184,000 frames, which an int holds easily.
constexpr float LongestWait = 86400.0f;
constexpr int Largest = 1'000'000'000;

// The result refers into the table, so it must not outlive it. A table made within the call lasts
// until the end of the full expression, which is long enough to pass the value on.
template <class Value>
const Value& Choose(const std::map<std::string, Value>& table, const std::string& name) {
    if (const auto found = table.find(name); found != table.end()) {
        return found->second;
    }
    std::string names;
    for (const auto& [known, value] : table) {
        names += " " + known;
    }
    throw Failure{fmt::format("expected one of{}, found \"{}\"", names, name)};
}

// Names must match exactly, capitals included: "W" is found, while "w" fails with the list of
// known names.
Control ReadKey(Arguments& arguments) {
    static const std::map<std::string, Control> keys{
        {"W", Control::W},
        {"A", Control::A},
        {"S", Control::S},
        {"D", Control::D},
        {"Up", Control::Up},
        {"Down", Control::Down},
        {"Left", Control::Left},
        {"Right", Control::Right},
        {"E", Control::E},
        {"Escape", Control::Escape},
        {"Space", Control::Space},
        {"Enter", Control::Enter},
        {"P", Control::P},
        {"Q", Control::Q},
        {"R", Control::R},
        {"1", Control::Digit1},
        {"2", Control::Digit2},
        {"3", Control::Digit3},
        {"4", Control::Digit4},
        {"Tab", Control::Tab},
        {"Backspace", Control::Backspace},
        {"PadSouth", Control::PadSouth},
        {"PadEast", Control::PadEast},
        {"PadWest", Control::PadWest},
        {"PadNorth", Control::PadNorth},
        {"PadStart", Control::PadStart},
        {"LeftShoulder", Control::LeftShoulder},
        {"RightShoulder", Control::RightShoulder},
        {"LeftTrigger", Control::LeftTrigger},
        {"RightTrigger", Control::RightTrigger},
    };
    return Choose(keys, arguments.Word());
}

/// Scripts count pixels from the top left, as screenshots do.
glm::vec2 ReadPoint(Arguments& arguments) {
    // The game counts y from the bottom, so y is taken from the height: on a screen 720 high, "10
    // 20" becomes (10, 700).
    constexpr float Farthest = 100000.0f;
    const float x = arguments.Number(-Farthest, Farthest);
    return {x, engine::Screen::Get().Size().y - arguments.Number(-Farthest, Farthest)};
}

template <void (Hands::*Work)(Control) const>
void WorkKey(Session& session, Arguments& arguments) {
    (session.hands.*Work)(ReadKey(arguments));
}

template <void (Hands::*Work)(glm::vec2, glm::vec2) const>
void Stroke(Session& session, Arguments& arguments) {
    // Read in a statement of its own because the order in which a call evaluates its arguments is
    // unspecified. With both reads in the call, the start and the end could change places.
    const glm::vec2 from = ReadPoint(arguments);
    (session.hands.*Work)(from, ReadPoint(arguments));
}

// Takes the rest of the line as the name, so a widget's name may contain blanks. The points of
// `ReachableWidgets` go to the hands as they are, without the flip that `ReadPoint` makes.
template <void (Hands::*Work)(glm::vec2) const>
void WorkWidget(Session& session, Arguments& arguments) {
    (session.hands.*Work)(Choose(ReachableWidgets(), arguments.Rest()));
}

void Point(Session& session, Arguments& arguments) {
    session.hands.MoveMouse(ReadPoint(arguments));
}

void Stick(Session& session, Arguments& arguments) {
    const float x = arguments.Number(-1.0f, 1.0f);
    session.hands.Stick({x, arguments.Number(-1.0f, 1.0f)});
}

void GoTo(Session& session, Arguments& arguments) {
    const int x = arguments.WholeNumber(0, Largest);
    WalkTo(session, {x, arguments.WholeNumber(0, Largest)});
}

// Accepts "monkey 100", "monkey 100 stay", "monkey 100 7" and "monkey 100 7 stay". The 7 seeds the
// dice afresh; without a seed they carry on from where the session left them.
void Monkey(Session& session, Arguments& arguments) {
    const int inputs = arguments.WholeNumber(0, Largest);
    bool stays = arguments.Take("stay");
    if (!arguments.IsEmpty() && !stays) {
        session.dice = engine::Random{static_cast<std::uint64_t>(arguments.WholeNumber(0, Largest))};
        stays = arguments.Take("stay");
    }
    RunMonkey(session, inputs, stays ? Roaming::StaysInPlay : Roaming::Anywhere);
}

void Wait(Session& session, Arguments& arguments) {
    session.Wait(arguments.Number(0.0f, LongestWait));
}

/// A value that a script looks for at a place in the state.
struct Expectation {
    nlohmann::json::json_pointer place;
    nlohmann::json value;
};

// The first word is a JSON pointer and all the rest is JSON: "/player/cell [3, 4]" looks for the
// array [3, 4]. The library's exceptions do not derive from `std::runtime_error`, so they are
// turned into a `Failure` here for `Play` to catch and label with a line.
Expectation ReadExpectation(Arguments& arguments) try {
    nlohmann::json::json_pointer place{arguments.Word()};
    return {std::move(place), nlohmann::json::parse(arguments.Rest())};
} catch (const nlohmann::json::exception& error) {
    throw Failure{error.what()};
}

bool Holds(const Expectation& expectation) {
    const nlohmann::json state = ReadState();
    // The state is const, so indexing cannot add a missing place, and `contains` has to be asked
    // first.
    return state.contains(expectation.place) && state[expectation.place] == expectation.value;
}

/// Waits up to so many turns for the state to hold a value.
template <int Turns>
void Expect(Session& session, Arguments& arguments) {
    const Expectation expectation = ReadExpectation(arguments);
    // Looks once more often than it taps: with 0 turns it looks once and taps nothing, with 500 it
    // looks up to 501 times. A missing place fails at once instead of being waited for.
    for (int turn = 0;; ++turn) {
        const nlohmann::json state = ReadState();
        if (!state.contains(expectation.place)) {
            throw Failure{"the state has nothing there"};
        }
        if (state[expectation.place] == expectation.value) {
            return;
        }
        if (turn == Turns) {
            throw Failure{fmt::format("found {:.2000}", state[expectation.place].dump())};
        }
        session.hands.Tap(engine::Control::Space);
        Settle(session);
    }
}

/// Would play forever, and overflow the stack, if it played one that is playing already.
void EnterScript(Session& session, const std::filesystem::path& file) {
    std::vector<std::filesystem::path>& playing = session.scriptsPlaying;
    // Made canonical so that two spellings of one path, such as "a.txt" and "x/../a.txt", compare
    // equal.
    playing.push_back(std::filesystem::weakly_canonical(file));
    // The search always finds something, at the latest the entry just added. An earlier find is a
    // repeat: [a, b, a] reports the ring "a, b, a", while [a, a] is a script that plays itself.
    if (const auto first = std::ranges::find(playing, playing.back()); first != playing.end() - 1) {
        if (first == playing.end() - 2) {
            throw Failure{fmt::format("{} plays itself", file.filename().string())};
        }
        std::vector<std::string> ring;
        for (auto each = first; each != playing.end(); ++each) {
            ring.push_back(each->filename().string());
        }
        throw Failure{fmt::format("the scripts play one another in a ring: {}", fmt::join(ring, ", "))};
    }
}

/// Plays another script, named from the folder of this one, up to the first of its lines after which the state holds
/// the value, when one is given.
void Play(Session& session, Arguments& arguments) {
    const std::filesystem::path file = session.scriptFolder / arguments.Word();
    const std::optional<Expectation> end =
        arguments.IsEmpty() ? std::nullopt : std::optional{ReadExpectation(arguments)};
    std::ifstream script{file};
    if (!script) {
        throw Failure{fmt::format("cannot read {}", file.string())};
    }
    EnterScript(session, file);
    // Scripts named inside this one are looked up from its own folder, so the caller's folder is
    // kept and put back after the last line.
    const std::filesystem::path folder = std::exchange(session.scriptFolder, file.parent_path());
    bool ended = false;
    std::string line;
    for (int number = 1; !ended && std::getline(script, line); ++number) {
        try {
            RunLine(session, line);
        } catch (const std::runtime_error& error) {
            throw Failure{fmt::format("{} line {}: {}: {}", file.filename().string(), number, line, error.what())};
        }
        // Asked only after a line has run, so a state that holds the value from the start still
        // lets the first line play.
        ended = end && Holds(*end);
    }
    session.scriptFolder = folder;
    session.scriptsPlaying.pop_back();
    if (end && !ended) {
        throw Failure{fmt::format("the state never held {} at {}", end->value.dump(), end->place.to_string())};
    }
}

void PrintState(Session& /*session*/, Arguments& /*arguments*/) {
    // Prints a single line. Bytes that are not valid UTF-8 are replaced, where the default would
    // throw, and `std::endl` flushes so that a reader gets each state at once.
    std::cout << ReadState().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
}

void Screenshot(Session& session, Arguments& arguments) {
    session.Screenshot(arguments.Rest());
}

void Listen(Session& session, Arguments& arguments) {
    constexpr float LongestRecording = 600.0f;
    const float seconds = arguments.Number(0.0f, LongestRecording);
    session.Listen(seconds, arguments.Rest());
}

const std::map<std::string, void (*)(Session&, Arguments&)> Commands{
    {"key", &WorkKey<&Hands::Tap>},
    {"press", &WorkKey<&Hands::Press>},
    {"release", &WorkKey<&Hands::Release>},
    {"click", &WorkWidget<&Hands::Click>},
    {"tap", &WorkWidget<&Hands::Touch>},
    {"point", &Point},
    {"drag", &Stroke<&Hands::Drag>},
    {"swipe", &Stroke<&Hands::Swipe>},
    {"stick", &Stick},
    {"goto", &GoTo},
    {"monkey", &Monkey},
    {"play", &Play},
    {"wait", &Wait},
    {"settle", [](Session& session, Arguments& /*arguments*/) { Settle(session); }},
    {"expect", &Expect<0>},
    {"until", &Expect<500>},
    {"state", &PrintState},
    {"screenshot", &Screenshot},
    {"listen", &Listen},
};

} // namespace

void RunLine(Session& session, std::string_view line) {
    Arguments arguments{line};
    if (!arguments.IsEmpty()) {
        Choose(Commands, arguments.Word())(session, arguments);
        // Comes after the handler, because only the handler knows how many words it takes. A
        // surplus word therefore fails the line once the command has already had its effect.
        arguments.End();
    }
}

} // namespace playtest
