#pragma once

#include <vector>

#include "engine/animation/Track.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace engine {

/// Plays a sequence once, in game time: tracks move objects, and cues call actions.
/// When it stops, the objects are back where it found them.
class TimelinePlayer : public Component {
public:
    static void Describe(Schema<TimelinePlayer>& schema);

    /// Raised at the end, by `Stop`, and when a playing timeline is switched off.
    EventList<TimelinePlayer&> OnStopped;

    /// Ignored while it plays, and while it is switched off.
    void Play();
    /// Passes over the cues that are still to come.
    void Stop();
    bool IsPlaying() const { return isPlaying; }

    /// For the engine to call.
    void Advance(float seconds);

private:
    struct ObjectTrack : Track {
        static void Describe(Schema<ObjectTrack>& schema);

        Ref<SceneObject> target;
    };

    struct Cue {
        static void Describe(Schema<Cue>& schema);

        float phase = 0.0f;
        EventList<> actions;
    };

    void OnDisable() override;

    float length = 1.0f;
    std::vector<ObjectTrack> tracks;
    std::vector<Cue> cues;

    std::vector<RigidPart> parts;
    double time = 0.0;
    std::size_t nextCue = 0;
    bool isPlaying = false;
};

} // namespace engine
