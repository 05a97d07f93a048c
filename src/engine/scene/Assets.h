#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Data.h"
#include "engine/core/Service.h"

namespace engine {

/// Shared data that lives in a file of its own, or is written in place where a setting takes it.
/// A kind of asset names its folder in `static constexpr std::string_view Folder`, and has either a `Describe`
/// or a `static std::shared_ptr<T> Create(const Data&, Reader&)`. `LoadAsset` loads one from code.
struct Asset {
    virtual ~Asset() = default;

    /// The name of its file, without folder and ending.
    std::string name;
};

/// Finds the game's files, and keeps each asset that has been loaded.
class Assets : public Service<Assets> {
public:
    /// A file in an earlier folder hides one of the same name in a later one.
    explicit Assets(std::vector<std::string> folders) : folders(std::move(folders)) {}

    /// The full path of a file such as "shaders/Lit.frag". No name leads outside the asset folders.
    std::optional<std::string> Locate(std::string_view file) const;
    /// The parsed JSON file such as "templates/Door". A missing one is reported at `mention`, if given.
    std::shared_ptr<const Data> Document(const std::string& path, const Data* mention = nullptr);

    using Factory = std::shared_ptr<Asset> (*)(const Data&);
    std::shared_ptr<Asset> Load(std::string_view folder, const std::string& name, Factory create, const Data* mention);

private:
    std::vector<std::string> folders;
    std::map<std::string, std::shared_ptr<const Data>> documents;
    /// An empty entry is an asset that is being loaded.
    std::map<std::string, std::shared_ptr<Asset>> loaded;
};

} // namespace engine
