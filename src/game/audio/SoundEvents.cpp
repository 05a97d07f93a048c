/*
 * Holds the scene's catalogue of sound events, one slot for each entry. A table of names gives
 * each slot the name under which the schema sets it, and lookups then go by enumerator. Other code
 * reaches the catalogue through its singleton, and PlaySound brings it together with AudioManager
 * to sound an entry at a position.
 */
#include "game/audio/SoundEvents.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "game/audio/AudioManager.h"

namespace game {
namespace {

// Each name has to stand at the index of its enumerator, since Describe binds it to that slot:
// pickupBucket, at index 6, names entries[6]. A new entry needs its name at the same place as in
// the enum.
constexpr std::array EntryNames{"ostrumGamePlay",
                                "ambienceWarehouse",
                                "ambienceCorridor",
                                "ventAmbience",
                                "monsterFootsteps",
                                "npcWalking",
                                "pickupBucket",
                                "dropBucket",
                                "pushCrate",
                                "pushGentlyCrate",
                                "dragCrate",
                                "laserTrap",
                                "stunnedMonster",
                                "waitClock",
                                "monsterKillNpc",
                                "electricSwitch",
                                "doorSwitch",
                                "valveSwitch",
                                "gasLeak",
                                "npcWrenchHit",
                                "monsterDraggNpc",
                                "npcStunned",
                                "npcWatterSlip",
                                "npcChoke",
                                "mainMenuMusic",
                                "gameOverScreen",
                                "mainMenuUiLoading",
                                "afterUiEvolution",
                                "buttonStartGame",
                                "buttonBlocked",
                                "buttonClick",
                                "buttonClickBack",
                                "buttonPause",
                                "buttonChooseEvolution",
                                "evolutionAnimation",
                                "expandedVision",
                                "jump",
                                "roar",
                                "strongGrab"};
// Checks the count but not the order. It does catch a lost comma, which would merge two
// neighbouring literals into one.
static_assert(EntryNames.size() == SoundEvents::EntryCount);

} // namespace

ENGINE_COMPONENT(SoundEvents);

void SoundEvents::Describe(engine::Schema<SoundEvents>& schema) {
    for (std::size_t entry = 0; entry < EntryCount; ++entry) {
        schema.Setting(EntryNames[entry], &SoundEvents::entries, entry);
    }
}

engine::SoundEvent SoundEvents::GetInteractableSound(InteractableSoundType soundType) const {
    switch (soundType) {
    case InteractableSoundType::PickupBucket: return Get(pickupBucket);
    case InteractableSoundType::PushCrate: return Get(pushCrate);
    case InteractableSoundType::DragCrate: return Get(dragCrate);
    case InteractableSoundType::DropBucket: return Get(dropBucket);
    case InteractableSoundType::PushGentlyCrate: return Get(pushGentlyCrate);
    case InteractableSoundType::MonsterDraggNpc: return Get(monsterDraggNpc);
    // None, like any type without a case of its own, gives an empty event.
    default: return {};
    }
}

void SoundEvents::OnCreate() {
    // Tested before the takeover, after which Instance() would find this very catalogue.
    if (Instance()) {
        engine::Log::Error("Found more than one SoundEvents catalogue in the scene.");
    }
    TakeOverInstance();
}

// Hands the event over as a one-shot, where the manager's own Play restarts the entry's one
// instance. Without a manager or a catalogue nothing sounds.
void PlaySound(SoundEvents::Entry entry, glm::vec3 position) {
    const SoundEvents* catalogue = SoundEvents::Instance();
    if (const AudioManager* manager = AudioManager::Instance(); manager && catalogue) {
        manager->PlayOneShot(catalogue->Get(entry), position);
    }
}

} // namespace game
