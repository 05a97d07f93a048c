#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/graphics/MaterialProperties.h"
#include "engine/scene/Component.h"

namespace engine {

class CameraPass;
struct Material;

/// Shows something in the world while it is enabled, to the cameras whose mask holds its object's layer.
class Renderer : public Component {
public:
    static void Describe(Schema<Renderer>& schema);

    /// The box around all that it draws.
    virtual Bounds WorldBounds() const = 0;
    /// Adds what it draws to a camera's picture.
    virtual void Submit(CameraPass& pass) const = 0;

    /// The material that it draws with, which others may share.
    const Material& GetMaterial() const;
    /// A material of its own to change: a copy of the shared one, made at the first call.
    Material& OwnMaterial();
    /// None stands for the default of its kind.
    void SetMaterial(std::shared_ptr<Material> value);

    /// Values that override those of the material, for this renderer only.
    MaterialProperties& Properties() { return properties; }
    const MaterialProperties& Properties() const { return properties; }

    /// Is added to the material's.
    int DrawOrder() const { return drawOrder; }

private:
    /// The name of the material that serves when none is set.
    virtual std::string DefaultMaterial() const { return "Unlit"; }

    mutable std::shared_ptr<Material> material;
    std::shared_ptr<Material> ownMaterial;
    MaterialProperties properties;
    int drawOrder = 0;
};

} // namespace engine
