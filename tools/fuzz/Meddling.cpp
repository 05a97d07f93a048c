#include "Meddling.h"

#include <array>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "game/grid/LevelMap.h"
#include "game/interaction/GridInteractable.h"
#include "game/player/GridCharacterController.h"
#include "game/turns/EnemyStatus.h"
#include "support/Antics.h"

namespace fuzz {
namespace {

using engine::Random;
using engine::Scene;

void CallAction(Random& dice) {
    // By way of their names, or everything's "SetEnabled" would crowd out the rest.
    std::map<std::string_view, std::vector<std::pair<engine::Component*, const engine::ActionInfo*>>> actions;
    for (engine::Component* component : Scene::Get().All<engine::Component>(engine::Inactive::Include)) {
        for (const engine::ActionInfo& action : component->Type().GetDescription().actions) {
            actions[action.name].emplace_back(component, &action);
        }
    }
    for (int left = actions.empty() ? 0 : 4; left > 0; --left) {
        const auto [component, action] = Pick(dice, Pick(dice, actions).second);
        const int number = Pick(dice, std::array{-1'000'000, -1, 0, 1, 2, 1'000'000});
        for (const std::any& argument :
             std::array<std::any, 4>{std::any{}, OneIn(dice, 2), number, static_cast<float>(number)}) {
            if (argument.type() == *action->argumentType) {
                action->call(*component, argument);
            }
        }
    }
}

void Strike(Random& dice) {
    if (const auto victims = Scene::Get().All<game::StatusSystem::EnemyStatus>(); !victims.empty()) {
        game::StatusSystem::EntityStatus& victim = *Pick(dice, victims);
        OneIn(dice, 2) ? victim.Die() : victim.Stun(1 + dice.Below(10));
    }
}

void BringPlayerToSomething(Random& dice) {
    auto* player = game::GridCharacterController::Instance();
    const auto things = Scene::Get().All<game::GridInteractable>();
    if (player && player->CurrentMap() && !things.empty()) {
        const game::Cell cell = Pick(dice, things)->GetGridPosition() + Pick(dice, game::GridUtils::GridDirections);
        if (player->CurrentMap()->ValidMove(cell)) {
            player->MoveTo(cell);
        }
    }
}

} // namespace

void Meddle(Random& dice) {
    switch (dice.Below(12)) {
    case 0: Strike(dice); break;
    case 1: CallAction(dice); break;
    case 2:
    case 3: BringPlayerToSomething(dice); break;
    default: break;
    }
}

} // namespace fuzz
