#include "Settle.h"

#include <fmt/core.h>

#include "Session.h"
#include "engine/core/Clock.h"
#include "game/turns/Settling.h"

namespace playtest {

void Settle(Session& session) {
    constexpr float Patience = 30.0f;
    // One thing can set off the next a frame later, so a single quiet frame proves nothing.
    constexpr int QuietFramesNeeded = 3;

    for (int frame = 0, quietFrames = 0; quietFrames < QuietFramesNeeded; ++frame) {
        session.RunFrame();
        if (game::IsWorldSettled() || engine::Clock::Get().TimeScale() == 0.0f) {
            ++quietFrames;
        } else if (frame < session.FramesIn(Patience)) {
            quietFrames = 0;
        } else {
            throw Failure{fmt::format("things have not settled after {} s", Patience)};
        }
    }
}

} // namespace playtest
