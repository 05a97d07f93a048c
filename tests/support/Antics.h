#pragma once

#include <iterator>

#include "engine/core/Random.h"

class Hands;

/// One of the choices, of which there must be some. It lives as long as they do.
template <class Choices>
const auto& Pick(engine::Random& dice, const Choices& choices) {
    return *std::next(std::begin(choices), dice.Below(static_cast<int>(std::size(choices))));
}

inline bool OneIn(engine::Random& dice, int count) {
    return dice.Below(count) == 0;
}

/// Works some device at random, mostly in a way that plays the game.
void PerformAntic(const Hands& hands, engine::Random& dice);
