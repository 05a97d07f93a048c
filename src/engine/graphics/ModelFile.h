#pragma once

#include "engine/graphics/Solid.h"

namespace engine {

/// Builds the shape, or the group of shapes, that a model file describes. The format is told in docs/art.md.
Solid ReadModel(const Data& data, Reader& reader);

} // namespace engine
