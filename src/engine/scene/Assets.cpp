/*
 * Finds asset files and keeps loaded documents and assets by path, so that later requests share
 * them. Load takes its JSON from Document, which has Locate search the folders in order. A missing
 * file or an asset that contains itself ends in an error, reported at the mention when there is
 * one.
 */
#include "engine/scene/Assets.h"

#include <filesystem>

#include <fmt/core.h>

namespace engine {
namespace {

[[noreturn]] void Refuse(const Data* mention, const std::string& problem) {
    if (mention) {
        mention->Fail(problem);
    }
    throw DataError{problem};
}

} // namespace

std::optional<std::string> Assets::Locate(std::string_view file) const {
    // A null character would end the path early once it reaches the system. Two dots in a row are
    // refused anywhere, even in "a..b".
    if (file.find("..") != std::string_view::npos || file.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    for (const std::string& folder : folders) {
        std::string path = fmt::format("{}/{}", folder, file);
        if (std::error_code error; std::filesystem::is_regular_file(path, error)) {
            return path;
        }
    }
    return std::nullopt;
}

std::shared_ptr<const Data> Assets::Document(const std::string& path, const Data* mention) {
    if (const auto found = documents.find(path); found != documents.end()) {
        return found->second;
    }
    const auto file = Locate(path + ".json");
    if (!file) {
        Refuse(mention, fmt::format("expected a file \"{}.json\" among the assets", path));
    }
    return documents.emplace(path, Data::ReadFile(*file)).first->second;
}

std::shared_ptr<Asset> Assets::Load(std::string_view folder, const std::string& name, Factory create,
                                    const Data* mention) {
    const std::string path = fmt::format("{}/{}", folder, name);
    // The empty entry goes in before create runs, which may load further assets: if A contains B
    // and B contains A, the second request for A finds it empty. Insertions into a map leave its
    // iterators valid, so the entry survives those loads.
    const auto [entry, isNew] = loaded.try_emplace(path);
    if (!isNew && !entry->second) {
        Refuse(mention, fmt::format("\"{}\" is part of a cycle: it ends up containing itself", path));
    }
    if (isNew) {
        try {
            entry->second = create(*Document(path, mention));
        } catch (const DataError&) {
            // Otherwise a second attempt would find the empty entry and report a cycle instead of
            // the real problem.
            loaded.erase(entry);
            throw;
        }
        entry->second->name = name;
    }
    return entry->second;
}

} // namespace engine
