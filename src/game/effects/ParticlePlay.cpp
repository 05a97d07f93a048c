/*
 * Passes Play and Stop on to a single particle effect, which is looked up again at each call; if
 * there is none, both do nothing.
 */
#include "game/effects/ParticlePlay.h"

#include "engine/graphics/ParticleEffect.h"
#include "engine/scene/Schema.h"

namespace game {

ENGINE_COMPONENT(ParticlePlay);

void ParticlePlay::Describe(engine::Schema<ParticlePlay>& schema) {
    schema.Setting("ps", &ParticlePlay::ps);
    schema.Action("Play", &ParticlePlay::Play);
    schema.Action("Stop", &ParticlePlay::Stop);
}

engine::ParticleEffect* ParticlePlay::Effect() const {
    // The lookup is not stored, so setting the reference later takes effect at the next call.
    return ps ? ps.Get() : Object().Get<engine::ParticleEffect>();
}

void ParticlePlay::Play() {
    if (engine::ParticleEffect* effect = Effect()) {
        effect->Play();
    }
}

void ParticlePlay::Stop() {
    if (engine::ParticleEffect* effect = Effect()) {
        effect->Stop();
    }
}

} // namespace game
