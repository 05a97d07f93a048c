/*
 * Builds dormant objects from a scene file or a single description. Apply walks a description
 * recursively: templates, children, overrides and fills lead back into it, while component
 * settings and cells are only noted. Finish then goes over the whole tree: it places objects on
 * their cells, adds required components, reads the noted settings and runs the checks. A fault in
 * a template is told at the place where the scene uses it.
 */
#include "engine/scene/SceneFile.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "engine/scene/Project.h"
#include "engine/scene/SceneContents.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

// Templates that multiply one another could otherwise fill the memory from a few lines.
constexpr int MaxDescriptions = 200'000;
// Counts descriptions in progress, not parents: an object that names a template takes two levels,
// its own description and the template's contents.
constexpr int MaxNesting = 64;

// Serves only the message about an unknown key. ApplyMember and ApplyProperty decide what is
// accepted, so a new key has to be handled there as well.
constexpr std::array<std::string_view, 14> ObjectKeys{
    "name", "template", "cell",      "position", "rotation", "scale",    "layer",
    "tag",  "active",   "overrides", "fill",     "within",   "children", "or a component's name"};

/// Builds in two passes: first all objects and components, then the settings, which may refer to any of them.
class ObjectBuilder {
public:
    /// `sceneFile` names the file of a scene, and is empty for a template read alone.
    ObjectBuilder(FloorPlan plan, std::string_view sceneFile) : sceneFile(sceneFile) { reader.plan = std::move(plan); }

    SceneObject& AddChild(SceneObject& parent, const Data& description) {
        SceneObject& child = parent.CreateChild(std::string{UnnamedObject});
        if (use) {
            uses[&child] = use;
        } else if (!sceneFile.empty()) {
            // What a template adds is told by the place where the scene uses the template.
            std::shared_ptr<const FileLine>& place = places[&description];
            if (!place) {
                place = std::make_shared<const FileLine>(description.Place());
            }
            child.SetOrigin(place);
        }
        Apply(child, description);
        return child;
    }

    /// A description is a record, or just the name of a template. `within` is that of the object using the template.
    void Apply(SceneObject& object, const Data& description, const Data* within = nullptr) {
        if (++descriptionCount > MaxDescriptions || ++nesting > MaxNesting) {
            description.Fail(fmt::format("expected at most {} objects, {} deep", MaxDescriptions, MaxNesting));
        }
        if (description.Is(Data::Kind::Text)) {
            ApplyTemplate(object, description, within);
        } else {
            // The `within` handed down wins over the description's own, so one template can fill a
            // different area at each use.
            within = within ? within : description.Find("within");
            // The template goes first wherever its key stands, so the object's own members
            // override it: a template's scale of 2 and an own scale of 3 give 3.
            if (const Data* name = description.Find("template")) {
                ApplyTemplate(object, *name, within);
            }
            for (const Data& member : description.Members()) {
                ApplyMember(object, member, within);
            }
        }
        --nesting;
    }

    void Finish(SceneObject& root) {
        const std::vector<SceneObject*> objects = root.Subtree(Inactive::Include);
        for (SceneObject* object : objects) {
            // Parents come before children, so a child is placed after its parent has moved. The
            // object's own position is an offset: a centre of (5, 0, 3) and a position of (0, 1,
            // 0) give (5, 1, 3).
            if (const auto placed = cells.find(object); placed != cells.end()) {
                object->SetPosition(reader.plan.CentreOf(placed->second) + object->LocalPosition());
            }
            // Asks for the components anew at each step, so one attached along the way has its own
            // requirements met too.
            for (std::size_t index = 0; index < object->Components().size(); ++index) {
                object->Components()[index]->Type().AddRequirements(*object);
            }
        }
        for (SceneObject* object : objects) {
            AtUse(UseOf(*object), [&] { ReadSettings(*object); });
        }
        const SceneContents scene{objects};
        for (SceneObject* object : objects) {
            AtUse(UseOf(*object), [&] {
                for (const auto& component : object->Components()) {
                    component->Type().CheckInScene(*component, scene);
                }
            });
        }
    }

private:
    void ApplyTemplate(SceneObject& object, const Data& name, const Data* within) {
        // The open templates form a stack: if "door" uses "frame" and "frame" uses "door", the
        // second "door" is caught here before it is applied.
        if (std::ranges::find(openTemplates, name.Text()) != openTemplates.end()) {
            name.Fail(fmt::format("\"{}\" is part of a cycle: it ends up containing itself", name.Text()));
        }
        const std::shared_ptr<const Data> contents =
            Assets::Get().Document(fmt::format("{}/{}", Template::Folder, name.Text()), &name);
        // Templates nested in another are charged to the outermost use, the one that stands in the
        // scene file.
        const bool isOutermost = openTemplates.empty() && !sceneFile.empty();
        if (isOutermost) {
            use = &name;
            uses[&object] = use;
        }
        openTemplates.push_back(name.Text());
        AtUse(isOutermost ? use : nullptr, [&] { Apply(object, *contents, within); });
        openTemplates.pop_back();
        if (isOutermost) {
            use = nullptr;
        }
        // "props/crate" gives "crate". Without a slash, rfind gives npos, and npos + 1 wraps to 0,
        // which keeps the whole name. A "name" beside the "template" key is applied later and
        // replaces it.
        object.SetName(name.Text().substr(name.Text().rfind('/') + 1));
    }

    const Data* UseOf(const SceneObject& object) const {
        const auto found = uses.find(&object);
        return found == uses.end() ? nullptr : found->second;
    }

    /// A template can suit one scene and not another, as when it names an object that the scene lacks. So a fault
    /// found in a template is told at the place where the scene uses it, followed by the place in the template.
    template <class Step>
    void AtUse(const Data* templateUse, Step step) {
        try {
            step();
        } catch (const DataError& error) {
            // A fault in the scene file already tells the right place, such as a bad setting in an
            // override of a template's object.
            if (!templateUse || error.File() == sceneFile) {
                throw;
            }
            templateUse->Fail(fmt::format("in the template \"{}\": {}", templateUse->Text(), error.what()));
        }
    }

    void ApplyMember(SceneObject& object, const Data& member, const Data* within) {
        const std::string& key = member.Key();
        if (!key.empty() && std::isupper(static_cast<unsigned char>(key.front())) != 0) {
            AddComponentLayer(object, member);
        } else if (key == "children") {
            // Children are added to those from the template, not merged with them by name;
            // changing one of those takes "overrides".
            for (const Data& child : member.Items()) {
                AddChild(object, child);
            }
        } else if (key == "overrides") {
            ApplyOverrides(object, member);
        } else if (key == "fill") {
            Fill(object, member, within);
        } else if (key != "template" && key != "within") {
            ApplyProperty(object, member);
        }
    }

    void ApplyProperty(SceneObject& object, const Data& member) {
        const std::string& key = member.Key();
        if (key == "name") {
            object.SetName(member.Text());
        } else if (key == "cell") {
            cells[&object] = reader.As<Cell>(member);
        } else if (key == "position") {
            object.SetLocalPosition(reader.As<glm::vec3>(member));
        } else if (key == "rotation") {
            object.SetLocalRotation(reader.As<glm::quat>(member));
        } else if (key == "scale") {
            object.SetLocalScale(reader.As<glm::vec3>(member));
        } else if (key == "layer") {
            object.SetLayer(Reader::ReadLayer(member));
        } else if (key == "active") {
            object.SetActive(member.Bool());
        } else if (key == "tag") {
            if (std::ranges::count(Project::Get().tags, member.Text()) == 0) {
                member.Expected("one of the project's tags");
            }
            object.SetTag(member.Text());
        } else {
            member.UnknownKey(ObjectKeys);
        }
    }

    void AddComponentLayer(SceneObject& object, const Data& settings) {
        const ComponentType* type = ComponentType::Find(settings.Key());
        if (!type) {
            settings.Fail("unknown component");
        }
        const auto components = object.Components();
        const auto found =
            std::ranges::find(components, type, [](const auto& component) { return &component->Type(); });
        // If a template and the object using it both set a component, there is still one
        // component, with two layers: the template's settings, then the object's.
        layers[found == components.end() ? &object.Attach(type->Create()) : found->get()].push_back(&settings);
    }

    void ApplyOverrides(SceneObject& object, const Data& overrides) {
        for (const Data& entry : overrides.Members()) {
            SceneObject* target = object.FindChild(entry.Key());
            // Only what exists by now can be overridden: the template's objects and those from
            // members before this one. A path with ".." could lead out of the object.
            if (!target || entry.Key().find("..") != std::string::npos) {
                entry.Fail(fmt::format("expected the path of an object below \"{}\"", object.Name()));
            }
            Apply(*target, entry);
        }
    }

    /// Each key of the legend lists characters; each cell that shows one of them gets the objects of that entry.
    /// The key "*" stands for every cell.
    void Fill(SceneObject& object, const Data& legend, const Data* within) {
        const auto entries = legend.Members();
        for (const Cell cell : reader.plan.CellsWithin(within)) {
            for (const Data& entry : entries) {
                // The key "ab" covers the characters a and b. A cell that matches several entries,
                // such as "*" and its own character, gets the objects of them all.
                if (entry.Key() != "*" && entry.Key().find(reader.plan.At(cell)) == std::string::npos) {
                    continue;
                }
                for (const Data& description : entry.Is(Data::Kind::List) ? entry.Items() : std::span{&entry, 1}) {
                    // Set after AddChild, so it replaces a "cell" in the description itself.
                    cells[&AddChild(object, description)] = cell;
                }
            }
        }
    }

    void ReadSettings(SceneObject& object) {
        const auto placed = cells.find(&object);
        reader.object = &object;
        // Set for every object, as the shared reader would otherwise still hold the cell of the
        // one before.
        reader.cell = placed == cells.end() ? std::nullopt : std::optional{placed->second};
        for (const auto& component : object.Components()) {
            if (const auto given = layers.find(component.get()); given != layers.end()) {
                component->Type().ReadSettings(reader, given->second, *component);
            }
        }
    }

    std::string_view sceneFile;
    // One reader serves the whole build, as it holds the assets written in place, which instances
    // of a template share.
    Reader reader;
    /// Where the scene uses the template that each object comes from, if it comes from one.
    std::unordered_map<const SceneObject*, const Data*> uses;
    const Data* use = nullptr;
    /// One for each description, which a fill may use for many objects.
    std::unordered_map<const Data*, std::shared_ptr<const FileLine>> places;
    std::unordered_map<const SceneObject*, Cell> cells;
    // Points into the data, which must therefore stay alive until Finish has read it.
    std::unordered_map<const Component*, std::vector<const Data*>> layers;
    std::vector<std::string> openTemplates;
    int descriptionCount = 0;
    int nesting = 0;
};

} // namespace

std::unique_ptr<SceneObject> ReadScene(const Data& file) {
    file.AllowOnly({"cellSize", "plan", "objects"});
    ObjectBuilder builder{FloorPlan{file}, file.Key()};
    auto holder = std::make_unique<SceneObject>("");
    for (const Data& description : file.At("objects").Items()) {
        builder.AddChild(*holder, description);
    }
    builder.Finish(*holder);
    return holder;
}

std::unique_ptr<SceneObject> ReadObject(const Data& description) {
    // Without a scene file no uses or origins are recorded, and a fault keeps the place it has in
    // the template.
    ObjectBuilder builder{FloorPlan{}, {}};
    auto object = std::make_unique<SceneObject>(std::string{UnnamedObject});
    builder.Apply(*object, description);
    builder.Finish(*object);
    return object;
}

} // namespace engine
