#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/Service.h"

namespace engine {

/// The player's own folder, which holds the preferences and saved data. It is made when first written to.
class UserFolder : public Service<UserFolder> {
public:
    /// With an empty path there is no such folder: no file is found, and every write fails. Drafts left by a write
    /// that never finished, because the game was killed, are removed.
    explicit UserFolder(std::string folder);

    /// The full path of a file such as "LevelData/Hangar.json".
    std::string PathOf(std::string_view file) const;
    /// Replaces the file whole or not at all, making the folders on the way.
    [[nodiscard]] std::error_code Write(std::string_view file, std::string_view contents) const;

private:
    std::string folder;
};

} // namespace engine
