#include "Settle.h"

#include <algorithm>
#include <string_view>

#include <fmt/core.h>

#include "Session.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDirector.h"
#include "game/animation/AnimationController.h"

namespace playtest {
namespace {

constexpr float Patience = 30.0f;

struct Activity {
    std::string_view name;
    bool (*isGoingOn)();
};

template <class T, auto IsBusy>
bool Any() {
    return std::ranges::any_of(engine::Scene::Get().All<T>(), IsBusy);
}

constexpr Activity Activities[]{
    {"a scene change", [] { return engine::SceneDirector::Get().IsChangePending(); }},
    {"an interaction's animation", &Any<game::AnimationController, &game::AnimationController::IsPlayingInteraction>},
    {"a timeline", &Any<engine::TimelinePlayer, &engine::TimelinePlayer::IsPlaying>},
};

const Activity* FindUnfinished() {
    if (engine::Clock::Get().TimeScale() == 0.0f && !engine::SceneDirector::Get().IsChangePending()) {
        return nullptr;
    }
    const auto* found = std::ranges::find_if(Activities, [](const Activity& activity) { return activity.isGoingOn(); });
    return found == std::end(Activities) ? nullptr : found;
}

} // namespace

bool IsSettled() {
    return !FindUnfinished();
}

void Settle(Session& session) {
    // One thing can set off the next a frame later, so a single quiet frame proves nothing.
    constexpr int QuietFramesNeeded = 3;
    int quietFrames = 0;
    for (int frame = 0; quietFrames < QuietFramesNeeded; ++frame) {
        session.RunFrame();
        const Activity* unfinished = FindUnfinished();
        if (unfinished && frame >= session.FramesIn(Patience)) {
            throw Failure{fmt::format("{} is still going on after {} s", unfinished->name, Patience)};
        }
        quietFrames = unfinished ? 0 : quietFrames + 1;
    }
}

} // namespace playtest
