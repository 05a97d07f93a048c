#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Tells whether one particular `Tracked` object still exists. Safe to keep for ever.
class Lifetime {
public:
    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;

    static constinit inline std::vector<std::uint32_t> generations;
    static constinit inline std::vector<std::uint32_t> freeSlots;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// Something that a `Ref` can point at and that can own subscriptions, routines and delayed calls.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime GetLifetime() const { return lifetime; }

private:
    Lifetime lifetime;
};

} // namespace engine
