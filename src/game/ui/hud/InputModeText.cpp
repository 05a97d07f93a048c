/*
 * Writes one of two set texts on the object's label, once at the start and again at each change of
 * input mode that the player's controller reports.
 */
#include "game/ui/hud/InputModeText.h"

#include "engine/scene/Schema.h"
#include "engine/widgets/Label.h"
#include "game/player/GridCharacterController.h"

namespace game {

ENGINE_COMPONENT(InputModeText);

void InputModeText::Describe(engine::Schema<InputModeText>& schema) {
    schema.Requires<engine::Label>();
    schema.Setting("keys", &InputModeText::keys).Required();
    schema.Setting("swipes", &InputModeText::swipes).Required();
}

void InputModeText::OnStart() {
    if (GridCharacterController* player = GridCharacterController::Instance()) {
        player->OnInputModeChanged.Add(this, [this] { Show(); });
    }
    Show();
}

void InputModeText::Show() const {
    const GridCharacterController* player = GridCharacterController::Instance();
    // Without a player the text for keys is shown; the one for swipes needs a player whose
    // keyboard input is off.
    Object().Get<engine::Label>()->SetText(player && !player->IsKeyboardInputEnabled() ? swipes : keys);
}

} // namespace game
