#pragma once

#include <cstdint>
#include <stdexcept>

namespace backend {

/// Something that the game cannot do without is missing from this machine.
class DeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keeps parts of SDL running. A part that does not start is left out, and SDL's error says why.
class SdlParts {
public:
    explicit SdlParts(std::uint32_t parts);
    ~SdlParts();
    SdlParts(const SdlParts&) = delete;
    SdlParts& operator=(const SdlParts&) = delete;

    bool AreRunning() const { return running != 0; }

private:
    std::uint32_t running = 0;
};

} // namespace backend
