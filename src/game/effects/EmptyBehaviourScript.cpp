#include "engine/scene/Schema.h"

namespace game {

/// A component without behaviour, for scenes to use as a placeholder.
class EmptyBehaviourScript : public engine::Component {};

ENGINE_COMPONENT(EmptyBehaviourScript);

} // namespace game
