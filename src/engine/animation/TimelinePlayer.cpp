/*
 * Plays a timeline once. `Play` captures where each target rests, `Advance` poses the parts and
 * raises the cues that have come due, and `Stop` puts the rest placement back. The parts exist
 * only between `Play` and `Stop`, and match the tracks by index.
 */
#include "engine/animation/TimelinePlayer.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Schema.h"

namespace engine {

ENGINE_COMPONENT(TimelinePlayer);

void TimelinePlayer::ObjectTrack::Describe(Schema<ObjectTrack>& schema) {
    schema.Extends<Track>();
    schema.Setting("target", &ObjectTrack::target).Required();
}

void TimelinePlayer::Cue::Describe(Schema<Cue>& schema) {
    schema.Setting("phase", &Cue::phase).Between(0.0f, 1.0f);
    schema.Setting("actions", &Cue::actions);
}

void TimelinePlayer::Describe(Schema<TimelinePlayer>& schema) {
    schema.Setting("length", &TimelinePlayer::length).Above(0.0f);
    schema.Setting("tracks", &TimelinePlayer::tracks);
    schema.Setting("cues", &TimelinePlayer::cues);
    schema.Setting("OnStopped", &TimelinePlayer::OnStopped);
    schema.Action("Play", &TimelinePlayer::Play);
    schema.AfterRead([](TimelinePlayer& timeline, const Data& data, Reader& /*reader*/) {
        // `Advance` stops at the first cue that is not yet due, so a later one out of order would
        // be held up. Equal phases pass.
        if (!std::ranges::is_sorted(timeline.cues, {}, &Cue::phase)) {
            data.Fail("expected the cues in the order of their phases");
        }
    });
}

void TimelinePlayer::Play() {
    if (isPlaying || !IsActiveAndEnabled()) {
        return;
    }
    isPlaying = true;
    time = 0.0;
    nextCue = 0;
    for (const ObjectTrack& track : tracks) {
        parts.emplace_back(track.target.Get());
    }
}

void TimelinePlayer::Stop() {
    // The flag falls and the parts go before `OnStopped` is raised, so a listener may call `Play`
    // at once without its new parts being cleared.
    if (std::exchange(isPlaying, false)) {
        for (RigidPart& part : parts) {
            part.Show({});
        }
        parts.clear();
        OnStopped.Raise(*this);
    }
}

void TimelinePlayer::OnDisable() {
    if (!IsBeingDestroyed()) {
        Stop();
    }
}

void TimelinePlayer::Advance(float seconds) {
    if (!isPlaying || seconds <= 0.0f) {
        return;
    }
    time += seconds;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        parts[index].Show(tracks[index].At(static_cast<float>(time / length), false));
    }
    // A cue may stop the timeline or start it afresh.
    const auto hasReached = [this](float phase) { return isPlaying && time > 0.0 && time >= phase * length; };
    // With a length of 2, a cue at phase 0.5 is due after 1 second. A restart sets the time to 0,
    // which ends this loop and skips the stop below.
    while (nextCue < cues.size() && hasReached(cues[nextCue].phase)) {
        // The index moves on before the raise, or it would spoil the 0 that a restart sets.
        cues[nextCue++].actions.Raise();
    }
    if (hasReached(1.0f)) {
        Stop();
    }
}

} // namespace engine
