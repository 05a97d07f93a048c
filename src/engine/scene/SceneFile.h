#pragma once

#include <memory>
#include <string_view>

namespace engine {

class Data;
class SceneObject;

/// What an object is called that has neither a name nor a template.
inline constexpr std::string_view UnnamedObject = "Object";

// Both build dormant objects, so that a broken file leaves the running scene alone; they throw a `DataError` then.
// The format is told in docs/levels.md.

/// The objects of a scene file, as the children of a nameless holder.
std::unique_ptr<SceneObject> ReadScene(const Data& file);
std::unique_ptr<SceneObject> ReadObject(const Data& description);

} // namespace engine
