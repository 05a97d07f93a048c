#pragma once

#include <vector>

#include "engine/graphics/Renderer.h"

namespace engine {

/// Emits particles from a box. They fly through the world on game time, and are drawn facing the camera.
class ParticleEffect : public Renderer {
public:
    static void Describe(Schema<ParticleEffect>& schema);

    /// Starts this effect and those below it. One that is playing goes on as it is.
    void Play();
    /// Ends the emission here and below; the particles live out their time.
    void Stop();
    /// Whether it is emitting.
    bool IsPlaying() const { return playing; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    /// For the engine to call once a frame.
    static void StepAll(float seconds);

    Bounds WorldBounds() const override;
    void Submit(CameraPass& pass) const override;

    /// The length of one round of emission, in seconds.
    float duration = 1.0f;
    bool looping = true;
    bool playOnEnable = false;
    /// Particles a second.
    float rate = 10.0f;
    /// The box that emits, in the object's own space.
    glm::vec3 emitterSize{0.0f};
    glm::vec3 emitterPosition{0.0f};

private:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float size;
        float lifetime;
        float age;
    };

    void OnEnable() override;
    void OnDisable() override;
    std::string DefaultMaterial() const override { return "Particle"; }

    void Start();
    void Step(float seconds);
    void Emit(float seconds);
    void Spawn(int count);

    /// So many particles come at once as each round begins.
    int burst = 0;
    // Each particle draws these from between the two numbers.
    glm::vec2 lifetime{0.8f, 1.2f};
    glm::vec2 speed{0.2f, 0.5f};
    glm::vec2 size{0.2f, 0.3f};
    /// In the object's own space.
    glm::vec3 direction = WorldUp;
    /// From 0 for straight along the direction to 1 for every way.
    float spread = 0.3f;
    /// How quickly particles slow down.
    float drag = 0.0f;
    /// The size at the end of a particle's life, relative to that at its birth.
    float growth = 1.0f;
    /// The part of its life over which a particle fades in.
    float fadeIn = 0.0f;
    Color startColor{1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};

    std::vector<Particle> particles;
    bool playing = false;
    float time = 0.0f;
    /// The part of a particle that the rate has not yet made whole.
    float owed = 0.0f;
};

} // namespace engine
