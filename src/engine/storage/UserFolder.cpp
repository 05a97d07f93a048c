/*
 * Keeps the player's files so that a write cut short leaves the old file as it was. Write fills a
 * draft beside the target, flushes it and renames it over the target. The constructor sweeps up
 * drafts that were left behind, and knows them by the same prefix and length that Write gives
 * them.
 */
#include "engine/storage/UserFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr std::string_view DraftPrefix = ".draft-";
// mkstemp demands these six characters at the end of the name and replaces them with its own.
constexpr std::string_view DraftTemplate = "XXXXXX";

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteToDisk(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        // May take fewer bytes than it was given, so the rest is offered again; an interrupted
        // call is simply repeated.
        const ssize_t written = write(descriptor, contents.data(), contents.size());
        if (written >= 0) {
            contents.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return LastError();
        }
    }
    // Without this a power cut could keep the new name and lose the new contents.
    return fsync(descriptor) == 0 ? std::error_code{} : LastError();
}

bool IsDraft(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    // The last six characters can be anything, so only the length, 7 + 6 = 13, and the prefix are
    // compared.
    return name.size() == DraftPrefix.size() + DraftTemplate.size() && name.starts_with(DraftPrefix);
}

} // namespace

UserFolder::UserFolder(std::string folder) : folder(std::move(folder)) {
    // The parameter of the same name has been moved from, so the member has to be reached through
    // `this`.
    if (this->folder.empty()) {
        return;
    }
    // Removing while the folder is walked would leave the walk undefined.
    std::vector<std::filesystem::path> drafts;
    std::error_code error;
    for (auto entry = std::filesystem::recursive_directory_iterator{this->folder, error};
         !error && entry != std::filesystem::recursive_directory_iterator{}; entry.increment(error)) {
        if (std::error_code ignored; entry->is_regular_file(ignored) && IsDraft(entry->path())) {
            drafts.push_back(entry->path());
        }
    }
    for (const std::filesystem::path& draft : drafts) {
        std::filesystem::remove(draft, error);
    }
}

std::string UserFolder::PathOf(std::string_view file) const {
    // Without a folder, joining would give a relative path, and files would be sought in the
    // working directory.
    return folder.empty() ? std::filesystem::path{} : std::filesystem::path{folder} / file;
}

std::error_code UserFolder::Write(std::string_view file, std::string_view contents) const {
    const std::filesystem::path target = PathOf(file);
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    if (error) {
        return error;
    }

    // In the target's own folder, because a rename cannot cross file systems.
    std::string draft = target.parent_path() / fmt::format("{}{}", DraftPrefix, DraftTemplate);
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) {
        return LastError();
    }
    error = WriteToDisk(descriptor, contents);
    close(descriptor);
    if (!error) {
        std::filesystem::rename(draft, target, error);
    }
    if (error) {
        // Leaves `error` alone, so that the caller learns why the write failed.
        std::remove(draft.c_str());
    }
    return error;
}

} // namespace engine
