#pragma once

/// The damped harmonic oscillator. The templates take a float or a vector.
namespace game::DampedSpring {

/// The coefficients of one exact step. The default ones change nothing.
struct DampedSpringMotionParams {
    float posPosCoef = 1.0f;
    float posVelCoef = 0.0f;
    float velPosCoef = 0.0f;
    float velVelCoef = 1.0f;
};

/// `angularFrequency` is in radians a second. A `dampingRatio` below 1 overshoots.
DampedSpringMotionParams CalcDampedSpringMotionParams(float deltaTime, float angularFrequency, float dampingRatio);

template <class T>
void UpdateDampedSpringMotion(T& position, T& velocity, T goal, const DampedSpringMotionParams& step) {
    const T offset = position - goal;
    position = goal + step.posPosCoef * offset + step.posVelCoef * velocity;
    velocity = step.velPosCoef * offset + step.velVelCoef * velocity;
}

template <class T>
void CalcDampedSimpleHarmonicMotion(T& position, T& velocity, T goal, float deltaTime, float angularFrequency,
                                    float dampingRatio) {
    UpdateDampedSpringMotion(position, velocity, goal,
                             CalcDampedSpringMotionParams(deltaTime, angularFrequency, dampingRatio));
}

/// A cheap likeness, whose stiffness and damping count per step and not per second.
template <class T>
void CalcDampedSimpleHarmonicMotionFast(T& position, T& velocity, T goal, float deltaTime, float angularFrequency,
                                        float dampingRatio) {
    velocity += -dampingRatio * velocity - (position - goal) * angularFrequency;
    position += velocity * deltaTime;
}

} // namespace game::DampedSpring
