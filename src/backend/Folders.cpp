#include "backend/Folders.h"

#include <filesystem>

#include <SDL.h>

#include "engine/core/Log.h"

namespace backend {
namespace {

std::string TakeText(char* text) {
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

} // namespace

std::vector<std::string> FindAssetFolders() {
    const std::filesystem::path home = TakeText(SDL_GetBasePath());
    if (std::error_code ignored; std::filesystem::exists(home / "assets/project.json", ignored)) {
        // The font is copied beside the assets, which are a link into the source tree.
        return {home / "assets", home};
    }
    return {(home / INSTALLED_ASSETS).lexically_normal()};
}

std::string FindUserFolder() {
    std::string folder = TakeText(SDL_GetPrefPath("", "Stowaway"));
    if (folder.empty()) {
        engine::Log::Error("There is no folder for the preferences: {}", SDL_GetError());
    }
    return folder;
}

} // namespace backend
