#include "Settle.h"

#include <algorithm>

#include <fmt/core.h>

#include "Session.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "game/turns/Settling.h"

namespace playtest {

bool IsSettled() {
    return game::IsWorldSettled() &&
           std::ranges::none_of(engine::Scene::Get().All<engine::TimelinePlayer>(), &engine::TimelinePlayer::IsPlaying);
}

void Settle(Session& session) {
    constexpr float Patience = 30.0f;
    // One thing can set off the next a frame later, so a single quiet frame proves nothing.
    constexpr int QuietFramesNeeded = 3;

    for (int frame = 0, quietFrames = 0; quietFrames < QuietFramesNeeded; ++frame) {
        session.RunFrame();
        if (IsSettled() || engine::Clock::Get().TimeScale() == 0.0f) {
            ++quietFrames;
        } else if (frame < session.FramesIn(Patience)) {
            quietFrames = 0;
        } else {
            throw Failure{fmt::format("things have not settled after {} s", Patience)};
        }
    }
}

} // namespace playtest
