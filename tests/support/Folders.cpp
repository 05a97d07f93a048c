/*
 * Gives tests the folders of the build and temporary ones of their own.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Require.h"

std::string SourceFolder() {
    return SOURCE_FOLDER;
}

std::string BuildFolder() {
    return BUILD_FOLDER;
}

std::string TextOfFile(const std::string& file) {
    std::ifstream stream{file, std::ios::binary};
    return {std::istreambuf_iterator{stream}, {}};
}

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "stowaway-test-XXXXXX") {
    // mkdtemp writes the real name over the six X's, so `path` names the folder only from here on.
    engine::Require(mkdtemp(path.data()) != nullptr, "no temporary folder could be made");
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, remove_all reports a failure there instead of throwing from the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string TemporaryFolder::Write(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = std::filesystem::path{path} / name;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is closed before its path is returned.
    std::ofstream{file, std::ios::binary} << text;
    return file;
}
