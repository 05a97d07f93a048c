#include "engine/core/Tracked.h"

namespace engine {

Tracked::Tracked() {
    if (Lifetime::freeSlots.empty()) {
        lifetime.slot = static_cast<std::uint32_t>(Lifetime::generations.size());
        Lifetime::generations.push_back(1);
    } else {
        lifetime.slot = Lifetime::freeSlots.back();
        Lifetime::freeSlots.pop_back();
    }
    lifetime.generation = Lifetime::generations[lifetime.slot];
}

Tracked::~Tracked() {
    // A slot whose counter wraps round is retired, so that no old handle can ever come back to life.
    if (++Lifetime::generations[lifetime.slot] != 0) {
        Lifetime::freeSlots.push_back(lifetime.slot);
    }
}

} // namespace engine
