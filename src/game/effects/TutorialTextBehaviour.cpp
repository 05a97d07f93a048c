/*
 * Sorts the entries by room when created, then listens for entered rooms and activates the one
 * entry whose index equals the room id, deactivating the others.
 */
#include "game/effects/TutorialTextBehaviour.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Schema.h"
#include "game/grid/EventChannel.h"

namespace game {

ENGINE_COMPONENT(TutorialTextBehaviour);

void TutorialTextBehaviour::Describe(engine::Schema<TutorialTextBehaviour>& schema) {
    schema.Setting("roomsTutorialText", &TutorialTextBehaviour::roomsTutorialText);
}

void TutorialTextBehaviour::RoomTutorialText::Describe(engine::Schema<RoomTutorialText>& schema) {
    schema.Setting("roomId", &RoomTutorialText::roomId);
    schema.Setting("parrentObject", &RoomTutorialText::parrentObject);
}

void TutorialTextBehaviour::OnCreate() {
    // ShowTextOf uses the index as the id, which needs this order: ids 2, 0, 1 become 0, 1, 2, and
    // index 2 then holds room 2.
    std::ranges::stable_sort(roomsTutorialText, {}, &RoomTutorialText::roomId);
}

void TutorialTextBehaviour::OnStart() {
    if (EventChannel* channel = EventChannel::Instance()) {
        channel->OnRoomEntered.Add(this, &TutorialTextBehaviour::ShowTextOf);
    }
}

void TutorialTextBehaviour::ShowTextOf(int roomId) {
    for (std::size_t index = 0; index < roomsTutorialText.size(); ++index) {
        if (const auto& text = roomsTutorialText[index].parrentObject) {
            // Compares signed with unsigned by value, so an id of −1 matches no index and hides
            // the texts.
            text->SetActive(std::cmp_equal(index, roomId));
        }
    }
}

} // namespace game
