#include "SceneEditor.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/scene/SceneFile.h"
#include "engine/scene/Schema.h"
#include "support/Antics.h"

namespace fuzz {
namespace {

using engine::ComponentType;
using engine::SceneObject;

constexpr int MaxDepth = 4;

/// The names that a complaint offers as "expected one of a, b, c".
std::vector<std::string> NamesOfferedBy(const std::string& complaint) {
    constexpr std::string_view Lead = "expected one of ";
    std::vector<std::string> names;
    if (const std::size_t start = complaint.find(Lead); start != std::string::npos) {
        std::istringstream rest{complaint.substr(start + Lead.size())};
        for (std::string name; std::getline(rest >> std::ws, name, ',') && !name.starts_with("found ");) {
            names.push_back(name);
        }
    }
    return names;
}

/// The path from the object's ancestor at the top of the scene, beginning with that one's name.
std::string PathOf(const SceneObject& object) {
    return object.Parent()->Parent() ? PathOf(*object.Parent()) + '/' + object.Name() : object.Name();
}

} // namespace

KnownScene::KnownScene(const Corpus& corpus, const std::string& name)
    : name(name), file(Corpus::FileOf("scenes", name)), filesBehind(corpus.FilesBehind(file)),
      holder(engine::ReadScene(*engine::Assets::Get().Document("scenes/" + name))) {
    for (SceneObject* object : holder->Subtree(engine::Inactive::Include)) {
        // Of namesakes, a path reaches only the first.
        if (object != holder.get() && holder->FindChild(PathOf(*object)) == object) {
            for (const auto& component : object->Components()) {
                owners[std::string{component->Type().Name()}].push_back(object);
            }
        }
    }
}

void SceneEditor::Edit(Json& document) {
    const auto& [typeName, owners] = Pick(dice, scene.owners);
    SceneObject& object = *Pick(dice, owners);
    Json& record = RecordOf(object, document);
    if (OneIn(dice, 6)) {
        Displace(record);
    } else if (OneIn(dice, 4)) {
        AddComponent(object, record);
    } else {
        const ComponentType& type = *ComponentType::Find(typeName);
        Json& settings = record.emplace(typeName, Json::object()).first.value();
        for (int left = dice.Below(3); left >= 0; --left) {
            Set(object, type, Pick(dice, type.GetDescription().settings), settings);
        }
    }
}

// By way of its components, or a level's floors and walls would crowd out everything else.
SceneObject& SceneEditor::AnyObject() {
    return *Pick(dice, Pick(dice, scene.owners).second);
}

Json& SceneEditor::RecordOf(const SceneObject& object, Json& document) const {
    const SceneObject* top = &object;
    while (top->Parent()->Parent()) {
        top = top->Parent();
    }
    const auto tops = scene.holder->Children();
    Json& record = document["objects"][static_cast<std::size_t>(
        std::ranges::find(tops, top, &std::unique_ptr<SceneObject>::get) - tops.begin())];
    if (record.is_string()) {
        record = Json{{"template", record}};
    }
    if (top == &object) {
        return record;
    }
    return record["overrides"].emplace(PathOf(object).substr(top->Name().size() + 1), Json::object()).first.value();
}

void SceneEditor::Displace(Json& record) {
    switch (dice.Below(5)) {
    case 0: record["cell"] = {dice.Below(16) - 2, dice.Below(16) - 2}; break;
    case 1: record[Pick(dice, std::array{"layer", "tag"})] = Pick(dice, std::array{"Player", "Enemy"}); break;
    case 2: record["active"] = OneIn(dice, 4); break;
    default: record[Pick(dice, std::array{"position", "rotation", "scale"})] = mutator.Numbers(3); break;
    }
}

void SceneEditor::AddComponent(SceneObject& object, Json& record) {
    const ComponentType& type = *Pick(dice, ComponentType::All());
    Json& settings = record[std::string{type.Name()}] = Json::object();
    for (const engine::SettingInfo& setting : type.GetDescription().settings) {
        if (setting.required || (setting.name != "enabled" && OneIn(dice, 2))) {
            Set(object, type, setting, settings);
        }
    }
}

void SceneEditor::Set(SceneObject& object, const ComponentType& type, const engine::SettingInfo& setting,
                      Json& settings) {
    const std::string key{setting.name};
    engine::Description alone;
    alone.settings = {setting};
    alone.keys = {setting.name};
    const Judge judge = [&](const Json& value) -> std::string {
        const std::unique_ptr<engine::Component> trial = type.Create();
        engine::Reader reader;
        reader.object = &object;
        try {
            const auto data = engine::Data::Parse(Dump({{key, value}}), "");
            const engine::Data* layer = data.get();
            alone.Read(reader, {&layer, 1}, dynamic_cast<void*>(trial.get()));
            return {};
        } catch (const engine::DataError& error) {
            return error.what();
        }
    };
    const float limit = OneIn(dice, 2) ? setting.lowest : setting.highest;
    const Json value = std::isfinite(limit) && OneIn(dice, 2) ? Json(limit) : Invent(key, judge);
    if (judge(value).empty()) {
        settings[key] = value;
    }
}

Json SceneEditor::Invent(const std::string& key, const Judge& judge, int depth) {
    if (const auto names = NamesOfferedBy(judge("?")); !names.empty() && judge(names.front()).empty()) {
        return Pick(dice, names);
    }
    if (depth < MaxDepth && OneIn(dice, 2)) {
        if (const auto keys = NamesOfferedBy(judge({{"?", 0}})); !keys.empty()) {
            return InventRecord(keys, judge, depth);
        }
        if (judge(Json::array()).empty()) {
            const Judge judgeItem = [&](const Json& item) { return judge(Json::array({item})); };
            Json list = Json::array();
            for (int left = dice.Below(4); left > 0; --left) {
                list.push_back(Invent(key, judgeItem, depth + 1));
            }
            if (judge(list).empty()) {
                return list;
            }
        }
    }
    for (std::vector<Json> open = Candidates(key); !open.empty(); open.pop_back()) {
        std::swap(open.back(), open[static_cast<std::size_t>(dice.Below(static_cast<int>(open.size())))]);
        if (judge(open.back()).empty()) {
            return open.back();
        }
    }
    return {};
}

Json SceneEditor::InventRecord(const std::vector<std::string>& keys, const Judge& judge, int depth) {
    if (std::ranges::count(keys, "action") > 0) {
        return AnyWire();
    }
    Json record = Json::object();
    for (int left = dice.Below(4); left >= 0; --left) {
        const std::string key = Pick(dice, keys);
        const Judge judgeMember = [&](const Json& value) { return judge({{key, value}}); };
        if (const Json value = Invent(key, judgeMember, depth + 1); judgeMember(value).empty()) {
            record[key] = value;
        }
    }
    return record;
}

std::vector<Json> SceneEditor::Candidates(const std::string& key) {
    std::vector<Json> values{Json{},        Json(true),     Json(false), Json("."),
                             Json(".."),    mutator.Text(), AnyWire(),   Json::array({AnyWire(), AnyWire()}),
                             Json::array(), Json::object()};
    for (int count = 2; count <= 9; ++count) {
        values.push_back(mutator.Number());
        values.push_back(mutator.Numbers(2 + count % 3));
        values.push_back(mutator.Precedent(key));
        if (OneIn(dice, 2)) {
            mutator.Mutate(values.back());
        }
    }
    for (const auto& [type, owners] : scene.owners) {
        values.emplace_back(PathOf(*Pick(dice, owners)));
    }
    for (const auto& [folder, names] : corpus.namesByFolder) {
        values.emplace_back(Pick(dice, names));
        if (!folder.empty() && folder != "scenes" && folder != "sounds") {
            mutator.Mutate(values.emplace_back(corpus.files.at(Corpus::FileOf(folder, Pick(dice, names)))));
        }
    }
    return values;
}

Json SceneEditor::AnyWire() {
    const SceneObject& target = AnyObject();
    const ComponentType& type = Pick(dice, target.Components())->Type();
    const engine::ActionInfo action =
        Pick(dice, (OneIn(dice, 6) ? engine::DescriptionOf<SceneObject>() : type.GetDescription()).actions);

    Json wire{{"target", PathOf(target)}, {"component", type.Name()}, {"action", action.name}};
    if (*action.argumentType == typeid(bool)) {
        wire["argument"] = OneIn(dice, 2);
    } else if (*action.argumentType == typeid(std::string)) {
        wire["argument"] = mutator.Text();
    } else if (action.readArgument) {
        wire["argument"] = OneIn(dice, 4) ? mutator.Numbers(2 + dice.Below(2)) : mutator.Number();
    }
    return wire;
}

} // namespace fuzz
