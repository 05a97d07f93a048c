#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleEffect;
}

namespace game {

/// Lets scene events start and stop a particle effect, together with those below it.
class ParticlePlay : public engine::Component {
public:
    static void Describe(engine::Schema<ParticlePlay>& schema);

    void Play();
    /// The particles in flight live out their time.
    void Stop();

private:
    engine::ParticleEffect* Effect() const;

    /// The object's own unless set.
    engine::Ref<engine::ParticleEffect> ps;
};

} // namespace game
