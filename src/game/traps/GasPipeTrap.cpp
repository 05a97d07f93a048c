/*
 * Drives a trap whose gas creeps along a line of cells, one step per update of the trap. StartFlow
 * resets the spread, UpdateSpreadProgression grows or shrinks it, and ShowReach turns it into
 * covered cells, from which OnTrapAreaUpdated shapes the particles. The flag isActive says that
 * gas is flowing and is kept apart from the base class's IsActivated(). Deactivate may be called
 * from within an update, when a cycle ends.
 */
#include "game/traps/GasPipeTrap.h"

#include <algorithm>

#include "engine/graphics/DebugDraw.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/scene/Schema.h"
#include "game/audio/AudioManager.h"
#include "game/grid/GridExtensions.h"
#include "game/grid/LevelMap.h"
#include "game/player/GridCharacterController.h"

namespace game {
namespace {

using engine::Tint;

// In particles a second.
constexpr float BaseRate = 10.0f;
constexpr float RatePerCell = 5.0f;

} // namespace

ENGINE_COMPONENT(GasPipeTrap);

void GasPipeTrap::Describe(engine::Schema<GasPipeTrap>& schema) {
    schema.Extends<GridTrapBase>();
    schema.Setting("startActive", &GasPipeTrap::startActive);
    schema.Setting("loopCycle", &GasPipeTrap::loopCycle);
    schema.Setting("gasColor", &GasPipeTrap::gasColor);
    schema.Setting("gasHeight", &GasPipeTrap::gasHeight);
    schema.Setting("gasOrigin", &GasPipeTrap::gasOrigin);
    schema.Setting("backAndForth", &GasPipeTrap::backAndForth);
    schema.Action("ToggleTrap", &GasPipeTrap::ToggleTrap);
}

// Something that comes to block the gas between two actions cuts the cloud, without making it spread.
void GasPipeTrap::OnAfterFrame() {
    // The radius stays as it is and the line is measured afresh, so the cloud also grows back once
    // the obstacle has gone.
    if (MeasureLine(currentSpreadRadius, true) != std::ssize(Extent())) {
        ShowReach();
    }
}

void GasPipeTrap::InitializeRenderer() {
    gasParticleSystem = &Object().GetOrAdd<engine::ParticleEffect>();
    if (!gasOrigin) {
        gasOrigin = &Object();
    }
}

void GasPipeTrap::OnRendererInitialize() {
    ShowReach();
    if (startActive) {
        StartFlow();
    }
}

void GasPipeTrap::Activate() {
    if (IsActivated()) {
        TrapLog().Warning(Tint::Plain, "Trap is already active");
        return;
    }
    GridTrapBase::Activate();
    // Its first victim may have used it up.
    if (IsActivated()) {
        StartFlow();
    }
}

void GasPipeTrap::Deactivate() {
    // Read before the base class deactivates, because the sound below is stopped only for a trap
    // that was running.
    const bool wasActivated = IsActivated();
    if (wasActivated) {
        // First, or the update that comes with deactivating would spread the gas once more.
        isActive = false;
        currentSpreadRadius = MinSpreadRadius;
        ShowReach();
    }
    GridTrapBase::Deactivate();
    if (AudioManager* audio = AudioManager::Instance(); audio && wasActivated) {
        audio->StopGasLeak();
    }
}

void GasPipeTrap::ToggleTrap() {
    if (IsActivated()) {
        Deactivate();
    } else {
        Activate();
    }
}

void GasPipeTrap::StartFlow() {
    isActive = true;
    isExpanding = true;
    currentSpreadRadius = MinSpreadRadius;
    ShowReach();
    if (gasParticleSystem) {
        // This has to follow ShowReach, since OnTrapAreaUpdated stops the effect while the radius
        // is at its minimum.
        gasParticleSystem->Play();
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->StartGasLeak(OriginPosition());
    }
}

void GasPipeTrap::UpdateTrapArea() {
    if (CurrentMap() && isActive) {
        UpdateSpreadProgression();
        ShowReach();
    }
}

void GasPipeTrap::UpdateSpreadProgression() {
    // If the maximum is 3 above the minimum and backAndForth is set, the radius climbs +1, +2, +3,
    // turns, and falls through +2 and +1 to the minimum. There loopCycle starts it again, or else
    // the trap deactivates.
    currentSpreadRadius = std::clamp(currentSpreadRadius + (isExpanding ? 1 : -1), MinSpreadRadius, MaxSpreadRadius());
    if (isExpanding) {
        // Without backAndForth this stays true, so the gas holds at its maximum until the trap is
        // deactivated.
        isExpanding = !backAndForth || currentSpreadRadius < MaxSpreadRadius();
    } else if (currentSpreadRadius == MinSpreadRadius) {
        if (loopCycle) {
            isExpanding = true;
        } else {
            Deactivate();
        }
    }
}

void GasPipeTrap::ShowReach() {
    std::vector<Cell> cells = GetCoveredTiles();
    // Taken before the cells are moved away. As an argument of the same call, it might be
    // evaluated after the move.
    const Cell end = EndOf(cells);
    SetExtent(std::move(cells), end);
}

void GasPipeTrap::OnTrapAreaUpdated(Cell startPos, Cell endPos) {
    if (!gasParticleSystem || !CurrentMap()) {
        return;
    }
    // Also while nothing flows, so that the pipe does not jump when the gas starts.
    const glm::vec3 origin = OriginPosition();
    Object().SetPosition({origin.x, gasHeight, origin.z});
    Object().SetRotation(engine::LookRotation(Heading()));

    engine::ParticleEffect& gas = *gasParticleSystem;
    const auto length = static_cast<float>(CustomExtensions::SquareDistance(startPos, endPos));
    gas.emitterSize = {1.0f, gasHeight, length};
    // The emitter box is centred on its position, so half the length forward makes it begin at the
    // pipe. A length of 4 puts the centre at 2 and covers 0 to 4.
    gas.emitterPosition = {0.0f, 0.0f, length * 0.5f};
    // A radius of 3 gives 10 + 5 * 3 = 25 particles a second. The rate follows the radius and not
    // the length, so gas cut short by an obstacle grows denser.
    gas.rate = BaseRate + RatePerCell * static_cast<float>(currentSpreadRadius);
    if (currentSpreadRadius > MinSpreadRadius) {
        gas.Play();
    } else {
        gas.Stop();
    }
}

glm::vec3 GasPipeTrap::OriginPosition() const {
    return gasOrigin ? gasOrigin->Position() : Object().Position();
}

bool GasPipeTrap::IsValidTarget(const MoveableGridEntityBase& entity) const {
    // Stunned entities are passed over, except for the player's character, which stays a target.
    return CanBeAffected(entity) && (!entity.IsStunned() || &entity == GridCharacterController::Instance());
}

void GasPipeTrap::DrawDebug(engine::DebugDraw& draw) const {
    GridTrapBase::DrawDebug(draw);
    if (const LevelMap* map = CurrentMap()) {
        for (const Cell cell : Extent()) {
            draw.Box(map->CentreAtHeight(cell, gasHeight), {map->GridScale(), gasHeight, map->GridScale()}, gasColor);
        }
    }
}

} // namespace game
