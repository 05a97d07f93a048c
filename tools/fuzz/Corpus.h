#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fuzz {

/// Keeps members in their order, which in a scene is the order of components.
using Json = nlohmann::ordered_json;

/// On one line, and without failing on a text that is no longer UTF-8.
std::string Dump(const Json& value);
/// The place of every value in a document, the outermost first.
std::vector<Json*> ValuesIn(Json& document);

/// The well-formed files that cases are made from.
struct Corpus {
    /// Reads every JSON file below these folders; the first of a name counts.
    explicit Corpus(const std::vector<std::string>& folders);

    static std::string FileOf(const std::string& folder, const std::string& name);
    /// The file, and all that it names, however indirectly.
    std::set<std::string> FilesBehind(const std::string& file) const;

    /// By their path below the folder, such as "templates/Door.json".
    std::map<std::string, Json> files;
    /// The names, without ending, of the files in each folder.
    std::map<std::string, std::vector<std::string>> namesByFolder;
    /// Every value that some record has for a key.
    std::map<std::string, std::vector<const Json*>> valuesByKey;

private:
    void Add(const std::string& file, Json document);

    std::map<std::string, std::set<std::string>> textsByFile;
};

} // namespace fuzz
