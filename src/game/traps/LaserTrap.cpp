#include "game/traps/LaserTrap.h"

#include "engine/graphics/DebugDraw.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Schema.h"
#include "game/grid/GridExtensions.h"
#include "game/grid/LevelMap.h"

namespace game {

ENGINE_COMPONENT(LaserTrap);

void LaserTrap::Describe(engine::Schema<LaserTrap>& schema) {
    schema.Extends<GridTrapBase>();
    schema.Setting("laserOrigin", &LaserTrap::laserOrigin);
    schema.Setting("laserColor", &LaserTrap::laserColor);
    schema.Setting("laserWidth", &LaserTrap::laserWidth).AtLeast(0.0f);
    schema.Setting("yOffset", &LaserTrap::yOffset);
}

// A crate changes its cell during the push's animation, when the action is already over.
void LaserTrap::OnAfterFrame() {
    if (AreaType() == TrapSystem::TrapAreaType::Directional &&
        MeasureLine(TrapLengthInTiles(), ChecksForBlockers()) != std::ssize(Extent())) {
        UpdateTrapArea();
    }
}

void LaserTrap::InitializeRenderer() {
    auto& line = Object().GetOrAdd<engine::LineRenderer>();
    line.points.assign(2, Object().Position());
    line.startWidth = line.endWidth = laserWidth;
    line.startColor = line.endColor = laserColor;

    auto material = std::make_shared<engine::Material>();
    material->shader = engine::Shader::Find("Unlit/Color").value_or(engine::Shader{});
    material->color = laserColor;
    // So that it fades into the fog, instead of running on through it in black.
    material->blend = engine::Blend::Transparent;
    line.SetMaterial(std::move(material));

    lineRenderer = &line;
    if (!laserOrigin) {
        laserOrigin = &Object();
    }
}

void LaserTrap::OnRendererInitialize() {
    Object().SetRotation(engine::LookRotation(Heading()));
}

void LaserTrap::OnTrapAreaUpdated(Cell startPos, Cell endPos) {
    if (!lineRenderer) {
        return;
    }
    const glm::vec3 origin = laserOrigin ? laserOrigin->Position() : CurrentMap()->GridToWorld(startPos);
    const int cells = CustomExtensions::SquareDistance(startPos, endPos);
    // A beam that is cut short goes on to the face of what cuts it.
    const float length = static_cast<float>(cells) + (cells == TrapLengthInTiles() ? 0.0f : 0.5f);
    const glm::vec3 start = origin + engine::WorldUp * yOffset;
    lineRenderer->points = {start, start + Heading() * length};
}

void LaserTrap::DrawDebug(engine::DebugDraw& draw) const {
    GridTrapBase::DrawDebug(draw);
    if (lineRenderer) {
        draw.Line(lineRenderer->points.front(), lineRenderer->points.back(), laserColor);
    }
}

} // namespace game
