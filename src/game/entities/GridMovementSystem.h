#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/LastingSingleton.h"

namespace game::GridMovement {

enum class EaseType { Linear, EaseInOut, EaseIn, EaseOut };

struct MovementConfig {
    /// In seconds of game time.
    float duration = 0.0f;
    EaseType easeType = EaseType::Linear;
    /// Also runs when the moved object has been destroyed, so wrap one that uses a component in `engine::Guarded`.
    std::function<void()> onComplete = nullptr;
};

/// Glides objects from place to place on game time. Starting a glide cancels, without callback, any on that object.
class GridMovementSystem : public engine::LastingSingleton<GridMovementSystem> {
public:
    static void Describe(engine::Schema<GridMovementSystem>& schema);

    static constexpr std::string_view ObjectName = "[GridMovementSystem]";

    static float ApplyEasing(float t, EaseType easeType);

    /// False, and no callback, without a target.
    bool StartMovement(engine::SceneObject* target, glm::vec3 from, glm::vec3 to, MovementConfig config);
    /// Moves both in lockstep; the second may be none.
    bool StartPairedMovement(engine::SceneObject* primary, glm::vec3 primaryFrom, glm::vec3 primaryTo,
                             engine::SceneObject* secondary, glm::vec3 secondaryFrom, glm::vec3 secondaryTo,
                             MovementConfig config);
    /// One linear glide from each waypoint to the next. With nothing to do it calls `onComplete` at once.
    void StartPathMovement(engine::SceneObject* target, std::vector<glm::vec3> waypoints, float durationPerWaypoint,
                           std::function<void()> onComplete);
    /// Also cancels a glide in which the object is the second one.
    void CancelMovement(const engine::SceneObject* target);

    bool IsMoving(const engine::SceneObject* target) const;
    int ActiveMovementCount() const { return static_cast<int>(activeOperations.size()); }

private:
    struct Track {
        engine::Ref<engine::SceneObject> target;
        glm::vec3 startPosition;
        glm::vec3 endPosition;
    };

    struct MovementOperation {
        bool Moves(const engine::SceneObject* object) const;
        /// True once the glide is over.
        bool Advance(float seconds);

        std::uint64_t serial;
        std::array<Track, 2> tracks;
        MovementConfig config;
        float elapsedTime = 0.0f;
    };

    void OnFrame() override;

    /// In the order they were started.
    std::vector<MovementOperation> activeOperations;
    std::uint64_t operationsStarted = 0;
};

} // namespace game::GridMovement
