#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/input/Control.h"
#include "engine/scene/Assets.h"

namespace engine {

class Reader;
template <class T>
class Schema;

/// A set of devices with which the game can be played.
struct ControlScheme {
    static void Describe(Schema<ControlScheme>& schema);

    std::string name;
    std::vector<Device> devices;
};

/// A path as for `FindControls`. That of a stick may go on with "/up", "/down", "/left" or "/right".
struct ControlPath {
    static ControlPath Read(const Data& data, Reader& reader);

    /// What one of its controls reads now.
    glm::vec2 ValueOf(Control control) const;

    std::string text;
    std::vector<Control> controls;
    /// Unless zero, the stick reads as a button that is pressed while it leans this way.
    glm::vec2 side{};
};

/// Either one `path`, or a composite that makes a vector out of four sets of buttons.
struct Binding {
    static void Describe(Schema<Binding>& schema);

    std::string name;
    /// Empty for a binding that belongs to every scheme.
    std::string scheme;
    ControlPath path;
    std::vector<ControlPath> up;
    std::vector<ControlPath> down;
    std::vector<ControlPath> left;
    std::vector<ControlPath> right;
};

enum class ActionKind {
    /// Performed once for each press.
    Button,
    /// Performed whenever its value becomes another that is not zero; canceled once all its bindings rest.
    Value,
    /// Like `Value`, but canceled as soon as the binding that changed last comes to rest.
    PassThrough,
};

constexpr auto EnumNames(ActionKind /*value*/) {
    return std::array{"Button", "Value", "PassThrough"};
}

struct ActionDefinition {
    static void Describe(Schema<ActionDefinition>& schema);

    std::string name;
    ActionKind kind = ActionKind::Button;
    /// Controls that are already held when the action is enabled count as if pressed in the next frame.
    bool checksInitialState = false;
    /// A button has to be held for so many seconds before it is performed.
    float holdTime = 0.0f;
    std::vector<Binding> bindings;
};

struct ActionMapDefinition {
    static void Describe(Schema<ActionMapDefinition>& schema);

    std::string name;
    std::vector<ActionDefinition> actions;
};

/// Says which controls mean what. `InputActions` brings it to life.
struct ActionsAsset : Asset {
    static constexpr std::string_view Folder = "input";
    static void Describe(Schema<ActionsAsset>& schema);

    std::vector<ControlScheme> schemes;
    std::vector<ActionMapDefinition> maps;
};

} // namespace engine
