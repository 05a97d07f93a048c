/*
 * Gathers what scripts can look at into one JSON object, built anew from the live scene at each
 * call. Small helpers turn a cell, an enum, an optional subject or a list into JSON, and one
 * function for each kind of subject puts its fields together. Scripts address these fields by JSON
 * pointer, so renaming one breaks the scripts that name it. The places of widgets on the screen
 * are given apart, for clicking and touching.
 */
#include "State.h"

#include <functional>

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDirector.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Rectangle.h"
#include "engine/widgets/Widgets.h"
#include "game/abilities/Ability.h"
#include "game/abilities/PlayerAbilities.h"
#include "game/audio/GameMusicStateManager.h"
#include "game/crew/GridEnemy.h"
#include "game/days/DayManager.h"
#include "game/grid/LevelMap.h"
#include "game/player/GridCharacterController.h"
#include "game/turns/EntityStatus.h"
#include "game/turns/GameStateManager.h"
#include "game/turns/ReactiveTurnManager.h"
#include "game/ui/UIManager.h"
#include "game/vision/FogOfWarManager.h"
#include "game/vision/FogRevealer.h"
#include "game/vision/GridLightSource.h"

namespace playtest {
namespace {

using namespace game;
using engine::Scene;
using nlohmann::json;

// A cell becomes an array, so (3, 4) reads [3, 4], and an enum with names becomes its name.
// Anything else must be a type that the JSON library converts by itself.
template <class T>
json ToJson(const T& value) {
    if constexpr (std::same_as<T, Cell>) {
        return {value.x, value.y};
    } else if constexpr (engine::NamedEnum<T>) {
        return engine::NameOf(value);
    } else {
        return value;
    }
}

/// What `read` gives for the subject, or null without one.
template <class T, class Read>
json OrNull(T* subject, Read read) {
    // `std::invoke` lets `read` be a member function, a data member, a lambda or a plain function,
    // which is why callers can pass any of these.
    return subject ? ToJson(std::invoke(read, *subject)) : json{};
}

template <class Items, class Read>
json Each(const Items& items, Read read) {
    // Starts as an array so that no items give [] and not null.
    json list = json::array();
    for (const auto& item : items) {
        list.push_back(ToJson(std::invoke(read, item)));
    }
    return list;
}

json ScreenState(const engine::Screen& screen) {
    return {{"fullScreen", screen.settings.fullScreen},
            {"verticalSync", screen.settings.verticalSync},
            {"frameCap", screen.settings.frameCap},
            {"quality", engine::Screen::QualityNames[screen.QualityLevel()]}};
}

json Result(const GameState::GameStateManager& referee) {
    // Three outcomes: null while nothing is decided, then "win" or "lose". The first test asks
    // whether there is a result, the second what it is.
    return referee.HasPlayerWon() ? json(*referee.HasPlayerWon() ? "win" : "lose") : json{};
}

json CharacterState(const MoveableGridEntityBase& character) {
    // The grabbed object is cast to a component to reach the name of its scene object. With
    // nothing held the cast gives null, and so does the field.
    const auto* held = dynamic_cast<const engine::Component*>(character.GetGrabbedObject());
    return {{"cell", ToJson(character.LocalCoord())},
            {"facing", ToJson(character.CurrentDirection())},
            {"stunned", OrNull(character.GetEntityStatus(), &StatusSystem::EntityStatus::StunnedTurnsRemaining)},
            {"dead", character.IsDead()},
            {"holding", held ? json(held->Object().Name()) : json{}}};
}

json PlayerState(const GridCharacterController& player) {
    json state = CharacterState(player);
    state["abilities"] = OrNull(player.Object().Get<PlayerAbilities>(), [](const PlayerAbilities& abilities) {
        return Each(abilities.unlockedAbilities, &Ability::name);
    });
    // May be null, in which case both fields about sight are null as well.
    const auto* eyes = player.Object().Get<FogRevealer>();
    state["visionRadius"] = OrNull(eyes, &FogRevealer::VisionRadius);
    state["seesThroughWalls"] = OrNull(eyes, &FogRevealer::SeesThroughWalls);
    return state;
}

json CrewState(const GridEnemy* member) {
    json state = CharacterState(*member);
    state["name"] = member->Object().Name();
    state["killable"] = member->IsKillable();
    // An empty name is given as null, so a script can tell a member without an action by one
    // value.
    state["action"] = member->CurrentActionName().empty() ? json{} : json(member->CurrentActionName());
    state["sight"] = {member->TotalVisionDistance(), member->DarkVisionDistance()};
    state["band"] = Each(member->VisionTiles(), &VisionTile::localCoord);
    return state;
}

json LightState(const GridLightSource* lamp) {
    return {{"cell", ToJson(lamp->LocalCoord())}, {"radius", lamp->LightRadius()}, {"on", lamp->IsClosed()}};
}

json LabelTexts() {
    json texts = json::object();
    for (const engine::Label* label : Scene::Get().All<engine::Label>()) {
        // `emplace` leaves an existing key alone, so of several labels with one name the first is
        // kept.
        texts.emplace(label->Object().Name(), label->Text());
    }
    return texts;
}

// The lists "types", "flags" and "visible" all follow the order of `map.Nodes()`, so one index
// means the same cell in each. Without a fog manager "visible" is null as a whole.
json GridState(const LevelMap& map) {
    const auto visibility = [&](const FogOfWarManager& fog) {
        return Each(map.Nodes(), [&](const Node& node) { return fog.IsTileVisible(node.LocalCoord()) ? 1 : 0; });
    };
    return {{"width", map.GridWidth()},
            {"height", map.GridHeight()},
            {"types", Each(map.Nodes(), [](const Node& node) { return static_cast<int>(node.nodeType); })},
            {"flags", Each(map.Nodes(), &Node::Bitmask)},
            {"visible", OrNull(FogOfWarManager::Instance(), visibility)}};
}

} // namespace

json ReadState() {
    using ReactiveTurnSystem::ReactiveTurnManager;
    const LevelMap* map = Scene::Get().First<LevelMap>();

    json state;
    state["scene"] = engine::SceneDirector::Get().ActiveName();
    state["ui"] = OrNull(UIManager::Instance(), &UIManager::CurrentStateType);
    state["music"] = OrNull(GameMusicStateManager::Instance(), &GameMusicStateManager::CurrentState);
    state["actions"] = OrNull(ReactiveTurnManager::Instance(), &ReactiveTurnManager::ActionCount);
    state["day"] = OrNull(SkillTree::DayManager::Instance(), &SkillTree::DayManager::CurrentDay);
    state["result"] = OrNull(GameState::GameStateManager::Instance(), &Result);
    state["widgets"] = Each(engine::Widgets::Get().Reachable(), [](auto* widget) { return widget->Object().Name(); });
    state["labels"] = LabelTexts();
    state["screen"] = ScreenState(engine::Screen::Get());
    state["player"] = OrNull(GridCharacterController::Instance(), &PlayerState);
    // Null means that there is no level, while [] means a level without crew. The lights follow
    // the same rule.
    state["crew"] = map ? Each(Scene::Get().All<GridEnemy>(), &CrewState) : json{};
    state["lights"] = map ? Each(Scene::Get().All<GridLightSource>(), &LightState) : json{};
    state["grid"] = OrNull(map, &GridState);
    return state;
}

std::map<std::string, glm::vec2> ReachableWidgets() {
    std::map<std::string, glm::vec2> middles;
    for (const engine::Widget* widget : engine::Widgets::Get().Reachable()) {
        // Assignment overwrites, so of several reachable widgets with one name the last is the one
        // that gets clicked.
        middles[widget->Object().Name()] = widget->GetRectangle().ToScreen({});
    }
    return middles;
}

} // namespace playtest
