#pragma once

#include <string>
#include <vector>

namespace backend {

/// Beside the program, as in the build folder, or else where an installation has put them.
std::vector<std::string> FindAssetFolders();

/// The system's usual place for the player's data. When it cannot be made: empty, and an error in the log.
std::string FindUserFolder();

} // namespace backend
