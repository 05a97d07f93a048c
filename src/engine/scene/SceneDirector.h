#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Service.h"

namespace engine {

class Data;

/// Decides which scene is in play. A requested change comes at the end of the frame; if it fails, play goes on.
class SceneDirector : public Service<SceneDirector> {
public:
    const std::string& ActiveName() const { return activeName; }

    void RequestLoad(std::string name);
    void RequestLoad(int buildIndex);
    /// Asks for the active scene afresh, also one that came from a file outside the assets.
    void RequestReload();
    bool IsChangePending() const { return requested.has_value(); }

    void Quit() { quitting = true; }
    bool IsQuitting() const { return quitting; }

    // For the engine and its hosts, between frames.

    /// Loads and starts a scene by its name, or by the path of a ".json" file. Throws a `DataError`.
    void Load(const std::string& nameOrFile);
    void Load(std::string name, std::shared_ptr<const Data> file);
    void CarryOutRequest();
    void DeclineQuit() { quitting = false; }

private:
    std::string activeName;
    std::shared_ptr<const Data> activeFile;
    std::optional<std::string> requested;
    bool quitting = false;
};

} // namespace engine
