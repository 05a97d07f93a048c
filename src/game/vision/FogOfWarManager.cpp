/*
 * Computes which cells the vision sources see and writes the result to a texture on a plane over
 * the level. UpdateFog is the one path for this: it fits the grids and the plane to the map, reads
 * the light levels, reveals a box around each source, fills the texture and then tells the
 * listeners. Player actions call it directly, while ForceUpdate and arriving sources wait for
 * OnAfterFrame. The plane must exist first, which is why OnStart creates it before the first
 * update.
 */
#include "game/vision/FogOfWarManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/graphics/DebugDraw.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/entities/GridMovementSystem.h"
#include "game/grid/LevelManager.h"
#include "game/grid/LevelMap.h"
#include "game/turns/ReactiveTurnManager.h"
#include "game/vision/LineOfSight.h"

namespace game {
namespace {

// The division rounds down, so that the highest light level still fits into one byte. A maximum of
// 4, for example, would give 63 a level and 252 at most.
constexpr int RedPerLightLevel = 255 / Node::MaxLitCount;

bool HasCells(const LevelMap& map) {
    return map.GridWidth() > 0 && map.GridHeight() > 0;
}

// A cell without a node blocks like a wall.
bool BlocksSight(const LevelMap& map, Cell cell) {
    const std::optional<Node> node = map.TryGetNode(cell);
    return !node || node->IsWall() || node->BlocksVision();
}

} // namespace

ENGINE_COMPONENT(FogOfWarManager);

void FogOfWarManager::Describe(engine::Schema<FogOfWarManager>& schema) {
    // Doors and lamps start first, or the first picture of a level would show what lies behind its doors.
    schema.ExecutionOrder(100);
    schema.Setting("boxRadius", &FogOfWarManager::boxRadius);
    schema.Setting("fogHeight", &FogOfWarManager::fogHeight);
    schema.Setting("fogMaterial", &FogOfWarManager::fogMaterial);
    schema.Setting("hiddenLayerIndex", &FogOfWarManager::hiddenLayerIndex).Between(0, engine::LayerCount - 1);
    schema.Action("ForceUpdate", &FogOfWarManager::ForceUpdate);
}

void FogOfWarManager::OnStart() {
    levelMap = LevelManager::GetCurrentMap();
    if (!levelMap) {
        engine::Log::Error("FogOfWarManager: No LevelMap found! Fog of War disabled.");
        // No plane or texture exists on this path, so IsInitialized stays false and objects that
        // ask it are not hidden.
        SetEnabled(false);
    } else if (!HasCells(*levelMap)) {
        engine::Log::Error("FogOfWarManager: Invalid grid dimensions ({}x{}). Fog of War disabled.",
                           levelMap->GridWidth(), levelMap->GridHeight());
        SetEnabled(false);
    } else {
        CreateFogPlane();
        ReactiveTurnSystem::ListenToPlayerActions(this, &FogOfWarManager::UpdateFog);
        engine::DebugDraw::OnDraw.Add(this, &FogOfWarManager::DrawDebug);
        UpdateFog();
    }
}

void FogOfWarManager::OnAfterFrame() {
    const auto hasArrived = [this](const VisionSource& source) { return HasArrivedOnNewCell(source); };
    // The flag is cleared before the update, and any number of requests in a frame lead to one
    // recompute. When it was set, the sources need no check, because UpdateFog refreshes the last
    // cell of each one that still has its anchor.
    if (std::exchange(isDirty, false) || std::ranges::any_of(visionSources, hasArrived)) {
        UpdateFog();
    }
}

void FogOfWarManager::OnDestroy() {
    // The plane is a scene object of its own, so it is destroyed explicitly. There is none if
    // OnStart found no usable map.
    if (fogRenderer) {
        fogRenderer->Object().Destroy();
    }
}

void FogOfWarManager::ForceUpdateIfPresent() {
    if (FogOfWarManager* fog = Instance()) {
        fog->ForceUpdate();
    }
}

void FogOfWarManager::RegisterVisionSource(engine::SceneObject* anchor, int radius) {
    if (VisionSource* source = FindSource(anchor)) {
        source->radius = radius;
    } else if (anchor) {
        // Starting from the current cell means that registering does not itself count as an
        // arrival. Without a map the cell is a placeholder until the first UpdateFog.
        visionSources.push_back({anchor, radius, levelMap ? levelMap->WorldToGrid(anchor->Position()) : Cell{}});
    }
}

void FogOfWarManager::UnregisterVisionSource(const engine::SceneObject* anchor) {
    std::erase_if(visionSources, [=](const VisionSource& source) { return source.anchor == anchor; });
}

void FogOfWarManager::SetVisionRadius(const engine::SceneObject* anchor, int radius) {
    if (VisionSource* source = FindSource(anchor)) {
        // A radius of 0 would be read as the default by RadiusOf. A strong reduction, say to -1,
        // must give the smallest box and not the default one.
        source->radius = std::max(1, radius);
    }
}

void FogOfWarManager::SetSeeThroughWalls(const engine::SceneObject* anchor, bool canSeeThroughWalls) {
    if (VisionSource* source = FindSource(anchor)) {
        source->canSeeThroughWalls = canSeeThroughWalls;
    }
}

// The pointer leads into the vector, so it must not be kept across a registration or removal.
FogOfWarManager::VisionSource* FogOfWarManager::FindSource(const engine::SceneObject* anchor) {
    const auto found =
        std::ranges::find_if(visionSources, [=](const VisionSource& source) { return source.anchor == anchor; });
    return found == visionSources.end() ? nullptr : &*found;
}

// Compares with the cell of the last recompute, not of the last frame. A source still on its way
// is left out, so walking through several cells does not recompute at each of them.
bool FogOfWarManager::HasArrivedOnNewCell(const VisionSource& source) const {
    return levelMap && HasCells(*levelMap) && source.anchor &&
           levelMap->WorldToGrid(source.anchor->Position()) != source.lastGridPosition &&
           !GridMovement::GridMovementSystem::Instance()->IsMoving(source.anchor.Get());
}

void FogOfWarManager::CreateFogPlane() {
    engine::SceneObject& plane = engine::Scene::Get().Create("FogPlane");
    plane.SetLayer(engine::FindLayer("Fog").value_or(0));
    // Tips the upright quad flat. Its local y axis then runs along the world's z axis, which
    // FitToMap and DrawDebug rely on.
    plane.SetRotation(engine::FromEulerAngles({90.0f, 0.0f, 0.0f}));
    fogRenderer = &plane.Add<engine::MeshRenderer>();
    fogRenderer->SetMesh(engine::Mesh::Quad());
    fogRenderer->SetMaterial(fogMaterial ? fogMaterial : engine::Material::Named("Fog"));
}

// Another level, of any size, can be loaded into the running scene.
void FogOfWarManager::FitToMap() {
    const Cell size = levelMap->Dimensions();
    // Grids and texture are replaced together, since UpdateFogTexture needs one pixel for each
    // cell. A level of the same size keeps them.
    if (size != tileVisible.Size()) {
        tileVisible = tileLightLevel = {size.x, size.y};
        fogTexture = std::make_shared<engine::Texture>(size.x, size.y, engine::Filter::Point);
        engine::Material& material = fogRenderer->OwnMaterial();
        material.mainTexture = fogTexture;
        // The size of one texel in texture coordinates: 40 by 20 cells give 0.025 and 0.05.
        material.properties.Set("_TexelSize", glm::vec4{1.0f / glm::vec2{size.x, size.y}, 0.0f, 0.0f});
    }
    // Done at every update, because a level of equal size may still have another origin or scale.
    // With 40 by 20 cells of scale 2, the plane measures 80 by 40 and its centre lies 40 and 20
    // from the origin.
    const glm::vec2 extent = glm::vec2{size.x, size.y} * levelMap->GridScale();
    const glm::vec3 origin = levelMap->Origin();
    fogRenderer->Object().SetPosition({origin.x + extent.x * 0.5f, fogHeight, origin.z + extent.y * 0.5f});
    fogRenderer->Object().SetLocalScale({extent, 1.0f});
}

void FogOfWarManager::UpdateFog() {
    if (!fogRenderer || !levelMap || !HasCells(*levelMap)) {
        engine::Log::Warning("FogOfWarManager: Cannot update fog, not initialized.");
        return;
    }
    FitToMap();
    const LevelMap& map = *levelMap;
    // Light is stored for unseen cells too, so IsTileLit does not depend on what the player sees.
    ForEachCell(map.Dimensions(), [&](Cell cell) {
        tileLightLevel.Set(cell, static_cast<std::uint8_t>(map.TryGetNode(cell).value_or(Node{}).LitCount()));
    });
    // Nothing seen earlier is remembered. The result is the union of what the sources see now.
    tileVisible.Clear();
    for (VisionSource& source : visionSources) {
        if (source.anchor) {
            // Must be recorded here, or HasArrivedOnNewCell would stay true and cause a recompute
            // in every frame.
            source.lastGridPosition = map.WorldToGrid(source.anchor->Position());
            RevealTilesInBox(source.lastGridPosition, RadiusOf(source), source.canSeeThroughWalls);
        }
    }
    UpdateFogTexture();
    // Raised last, because listeners such as FogHideable read the finished grids.
    OnVisibilityUpdated.Raise();
}

// The eight neighbours are always seen: they lie in the smallest box, and no cell lies between them and the centre.
void FogOfWarManager::RevealTilesInBox(Cell center, int radius, bool seeThroughWalls) {
    const auto blocks = [&map = *levelMap](Cell cell) { return BlocksSight(map, cell); };
    // A radius of 5 covers 11 by 11 cells. Cells are only ever set here, so one source cannot hide
    // what another has revealed.
    ForEachCellAround(tileVisible.Size(), center, std::max(radius, 1), [&](Cell cell) {
        if (seeThroughWalls || HasLineOfSight(center, cell, blocks)) {
            tileVisible.Set(cell, 1);
        }
    });
}

void FogOfWarManager::UpdateFogTexture() {
    // Clearing keeps the memory for the next update. The pixels are appended, so their order in
    // the texture is the order in which ForEachCell visits the cells.
    pixels.clear();
    ForEachCell(tileVisible.Size(), [this](Cell cell) {
        pixels.push_back(IsTileVisible(cell) ? engine::Pixel{RedPerLightLevel * GetTileLightLevel(cell), 0, 0, 0}
                                             : ColorHidden);
    });
    fogTexture->SetPixels(pixels);
}

void FogOfWarManager::DrawDebug(engine::DebugDraw& draw) const {
    if (!fogRenderer || !levelMap) {
        return;
    }
    const engine::SceneObject& plane = fogRenderer->Object();
    draw.WireBox(plane.Position(), {plane.LocalScale().x, 0.0f, plane.LocalScale().y}, {0.0f, 1.0f, 0.0f, 1.0f});
    for (const VisionSource& source : visionSources) {
        if (source.anchor) {
            // The centre cell plus the radius on both sides: 5 gives 11 cells.
            const float side = (2.0f * static_cast<float>(RadiusOf(source)) + 1.0f) * levelMap->GridScale();
            draw.WireBox(source.anchor->Position(), {side, 0.0f, side}, {1.0f, 1.0f, 0.0f, 1.0f});
        }
    }
}

} // namespace game
