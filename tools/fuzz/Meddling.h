#pragma once

namespace engine {
class Random;
}

namespace fuzz {

/// Now and then does what a wire or a long game might, and a few random inputs would not get to: calls some
/// component's action, stuns or kills somebody, or puts the player beside something to use.
void Meddle(engine::Random& dice);

} // namespace fuzz
