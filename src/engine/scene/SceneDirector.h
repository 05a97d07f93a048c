#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Service.h"

namespace engine {

class Data;

/// Decides which scene is in play. A requested change comes at the end of the frame; if it fails, play goes on.
/// Whatever a caller began for the change (a fade, a lock, the music) it hands in as `undo`, which runs only if the
/// change fails, so that the player gets the running scene back as it was.
class SceneDirector : public Service<SceneDirector> {
public:
    using Undo = std::function<void()>;

    const std::string& ActiveName() const { return activeName; }
    /// Whether the assets hold a scene of that name.
    static bool HasScene(const std::string& name);

    void RequestLoad(std::string name, Undo undo = {});
    void RequestLoad(int buildIndex, Undo undo = {});
    /// Asks for the active scene afresh, also one that came from a file outside the assets.
    void RequestReload(Undo undo = {});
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
    /// Of every request since the last change, as a later one replaces an earlier one that is then never made.
    std::vector<Undo> undos;
    bool quitting = false;
};

} // namespace engine
