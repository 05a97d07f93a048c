#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

// A scene may leave out any widget of a panel. These then do nothing.

namespace game {

inline void SetText(const engine::Ref<engine::Label>& label, std::string_view text) {
    if (label) {
        label->SetText(text);
    }
}

inline void SetActive(const engine::Ref<engine::SceneObject>& object, bool on) {
    if (object) {
        object->SetActive(on);
    }
}

template <class Owner, class Listener>
void ListenToClick(const engine::Ref<engine::Button>& button, Owner* owner, Listener listener) {
    if (button) {
        button->onClick.Add(owner, listener);
    }
}

} // namespace game
