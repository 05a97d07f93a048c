/*
 * Simulates particles on the CPU and draws each as a quad facing the camera. Once started, an
 * effect emits in rounds of `duration`, with a burst at the start of each and a steady rate
 * throughout. `StepAll` moves and ages the living particles, removes the dead and then emits new
 * ones. Stopping ends only the emission, so `Step` goes on for the particles still in flight.
 */
#include "engine/graphics/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/graphics/CameraPass.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

constexpr int HighestRate = 10'000;
// Caps the living particles of one effect, its burst and what it can owe in one step.
constexpr int MostParticles = 200;

float RandomIn(glm::vec2 range) {
    return Random::Looks().Between(range.x, range.y);
}

glm::vec3 RandomInUnitCube() {
    const glm::vec2 edge{-0.5f, 0.5f};
    return glm::vec3{RandomIn(edge), RandomIn(edge), RandomIn(edge)};
}

} // namespace

ENGINE_COMPONENT(ParticleEffect);

void ParticleEffect::Describe(Schema<ParticleEffect>& schema) {
    schema.Extends<Renderer>();
    schema.Setting("duration", &ParticleEffect::duration).Above(0.0f);
    schema.Setting("looping", &ParticleEffect::looping);
    schema.Setting("playOnEnable", &ParticleEffect::playOnEnable);
    schema.Setting("rate", &ParticleEffect::rate).Between(0, HighestRate);
    schema.Setting("emitterSize", &ParticleEffect::emitterSize);
    schema.Setting("emitterPosition", &ParticleEffect::emitterPosition);
    schema.Setting("burst", &ParticleEffect::burst).Between(0, MostParticles);
    schema.Setting("lifetime", &ParticleEffect::lifetime).Above(0.0f);
    schema.Setting("speed", &ParticleEffect::speed);
    schema.Setting("size", &ParticleEffect::size).AtLeast(0.0f);
    schema.Setting("direction", &ParticleEffect::direction);
    schema.Setting("spread", &ParticleEffect::spread).Between(0, 1);
    schema.Setting("drag", &ParticleEffect::drag).AtLeast(0.0f);
    schema.Setting("growth", &ParticleEffect::growth).AtLeast(0.0f);
    schema.Setting("fadeIn", &ParticleEffect::fadeIn).Between(0, 1);
    schema.Setting("startColor", &ParticleEffect::startColor);
    schema.Setting("endColor", &ParticleEffect::endColor);
}

void ParticleEffect::Play() {
    for (ParticleEffect* effect : Object().GetAllInChildren<ParticleEffect>()) {
        effect->Start();
    }
}

void ParticleEffect::Stop() {
    for (ParticleEffect* effect : Object().GetAllInChildren<ParticleEffect>()) {
        effect->playing = false;
    }
}

void ParticleEffect::StepAll(float seconds) {
    // A step of zero must not reach `Emit`: the round would stay at time 0 and send its burst
    // again in every such frame.
    if (seconds > 0.0f) {
        Scene::Get().ForEach<ParticleEffect>([=](ParticleEffect& effect) { effect.Step(seconds); });
    }
}

Bounds ParticleEffect::WorldBounds() const {
    // Starts at the object, so an effect without particles still has a box.
    Bounds bounds{Object().Position(), Object().Position()};
    for (const Particle& particle : particles) {
        // Size runs evenly from 1 to `growth` times its start, so the larger end bounds it.
        const float margin = particle.size * std::max(growth, 1.0f) * 0.5f;
        bounds = bounds.Including({particle.position - margin, particle.position + margin});
    }
    return bounds;
}

void ParticleEffect::Submit(CameraPass& pass) const {
    for (const Particle& particle : particles) {
        // Stays below 1, because `Step` removes a particle as soon as its age reaches its
        // lifetime.
        const float life = particle.age / particle.lifetime;
        const float edge = particle.size * glm::mix(1.0f, growth, life);
        Color color = glm::mix(startColor, endColor, life);
        // With a `fadeIn` of 0 the test fails for any life, so nothing is divided by zero. With
        // 0.2, a life of 0.05 gives a quarter of the alpha.
        color.a *= life < fadeIn ? life / fadeIn : 1.0f;
        const glm::vec3 right = pass.Right() * edge;
        const glm::vec3 up = pass.Up() * edge;
        pass.AddQuad({.corner = particle.position - (right + up) * 0.5f, .right = right, .up = up, .color = color});
    }
}

void ParticleEffect::OnEnable() {
    if (playOnEnable) {
        Start();
    }
}

void ParticleEffect::OnDisable() {
    // Merely hidden, it goes on; put away with its object, it does not come back in mid-flight.
    if (!Object().IsActiveInHierarchy()) {
        playing = false;
        particles.clear();
    }
}

void ParticleEffect::Start() {
    if (!playing) {
        playing = true;
        time = 0.0f;
        // `Spawn` never goes beyond this number, so the vector does not grow again while playing.
        particles.reserve(static_cast<std::size_t>(MostParticles));
    }
}

void ParticleEffect::Step(float seconds) {
    if (!particles.empty()) {
        // Exponential, so the speed lost does not depend on the frame rate: with a drag of 1, one
        // step of a second and two of half a second both leave about 37%.
        const float slowing = std::exp(-drag * seconds);
        for (Particle& particle : particles) {
            particle.velocity *= slowing;
            particle.position += particle.velocity * seconds;
            particle.age += seconds;
        }
        // Runs before emission, so the dead make room under the cap, and new particles are first
        // drawn where they were born.
        std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    }
    if (playing) {
        Emit(seconds);
    }
}

void ParticleEffect::Emit(float seconds) {
    const float end = std::min(time + seconds, duration);
    // Time 0 marks the start of a round; `Start` and the end of a looping round both set it.
    if (time == 0.0f) {
        Spawn(burst);
    }
    // A looping effect emits over the whole step, across the seam between rounds; a single round
    // only up to its end. At time 0.9 of 1, a step of 0.2 counts as 0.2 or 0.1.
    owed = std::min(owed + rate * (looping ? seconds : end - time), static_cast<float>(MostParticles));
    Spawn(static_cast<int>(owed));
    // Keeps the fraction for later: a rate of 10 over 0.25 seconds owes 2.5, spawns 2 and carries
    // 0.5. Whole particles that the cap refused are dropped, not saved up.
    owed -= std::floor(owed);

    time = end < duration ? end : 0.0f;
    playing = looping || end < duration;
}

void ParticleEffect::Spawn(int count) {
    for (count = std::min(count, MostParticles - ParticleCount()); count > 0; --count) {
        // Both directions have unit length before they are mixed, so `spread` weighs them fairly.
        // The result is made unit length again below, so spreading does not slow particles down.
        const glm::vec3 heading = glm::mix(UnitOrZero(direction), UnitOrZero(RandomInUnitCube()), spread);
        particles.push_back({.position = Object().ToWorld(emitterPosition + emitterSize * RandomInUnitCube()),
                             .velocity = Object().Rotation() * UnitOrZero(heading) * RandomIn(speed),
                             .size = RandomIn(size),
                             .lifetime = RandomIn(lifetime),
                             .age = 0.0f});
    }
}

} // namespace engine
