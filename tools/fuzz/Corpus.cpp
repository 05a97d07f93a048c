/*
 * Loads the JSON files below some folders and indexes them for fuzzing: names by folder, texts by
 * file and values by key. FilesBehind uses the first two to tell which files a given one can lead
 * to.
 */
#include "Corpus.h"

#include <filesystem>
#include <fstream>

namespace fuzz {

std::string Dump(const Json& value) {
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::vector<Json*> ValuesIn(Json& document) {
    std::vector<Json*> values{&document};
    // The list grows while it is walked, so it is indexed: push_back can invalidate iterators. The
    // pointers last only while the document keeps its structure.
    for (std::size_t next = 0; next < values.size(); ++next) {
        if (values[next]->is_structured()) {
            for (Json& inner : *values[next]) {
                values.push_back(&inner);
            }
        }
    }
    return values;
}

Corpus::Corpus(const std::vector<std::string>& folders) {
    using std::filesystem::path;
    for (const std::string& folder : folders) {
        // Sorted, so that a seed means the same case on every file system.
        const std::set<path> found(std::filesystem::recursive_directory_iterator{folder}, {});
        for (const path& file : found) {
            // When two folders hold the same relative path, the file from the earlier folder
            // stays.
            if (const path below = file.lexically_relative(folder);
                file.extension() == ".json" && !files.contains(below)) {
                namesByFolder[below.parent_path()].push_back(below.stem());
                Add(below, Json::parse(std::ifstream{file}, nullptr, true, true));
            }
        }
    }
}

void Corpus::Add(const std::string& file, Json document) {
    std::set<std::string>& texts = textsByFile[file];
    // The document is moved into `files` first, so the pointers kept by key refer to the stored
    // one and not to the parameter.
    for (const Json* value : ValuesIn(files[file] = std::move(document))) {
        if (value->is_string()) {
            texts.insert(value->get<std::string>());
        } else if (value->is_object()) {
            for (const auto& member : value->items()) {
                valuesByKey[member.key()].push_back(&member.value());
            }
        }
    }
}

// Follows texts that equal a file's name: "Probe" leads to templates/Probe.json, and to a
// Probe.json in any other indexed folder but "scenes". A file is opened only when first reached,
// so files that name each other end the search too. An unknown starting file makes at() throw.
std::set<std::string> Corpus::FilesBehind(const std::string& file) const {
    std::set<std::string> reached{file};
    for (std::vector<std::string> open{file}; !open.empty();) {
        const std::set<std::string>& texts = textsByFile.at(open.back());
        open.pop_back();
        for (const auto& [folder, names] : namesByFolder) {
            for (const std::string& name : names) {
                if (folder != "scenes" && texts.contains(name) && reached.insert(FileOf(folder, name)).second) {
                    open.push_back(FileOf(folder, name));
                }
            }
        }
    }
    return reached;
}

std::string Corpus::FileOf(const std::string& folder, const std::string& name) {
    return std::filesystem::path{folder} / (name + ".json");
}

} // namespace fuzz
