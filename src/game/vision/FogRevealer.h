#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Makes its object a source of vision while it is enabled, and holds the timed buffs to that vision.
class FogRevealer : public engine::Component {
public:
    static void Describe(engine::Schema<FogRevealer>& schema);

    /// The half-width of the box that it reveals, with any buff.
    int VisionRadius() const { return baseRadius + bonusRadius; }
    bool SeesThroughWalls() const { return seeThroughWallsActive; }

    // A buff replaces the running one of its kind. One of 0 turns or fewer never ends.

    void ApplyVisionRadiusBuff(int bonus, int durationTurns);
    void ApplySeeThroughWallsBuff(int durationTurns);
    /// Both of the above.
    void ApplyExtendedVisionBuff(int bonus, int durationTurns);

private:
    void OnEnable() override { RegisterWithFogManager(); }
    void OnStart() override;
    void OnDisable() override;

    void RegisterWithFogManager() const;
    void OnTurnComplete();
    void SetBonusRadius(int bonus);
    void SetSeeThroughWalls(bool on);

    /// 0 or less stands for the fog's default.
    int boxRadius = 0;

    int baseRadius = 0;
    int bonusRadius = 0;
    int buffTurnsRemaining = 0;
    bool seeThroughWallsActive = false;
    int seeThroughWallsTurnsRemaining = 0;
};

} // namespace game
