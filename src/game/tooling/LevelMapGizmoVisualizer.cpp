/*
 * Draws a flat coloured tile over a grid cell for each shown flag that its node carries, and can
 * log the lit cells. Enabling the component looks up a map and subscribes Draw to the debug
 * drawing event; disabling it unsubscribes. Draw looks the map up again each time, so it follows a
 * change of level, and DebugLogLitTiles reads whichever map was found last.
 */
#include "game/tooling/LevelMapGizmoVisualizer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/graphics/DebugDraw.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/grid/LevelManager.h"
#include "game/grid/LevelMap.h"

namespace game {
namespace {

using engine::Tint;
constexpr engine::LogChannel GizmoLog{"LevelMapGizmoVisualizer"};

// The map held by the LevelManager comes first. The first LevelMap of the scene serves when there
// is no manager or it has no map, and the result is null when both fail.
LevelMap* FindMap() {
    LevelMap* current = LevelManager::Instance() ? LevelManager::Instance()->GetLevelMap() : nullptr;
    return current ? current : engine::Scene::Get().First<LevelMap>();
}

} // namespace

ENGINE_COMPONENT(LevelMapGizmoVisualizer);

void LevelMapGizmoVisualizer::Describe(engine::Schema<LevelMapGizmoVisualizer>& schema) {
    using Self = LevelMapGizmoVisualizer;
    schema.Setting("showOccupied", &Self::showOccupied);
    schema.Setting("showMovableEntity", &Self::showMovableEntity);
    schema.Setting("showLit", &Self::showLit);
    schema.Setting("showIsTrap", &Self::showIsTrap);
    schema.Setting("gizmoHeight", &Self::gizmoHeight);
    schema.Setting("gizmoAlpha", &Self::gizmoAlpha);
    schema.Setting("showWireframe", &Self::showWireframe);
    schema.Setting("occupiedColor", &Self::occupiedColor);
    schema.Setting("movableEntityColor", &Self::movableEntityColor);
    schema.Setting("trapColor", &Self::trapColor);
    // Every frame is drawn anew, and lit cells take their colour from their count.
    schema.Accepts("continuousRepaint");
    schema.Accepts("litColor");
    schema.Action("DebugLogLitTiles", &Self::DebugLogLitTiles);
}

engine::Color LevelMapGizmoVisualizer::GetLitColorByLevel(int litCount) const {
    // The count is clamped and divided as a float, so level runs from 0 to 1. Level 0 gives (0.8,
    // 0.6, 0.2), level 0.5 gives (0.9, 0.8, 0.4) and level 1 gives (1.0, 1.0, 0.6).
    const float level = static_cast<float>(std::clamp(litCount, 0, Node::MaxLitCount)) / Node::MaxLitCount;
    return {0.8f + 0.2f * level, 0.6f + 0.4f * level, 0.2f + 0.4f * level, gizmoAlpha};
}

void LevelMapGizmoVisualizer::DebugLogLitTiles() {
    if (!levelMap) {
        GizmoLog.Warning(Tint::Plain, "No LevelMap found!");
        return;
    }
    int total = 0;
    for (const Node& node : levelMap->Nodes()) {
        if (node.LitCount() > 0) {
            GizmoLog.Info(Tint::Plain, "Lit tile at ({},{}): LitCount = {}", node.x, node.y, node.LitCount());
            ++total;
        }
    }
    GizmoLog.Info(Tint::Plain, "Total lit tiles: {}", total);
}

void LevelMapGizmoVisualizer::OnEnable() {
    levelMap = FindMap();
    if (levelMap) {
        engine::DebugDraw::OnDraw.Add(this, &LevelMapGizmoVisualizer::Draw);
    } else {
        GizmoLog.Warning(Tint::Plain, "No LevelMap component found. Disabling visualizer.");
        // Without a map nothing was subscribed, so the component has to be enabled again once a
        // map exists.
        SetEnabled(false);
    }
}

void LevelMapGizmoVisualizer::OnDisable() {
    engine::DebugDraw::OnDraw.RemoveAll(this);
}

void LevelMapGizmoVisualizer::Draw(engine::DebugDraw& draw) {
    levelMap = FindMap();
    if (!levelMap) {
        return;
    }
    const glm::vec3 size{0.8f * levelMap->GridScale(), 0.05f, 0.8f * levelMap->GridScale()};
    for (const Node& node : levelMap->Nodes()) {
        const glm::vec3 centre = levelMap->CentreAtHeight(node.LocalCoord(), gizmoHeight);
        // Taking the colour as a vec3 drops its own alpha: fills use gizmoAlpha and outlines are
        // opaque. A node with several shown flags gets several boxes in the same place.
        const auto mark = [&](bool shown, glm::vec3 color) {
            if (shown) {
                draw.Box(centre, size, {color, gizmoAlpha});
            }
            if (shown && showWireframe) {
                draw.WireBox(centre, size, {color, 1.0f});
            }
        };
        mark(showOccupied && node.Occupied(), occupiedColor);
        mark(showMovableEntity && node.MovableEntity(), movableEntityColor);
        mark(showLit && node.LitCount() > 0, GetLitColorByLevel(node.LitCount()));
        mark(showIsTrap && node.IsTrap(), trapColor);
    }
}

} // namespace game
