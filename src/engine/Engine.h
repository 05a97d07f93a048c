#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class DrawList;

struct EngineOptions {
    /// Searched in this order.
    std::vector<std::string> assetFolders;
    /// Where preferences and saved data are kept.
    std::string userFolder;
    std::uint64_t seed = 1;
};

/// Owns every service and runs the frame. Its host reaches the services through their own `Get`.
class Engine {
public:
    /// Throws a `DataError` when the files that every scene needs are broken.
    explicit Engine(const EngineOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Advances the game by one frame that took `seconds`.
    void RunFrame(float seconds);
    /// The picture of the scene as it stands, good until the next frame is run.
    const DrawList& Draw();

private:
    struct Services;
    std::unique_ptr<Services> services;
};

} // namespace engine
