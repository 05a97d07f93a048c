#pragma once

#include <functional>
#include <memory>

#include "Mutator.h"

namespace engine {
class ComponentType;
class SceneObject;
struct SettingInfo;
} // namespace engine

namespace fuzz {

/// A scene of the corpus, with the dormant objects that it stands for.
struct KnownScene {
    KnownScene(const Corpus& corpus, const std::string& name);

    std::string name;
    std::string file;
    std::set<std::string> filesBehind;
    std::shared_ptr<engine::SceneObject> holder;
    /// The objects that have each component, by the component's name.
    std::map<std::string, std::vector<engine::SceneObject*>> owners;
};

/// Edits a scene in ways that its reader accepts, so that the case gets as far as running. It learns the settings
/// from the schemas, and their types by trying values on them.
class SceneEditor {
public:
    SceneEditor(const Corpus& corpus, const KnownScene& scene, engine::Random& dice)
        : corpus(corpus), scene(scene), dice(dice), mutator(corpus, dice) {}

    /// Sets a setting, adds a component, or displaces or deactivates an object of the scene's file.
    void Edit(Json& document);

private:
    /// Gives the reader's complaint about a value; empty when there is none.
    using Judge = std::function<std::string(const Json&)>;

    engine::SceneObject& AnyObject();
    Json& RecordOf(const engine::SceneObject& object, Json& document) const;
    void Displace(Json& record);
    void AddComponent(engine::SceneObject& object, Json& record);
    void Set(engine::SceneObject& object, const engine::ComponentType& type, const engine::SettingInfo& setting,
             Json& settings);

    Json Invent(const std::string& key, const Judge& judge, int depth = 0);
    Json InventRecord(const std::vector<std::string>& keys, const Judge& judge, int depth);
    std::vector<Json> Candidates(const std::string& key);
    Json AnyWire();

    const Corpus& corpus;
    const KnownScene& scene;
    engine::Random& dice;
    Mutator mutator;
};

} // namespace fuzz
