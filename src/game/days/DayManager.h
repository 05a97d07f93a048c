#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Singleton.h"

namespace game {
class GrabbableInteractable;
class RoomManager;
} // namespace game

namespace game::SkillTree {

/// Counts the days. One ends when the player lets go of a body while it stands in the room "Nest".
class DayManager : public engine::Component, public engine::Singleton<DayManager> {
public:
    static void Describe(engine::Schema<DayManager>& schema);

    static inline engine::Event<int> OnDayEnded;
    static inline engine::Event<int> OnDayStarted;

    int CurrentDay() const { return currentDay; }
    /// From the end of a day until the next one begins.
    bool IsBetweenDays() const { return isBetweenDays; }

    bool CanEndDayAfterRelease();
    /// Stops the player and has the abilities offered.
    void EndDay();
    void StartNextDay();
    void ResetDays();

private:
    void OnCreate() override { ClaimInstance(); }
    void OnStart() override;
    void OnEnemyReleased(GrabbableInteractable& releasedGrabbable, engine::SceneObject& releaser);
    void DestroyReleasedEnemy(GrabbableInteractable& grabbable) const;
    void RefreshInteractionIndicator() const;

    /// The last day that can end.
    int maxDays = 5;
    int currentDay = 1;
    engine::LogChannel debugMode{"Day Manager"};
    engine::Ref<RoomManager> roomManager;
    bool isBetweenDays = false;
};

} // namespace game::SkillTree
