/*
 * Converts data elements into engine values and wires events to actions. The Read overloads report
 * a fault through the element that caused it. ReadWire has Resolve find the receiving object and
 * FindAction the action on it, then settles whether the argument comes from the file or from the
 * event; Wire::Call acts on that choice whenever the event is raised. Names of objects are
 * searched from the reader's current `object` outwards, so references cannot be resolved without
 * one.
 */
#include "engine/scene/Reader.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <cxxabi.h>

#include "engine/core/Log.h"
#include "engine/scene/Project.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

/// Keeps sums and products of cells far from overflow.
constexpr int MaxCoordinate = 1 << 14;
/// Wired actions that set one another off any deeper than this will never end.
constexpr int MaxWireDepth = 32;

template <int Length>
glm::vec<Length, float> ReadVector(const Data& data) {
    const auto items = data.Items(Length);
    glm::vec<Length, float> vector{};
    for (int index = 0; index < Length; ++index) {
        vector[index] = items[static_cast<std::size_t>(index)].Float();
    }
    return vector;
}

/// The one action of that name on the object or its components.
Wire FindAction(SceneObject& object, const Data& name, const Data* componentName) {
    // All matches are gathered before judging, because an ambiguous name must be reported and not
    // settled by the order of components.
    std::vector<Wire> matches;
    if (const ActionInfo* action = DescriptionOf<SceneObject>().FindAction(name.Text())) {
        matches.push_back({&object, action, {}});
    }
    for (const auto& component : object.Components()) {
        const ActionInfo* action = component->Type().GetDescription().FindAction(name.Text());
        if (action && (!componentName || componentName->Text() == component->Type().Name())) {
            matches.push_back({component.get(), action, {}});
        }
    }
    if (matches.empty()) {
        name.Expected(fmt::format("an action of \"{}\"", object.Name()));
    }
    if (matches.size() > 1) {
        name.Fail(fmt::format(R"(several components of "{}" have this action; expected a "component")", object.Name()));
    }
    return matches.front();
}

} // namespace

void Wire::Call(const std::any& raised) const {
    // Counts the wired calls now in progress, across all wires, since a circle may run through
    // several of them.
    static int depth = 0;
    // Once a circle is found, all that it has set off is dropped: two wires in it would double at every level.
    static bool isCircling = false;
    // With 32 calls in progress the next one is not made. The exchange lets only the first such
    // call log the error.
    if (depth == MaxWireDepth && !std::exchange(isCircling, true)) {
        Log::Error("The action \"{}\" is wired in a circle.", action->name);
    }
    if (!isCircling) {
        ++depth;
        // An argument from the file takes precedence over the value that the event raised.
        action->call(*target, argument.has_value() ? argument : raised);
        // The flag stays set while the calls unwind and is cleared when the outermost one returns
        // at depth 0, so the next event starts afresh.
        isCircling &= --depth > 0;
    }
}

void Reader::Read(const Data& data, std::uint8_t& value) {
    // Checked as an int, since the cast below would wrap 256 to 0.
    if (data.Int() < 0 || data.Int() > UINT8_MAX) {
        data.Expected("a number from 0 to 255");
    }
    value = static_cast<std::uint8_t>(data.Int());
}

void Reader::Read(const Data& data, Cell& value) {
    const auto items = data.Items(2);
    value = {items[0].Int(), items[1].Int()};
    if (std::max(std::abs(value.x), std::abs(value.y)) > MaxCoordinate) {
        data.Fail(fmt::format("expected coordinates from -{0} to {0}", MaxCoordinate));
    }
}

void Reader::Read(const Data& data, glm::vec2& value) {
    value = ReadVector<2>(data);
}

void Reader::Read(const Data& data, glm::vec3& value) {
    // A single number fills all three components, so 2 reads as (2, 2, 2).
    value = data.Is(Data::Kind::Number) ? glm::vec3{data.Float()} : ReadVector<3>(data);
}

void Reader::Read(const Data& data, Color& value) {
    if (data.Is(Data::Kind::List)) {
        // Three numbers make an opaque colour; any other count has to be four, with alpha last.
        value = data.Items().size() == 3 ? Color{ReadVector<3>(data), 1.0f} : ReadVector<4>(data);
        return;
    }
    const std::optional<Color> color = Project::Get().FindColor(data.Text());
    if (!color) {
        data.Expected(R"(a colour: "#RRGGBB", "#RRGGBBAA" or a name from the palette)");
    }
    value = *color;
}

void Reader::Read(const Data& data, glm::quat& value) {
    value = FromEulerAngles(ReadVector<3>(data));
}

void Reader::Read(const Data& data, LayerMask& value) {
    if (data.Is(Data::Kind::Text) && data.Text() == "all") {
        value = LayerMask::All();
    } else if (data.Is(Data::Kind::Record)) {
        data.AllowOnly({"except"});
        // The inner value goes through this same overload and is then inverted. If the excepted
        // layer is number 4, the inner mask is 0x10 and the result 0xFFFFFFEF.
        Read(data.At("except"), value);
        value = ~value;
    } else {
        value = {};
        for (const Data& name : data.Items()) {
            value = value | LayerMask::Of(ReadLayer(name));
        }
    }
}

void Reader::Read(const Data& data, LogChannel& value) {
    value.enabled = data.Bool();
}

int Reader::ReadLayer(const Data& data) {
    // Unlike LayerMask::Named, which skips unknown names, data that names a missing layer is an
    // error.
    const std::optional<int> layer = FindLayer(data.Text());
    if (!layer) {
        data.Expected("one of the project's layers");
    }
    return *layer;
}

SceneObject& Reader::Resolve(const Data& data) const {
    const std::string_view path = data.Text();
    // Only the first part of the path is searched for; without a slash that is the whole path.
    const std::string_view first = path.substr(0, path.find('/'));
    const bool isRelative = first == "." || first == "..";

    // Paths that begin with "." or ".." go to FindChild whole and skip the outward search.
    SceneObject* found = object && isRelative ? object->FindChild(path) : nullptr;
    // Widens the search one parent at a time, so the nearest match wins and equal names further
    // out do no harm. Two matches within the same scope are an error, and inactive objects count
    // too.
    for (SceneObject* scope = object; scope && !isRelative; scope = scope->Parent()) {
        std::vector<SceneObject*> matches = scope->Subtree(Inactive::Include);
        std::erase_if(matches, [&](const SceneObject* candidate) { return candidate->Name() != first; });
        if (matches.size() > 1) {
            data.Fail(fmt::format("{} objects are named \"{}\"; expected one", matches.size(), first));
        }
        if (!matches.empty()) {
            // For "Door/Handle" the first part has 4 characters, so the rest starts at 5 and is
            // "Handle". The search ends here even if the door has no such child; a door further
            // out is not tried.
            found = first == path ? matches.front() : matches.front()->FindChild(path.substr(first.size() + 1));
            break;
        }
    }
    // The holder of a scene's objects has no name, and is gone once they are in play.
    if (!found || found->Name().empty()) {
        data.Expected("the name of an object");
    }
    return *found;
}

void Reader::FailWithoutComponent(const Data& data, const std::type_info& type) {
    // __cxa_demangle allocates its result with malloc, hence std::free. It returns null on
    // failure, and then the raw type name is shown.
    const std::unique_ptr<char, void (*)(void*)> name{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free};
    data.Expected(fmt::format("an object with a {}", name ? name.get() : type.name()));
}

Wire Reader::ReadWire(const Data& data, const std::type_info& raisedType) {
    data.AllowOnly({"target", "component", "action", "argument"});
    const Data* target = data.Find("target");
    SceneObject* receiver = target ? &Resolve(*target) : object;
    if (!receiver) {
        data.Fail("expected no event wiring outside a scene or a template");
    }
    Wire wire = FindAction(*receiver, data.At("action"), data.Find("component"));

    const Data* argument = data.Find("argument");
    if (!wire.action->readArgument) {
        if (argument) {
            argument->Fail("expected no argument for this action");
        }
    } else if (argument || *wire.action->argumentType != raisedType) {
        wire.argument = wire.action->readArgument(*this, data.At("argument"));
    }
    return wire;
}

} // namespace engine
