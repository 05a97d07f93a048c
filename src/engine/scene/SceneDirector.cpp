/*
 * Holds at most one requested scene change until CarryOutRequest makes it. Both that and loading
 * by name or path end in the second Load, which reads the new scene completely before it replaces
 * the old one. A file that cannot be read therefore leaves the running scene as it was, and
 * CarryOutRequest then runs the undos.
 */
#include "engine/scene/SceneDirector.h"

#include <filesystem>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Project.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"

namespace engine {
namespace {

std::string PathOf(const std::string& name) {
    return "scenes/" + name;
}

std::shared_ptr<const Data> SceneNamed(const std::string& name) {
    return Assets::Get().Document(PathOf(name));
}

} // namespace

bool SceneDirector::HasScene(const std::string& name) {
    return Assets::Get().Locate(PathOf(name) + ".json").has_value();
}

void SceneDirector::RequestLoad(std::string name, Undo undo) {
    requested = std::move(name);
    if (undo) {
        undos.push_back(std::move(undo));
    }
}

void SceneDirector::RequestLoad(int buildIndex, Undo undo) {
    const auto& scenes = Project::Get().scenes;
    // With 3 scenes, 0 to 2 pass. Any other index runs its own undo at once and leaves an earlier
    // request standing.
    if (buildIndex < 0 || buildIndex >= std::ssize(scenes)) {
        Log::Error("There is no scene with the build index {}.", buildIndex);
        if (undo) {
            undo();
        }
        return;
    }
    RequestLoad(scenes[static_cast<std::size_t>(buildIndex)], std::move(undo));
}

void SceneDirector::RequestReload(Undo undo) {
    RequestLoad(activeName, std::move(undo));
}

void SceneDirector::Load(const std::string& nameOrFile) {
    if (nameOrFile.ends_with(".json")) {
        // The path "levels/cave.json" gives the active name "cave".
        Load(std::filesystem::path{nameOrFile}.stem(), Data::ReadFile(nameOrFile));
    } else {
        Load(nameOrFile, SceneNamed(nameOrFile));
    }
}

void SceneDirector::Load(std::string name, std::shared_ptr<const Data> file) {
    auto contents = ReadScene(*file);
    activeName = std::move(name);
    activeFile = std::move(file);
    Scene::Get().Replace(std::move(contents));
}

void SceneDirector::CarryOutRequest() {
    // Taken out before the load, so a request that a start hook makes during it is kept for next
    // time.
    const std::optional<std::string> name = std::exchange(requested, std::nullopt);
    if (!name) {
        return;
    }
    // An undo may ask for another change, which then comes at the end of the next frame.
    const std::vector<Undo> taken = std::exchange(undos, {});
    try {
        // The active name reuses activeFile, as SceneNamed looks only among the assets.
        Load(*name, activeFile && *name == activeName ? activeFile : SceneNamed(*name));
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        for (const Undo& undo : taken) {
            undo();
        }
    }
}

} // namespace engine
