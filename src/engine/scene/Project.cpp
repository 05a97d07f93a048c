#include "engine/scene/Project.h"

#include "engine/scene/Schema.h"

namespace engine {

Project::Project() {
    Reader reader;
    reader.Read(*Assets::Get().Document("project"), *this);
}

void Project::Describe(Schema<Project>& schema) {
    schema.Setting("scenes", &Project::scenes);
    schema.Setting("layers", &Project::layers).Between(0, LayerCount - 1);
    schema.Setting("tags", &Project::tags);
    schema.Setting("palette", &Project::palette);
}

} // namespace engine
