/*
 * Walks from an object up through its parents and stops at the first inactive one.
 */
#include "engine/scene/SceneContents.h"

namespace engine {

bool SceneContents::BeginsActive(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (!above->IsActive()) {
            return false;
        }
    }
    return true;
}

} // namespace engine
