#pragma once

#include <array>

#include "engine/scene/Singleton.h"
#include "engine/sound/SoundEvent.h"

namespace game {

/// The entries of the catalogue that a grabbable object can sound.
enum class InteractableSoundType {
    None,
    PickupBucket,
    PushCrate,
    DragCrate,
    DropBucket,
    PushGentlyCrate,
    MonsterDraggNpc
};

constexpr auto EnumNames(InteractableSoundType /*value*/) {
    return std::array{"None",       "PickupBucket",    "PushCrate",      "DragCrate",
                      "DropBucket", "PushGentlyCrate", "MonsterDraggNpc"};
}

/// The sound catalogue: says which event of the bank each sound of the game is in this scene.
class SoundEvents : public engine::Component, public engine::Singleton<SoundEvents> {
public:
    /// Each is a setting of the same name. One that is left empty is not heard.
    enum Entry {
        // Gameplay music
        ostrumGamePlay,
        // Ambience
        ambienceWarehouse,
        ambienceCorridor,
        ventAmbience,
        // Footsteps
        monsterFootsteps,
        npcWalking,
        // Interactables
        pickupBucket,
        dropBucket,
        pushCrate,
        pushGentlyCrate,
        dragCrate,
        laserTrap,
        stunnedMonster,
        waitClock,
        monsterKillNpc,
        // Switches
        electricSwitch,
        doorSwitch,
        valveSwitch,
        // Traps
        gasLeak,
        // Crew
        npcWrenchHit,
        monsterDraggNpc,
        npcStunned,
        npcWatterSlip,
        npcChoke,
        // Interface
        mainMenuMusic,
        gameOverScreen,
        mainMenuUiLoading,
        afterUiEvolution,
        buttonStartGame,
        buttonBlocked,
        buttonClick,
        buttonClickBack,
        buttonPause,
        buttonChooseEvolution,
        evolutionAnimation,
        // Abilities
        expandedVision,
        jump,
        roar,
        strongGrab,
    };
    static constexpr std::size_t EntryCount = strongGrab + 1;

    static void Describe(engine::Schema<SoundEvents>& schema);

    const engine::SoundEvent& Get(Entry entry) const { return entries[entry]; }
    engine::SoundEvent GetInteractableSound(InteractableSoundType soundType) const;

private:
    void OnCreate() override;

    std::array<engine::SoundEvent, EntryCount> entries;
};

/// Plays an entry once at a point of the world, if the scene has an audio manager and a catalogue.
void PlaySound(SoundEvents::Entry entry, glm::vec3 position);

} // namespace game
