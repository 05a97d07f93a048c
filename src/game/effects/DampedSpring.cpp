/*
 * Solves the damped spring exactly for one time step and returns the solution as four
 * coefficients, which UpdateDampedSpringMotion applies to offset and velocity. The damping ratio
 * selects one of three formulas, and a step of zero length gives the identity in each.
 */
#include "game/effects/DampedSpring.h"

#include <algorithm>
#include <cmath>

namespace game::DampedSpring {
namespace {

// Ratios this close to 1 use the critical formula, as the other two divide by a term that shrinks
// to zero there.
constexpr float Epsilon = 0.0001f;

DampedSpringMotionParams OverDamped(float time, float omega, float zeta) {
    const float spread = omega * std::sqrt(zeta * zeta - 1.0f);
    const float fastRate = -omega * zeta - spread;
    const float slowRate = -omega * zeta + spread;
    const float slowDecay = std::exp(slowRate * time);
    const float fast = std::exp(fastRate * time) / (2.0f * spread);
    const float slow = slowDecay / (2.0f * spread);
    return {slowRate * fast - slowRate * slow + slowDecay, slow - fast,
            slowRate * (fastRate * fast - slowRate * slow + slowDecay), slowRate * slow - fastRate * fast};
}

// A ratio of 0.6 at frequency 10 swings at 8 radians a second, while decaying as exp(-6t).
DampedSpringMotionParams UnderDamped(float time, float omega, float zeta) {
    const float alpha = omega * std::sqrt(1.0f - zeta * zeta);
    const float decay = std::exp(-omega * zeta * time);
    const float cosine = decay * std::cos(alpha * time);
    const float sine = decay * std::sin(alpha * time);
    const float lag = omega * zeta * sine / alpha;
    return {cosine + lag, sine / alpha, -sine * alpha - omega * zeta * lag, cosine - lag};
}

DampedSpringMotionParams CriticallyDamped(float time, float omega) {
    const float decay = std::exp(-omega * time);
    const float lag = time * decay * omega;
    return {lag + decay, time * decay, -omega * lag, decay - lag};
}

} // namespace

DampedSpringMotionParams CalcDampedSpringMotionParams(float deltaTime, float angularFrequency, float dampingRatio) {
    // A spring with practically no frequency exerts no pull, so the default coefficients let
    // position and velocity stand.
    if (angularFrequency < Epsilon) {
        return {};
    }
    if (dampingRatio > 1.0f + Epsilon) {
        return OverDamped(deltaTime, angularFrequency, dampingRatio);
    }
    if (dampingRatio < 1.0f - Epsilon) {
        // A negative ratio would make the swing grow, so it counts as 0, which swings on undamped.
        return UnderDamped(deltaTime, angularFrequency, std::max(dampingRatio, 0.0f));
    }
    return CriticallyDamped(deltaTime, angularFrequency);
}

} // namespace game::DampedSpring
