/*
 * Describes how schemes, maps, actions and bindings are read from data, and checks what the single
 * settings cannot tell. Control paths are resolved to controls while reading, so that
 * `ControlPath::ValueOf` later needs no text. Scheme names are checked last, once the whole asset
 * is there.
 */
#include "engine/input/ActionsAsset.h"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, glm::vec2>, 4> StickSides{
    {{"/up", {0.0f, 1.0f}}, {"/down", {0.0f, -1.0f}}, {"/left", {-1.0f, 0.0f}}, {"/right", {1.0f, 0.0f}}}};

// Walks the data instead of the finished bindings, so that a complaint belongs to the very entry
// that names the unknown scheme. A binding without a scheme passes.
void CheckSchemeNames(ActionsAsset& asset, const Data& data, Reader& /*reader*/) {
    for (const Data& map : data.At("maps").Items()) {
        for (const Data& action : map.At("actions").Items()) {
            for (const Data& binding : action.At("bindings").Items()) {
                const Data* scheme = binding.Find("scheme");
                if (scheme && std::ranges::count(asset.schemes, scheme->Text(), &ControlScheme::name) == 0) {
                    scheme->Expected("the name of one of the schemes");
                }
            }
        }
    }
}

} // namespace

void ControlScheme::Describe(Schema<ControlScheme>& schema) {
    schema.Setting("name", &ControlScheme::name).Required();
    schema.Setting("devices", &ControlScheme::devices).Required();
}

ControlPath ControlPath::Read(const Data& data, Reader& /*reader*/) {
    ControlPath path;
    path.text = data.Text();
    std::string_view control = path.text;
    for (const auto& [ending, side] : StickSides) {
        // Tests the full text, not the shortened one, so at most one ending comes off.
        // "<Gamepad>/leftStick/up" leaves "<Gamepad>/leftStick" with the side (0, 1), while
        // "<Gamepad>/leftStick/left/up" loses only "/up" and then matches no control.
        if (path.text.ends_with(ending)) {
            control.remove_suffix(ending.size());
            path.side = side;
        }
    }
    path.controls = FindControls(control);
    // The check for an empty list has to come first, as the other looks at the first control. One
    // is enough there: a path with a side cannot be that of a usage, so it finds a single control.
    if (path.controls.empty() || (path.side != glm::vec2{} && InfoOf(path.controls[0]).kind != ControlKind::Stick)) {
        data.Expected("the path of a control, such as \"<Keyboard>/w\"");
    }
    return path;
}

glm::vec2 ControlPath::ValueOf(Control control) const {
    const glm::vec2 value = Input::Get().Value(control);
    // Any lean towards the side counts, so a stick pushed to the upper right presses both "/up"
    // and "/right". The result has the form of a button's value, (1, 0) or zero, whichever side it
    // is.
    return side == glm::vec2{} ? value : glm::vec2{glm::dot(value, side) > 0.0f ? 1.0f : 0.0f, 0.0f};
}

void Binding::Describe(Schema<Binding>& schema) {
    schema.Setting("name", &Binding::name);
    schema.Setting("scheme", &Binding::scheme);
    schema.Setting("path", &Binding::path);
    schema.Setting("up", &Binding::up);
    schema.Setting("down", &Binding::down);
    schema.Setting("left", &Binding::left);
    schema.Setting("right", &Binding::right);
    schema.AfterRead([](Binding& binding, const Data& data, Reader& /*reader*/) {
        const bool isComposite =
            binding.up.size() + binding.down.size() + binding.left.size() + binding.right.size() > 0;
        // True in both bad cases: with a path and sides together, and with neither of them. A path
        // that was left out has no controls.
        if (isComposite != binding.path.controls.empty()) {
            data.Expected("either a path or the sides of a composite");
        }
    });
}

void ActionDefinition::Describe(Schema<ActionDefinition>& schema) {
    schema.Setting("name", &ActionDefinition::name).Required();
    schema.Setting("kind", &ActionDefinition::kind);
    schema.Setting("checksInitialState", &ActionDefinition::checksInitialState);
    schema.Setting("holdTime", &ActionDefinition::holdTime).AtLeast(0.0f);
    schema.Setting("bindings", &ActionDefinition::bindings).Required();
}

void ActionMapDefinition::Describe(Schema<ActionMapDefinition>& schema) {
    schema.Setting("name", &ActionMapDefinition::name).Required();
    schema.Setting("actions", &ActionMapDefinition::actions).Required();
}

void ActionsAsset::Describe(Schema<ActionsAsset>& schema) {
    schema.Setting("schemes", &ActionsAsset::schemes);
    schema.Setting("maps", &ActionsAsset::maps).Required();
    schema.AfterRead(&CheckSchemeNames);
}

} // namespace engine
