/*
 * Each frame steps the object straight towards the current point and moves on to the next once it
 * is within a hundredth of a unit.
 */
#include "game/effects/MoveBetweenPoints.h"

#include <glm/geometric.hpp>

#include "engine/core/Clock.h"
#include "engine/scene/Schema.h"

namespace game {

ENGINE_COMPONENT(MoveBetweenPoints);

void MoveBetweenPoints::Describe(engine::Schema<MoveBetweenPoints>& schema) {
    schema.Setting("points", &MoveBetweenPoints::points);
    schema.Setting("speed", &MoveBetweenPoints::speed).AtLeast(0.0f);
}

void MoveBetweenPoints::OnFrame() {
    constexpr float ArrivalDistance = 0.01f;
    if (points.empty()) {
        return;
    }
    // Wrapping here and not at the increment keeps the index valid even if the list has become
    // shorter: with three points, 3 becomes 0.
    currentIndex %= points.size();
    // A point that is gone counts as reached.
    const glm::vec3 goal = points[currentIndex] ? points[currentIndex]->Position() : Object().Position();
    Object().SetPosition(engine::MoveTowards(Object().Position(), goal, speed * engine::Clock::Get().Delta()));
    if (glm::distance(Object().Position(), goal) < ArrivalDistance) {
        ++currentIndex;
    }
}

} // namespace game
