/*
 * Gathers what one camera draws and turns it into ordered batches. `Begin` comes first and resets
 * the pass; `AddRenderers` or `Use` then sets the current look and rank, which the mesh, quad and
 * line methods stamp on the items they file. `Finish` comes last: it sorts the items and copies
 * their geometry from `submitted` to `sorted`, so that neighbours with the same look become one
 * batch.
 */
#include "engine/graphics/CameraPass.h"

#include <algorithm>
#include <tuple>

#include <glm/gtc/quaternion.hpp>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Looks keep only its address, so it has to outlive them.
const MaterialProperties NoOverrides;

// Meshes and textures are matched by identity, materials and overrides by content, so separate but
// equal materials can share a batch.
bool AreAlike(const Look& one, const Look& other) {
    return one.mesh == other.mesh && one.texture == other.texture && one.coverage == other.coverage &&
           one.material->LooksLike(*other.material) && *one.overrides == *other.overrides;
}

/// False also for bounds that are not numbers, which could not be sorted.
bool IsInView(const Bounds& seen) {
    // Comparisons with NaN already fail; the finite check also rejects infinite depths, which
    // would pass the overlap test.
    return glm::all(glm::lessThanEqual(seen.min, glm::vec3{1.0f})) &&
           glm::all(glm::greaterThanEqual(seen.max, glm::vec3{-1.0f})) && std::isfinite(seen.min.z + seen.max.z);
}

/// Gives the place in `to` where the range begins.
template <class T>
std::size_t AppendRange(std::vector<T>& to, const std::vector<T>& from, std::size_t first, std::size_t count) {
    const auto range = std::span{from}.subspan(first, count);
    to.insert(to.end(), range.begin(), range.end());
    return to.size() - count;
}

} // namespace

void CameraPass::AddMesh(const Mesh& mesh, const Instance& instance) {
    // The item records the instance's index, so the size must be read before the instance is
    // pushed.
    AddItem(&mesh, nullptr, submitted.instances.size(), 1);
    submitted.instances.push_back(instance);
}

void CameraPass::AddQuad(const WorldQuad& quad) {
    const auto corner = [&](float x, float y) {
        return Vertex{.position = quad.corner + quad.right * x + quad.up * y,
                      .color = quad.color,
                      .uv = glm::mix(quad.uvMin, quad.uvMax, glm::vec2{x, y})};
    };
    // The corners go round the edge, as the split into two triangles expects.
    AddCorners({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}, quad.texture);
}

void CameraPass::AddLine(const LinePoint& from, const LinePoint& to) {
    // Perpendicular to both the line and the viewing axis, so the strip faces the camera. A line
    // without length, or one straight along the view, gives zero and collapses to no width.
    const glm::vec3 across = UnitOrZero(glm::cross(axes[2], to.position - from.position));
    const auto corner = [&](const LinePoint& end, float u, float v) {
        // `v` picks the side: a width of 0.2 puts the corners 0.1 to either side of the line.
        return Vertex{.position = end.position + across * (end.width * (v - 0.5f)), .color = end.color, .uv = {u, v}};
    };
    AddCorners({corner(from, 0, 0), corner(from, 0, 1), corner(to, 1, 1), corner(to, 1, 0)}, nullptr);
}

void CameraPass::Begin(const Camera& camera) {
    viewProjection = camera.ViewProjection();
    axes = glm::mat3_cast(camera.Object().Rotation());
    layers = camera.CullingMask();
    projection.reset();
    looks.clear();
    items.clear();
    batches.clear();
    for (Geometry* geometry : {&submitted, &sorted}) {
        // Clearing keeps the vectors' memory for the next camera.
        geometry->instances.clear();
        geometry->vertices.clear();
    }
}

// The projection decides what else is drawn, wherever it stands in the scene, so nothing is added until all are seen.
void CameraPass::AddRenderers() {
    inView.clear();
    Scene::Get().ForEach<Renderer>([this](const Renderer& renderer) { Consider(renderer); });
    for (const auto& [renderer, nearness] : inView) {
        Add(*renderer, nearness);
    }
}

void CameraPass::Consider(const Renderer& renderer) {
    if (!renderer.IsEnabled() || !layers.Contains(renderer.Object().Layer())) {
        return;
    }
    const Bounds bounds = renderer.WorldBounds();
    const Material& material = renderer.GetMaterial();
    if (material.blend == Blend::Projected) {
        const glm::vec3 size = bounds.max - bounds.min;
        // Recorded without a view test and not listed for drawing itself. Only its x and z extent
        // counts, and a later projected renderer replaces an earlier one.
        projection = {&material, {bounds.min.x, bounds.min.z}, {size.x, size.z}};
    } else if (const Bounds seen = bounds.Transformed(viewProjection); IsInView(seen)) {
        // Minus twice the middle depth, so greater is nearer: depths 0.2 to 0.4 give −0.6, and 0.5
        // to 0.7 give −1.2.
        inView.push_back({&renderer, -seen.min.z - seen.max.z});
    }
}

void CameraPass::Add(const Renderer& renderer, float nearness) {
    const Material& material = renderer.GetMaterial();
    const Bounds bounds = renderer.WorldBounds();
    // Starts a fresh look, so nothing carries over from the previous renderer; mesh and texture
    // are filled in by `AddItem`.
    currentLook = {.material = &material, .overrides = &renderer.Properties()};
    if (projection && material.receivesProjection) {
        currentLook.coverage = projection->CoverageOf(bounds, renderer.Object().Position());
    }
    if (currentLook.coverage == Coverage::Hidden) {
        return;
    }
    if (material.blend == Blend::Opaque && !material.onTop) {
        // Ground comes after other opaque things, and the negated nearness sorts the nearest
        // first.
        currentRank = {false, LiesOnTheGround(bounds) ? 1 : 0, -nearness};
    } else {
        // Blended things go from far to near within a draw order, since each mixes with what is
        // already behind it. Opaque materials marked `onTop` are ranked here too.
        currentRank = {true, material.drawOrder + renderer.DrawOrder(), nearness};
        // Marks on the floor are drawn in turn, so a mixture of two coverages would take a call for each change.
        if (LiesOnTheGround(bounds)) {
            currentLook.coverage = Coverage::Varied;
        }
    }
    renderer.Submit(*this);
}

// Sets the state for geometry added without a renderer, so call it before adding any. Such items
// rank with the blended ones.
void CameraPass::Use(const Material& material) {
    currentLook = {.material = &material, .overrides = &NoOverrides};
    currentRank = {true, material.drawOrder};
}

void CameraPass::Finish() {
    std::ranges::sort(items, {}, [](const Item& item) {
        // Opaque items are grouped by look before depth, which makes for fewer batches. Blended
        // ones put 0 there, because grouping would break their drawing order. The serial settles
        // ties, as this sort does not keep equal items in place.
        return std::tuple{item.rank.blended, item.rank.order, item.rank.blended ? 0 : item.look, item.rank.depth,
                          item.serial};
    });
    const Item* previous = nullptr;
    for (const Item& item : items) {
        const Look& look = looks[item.look];
        // Copying in sorted order makes the ranges of neighbouring items adjoin, so a batch needs
        // just a start and a count.
        const std::size_t first = look.mesh ? AppendRange(sorted.instances, submitted.instances, item.first, item.count)
                                            : AppendRange(sorted.vertices, submitted.vertices, item.first, item.count);
        // Only neighbours merge: looks A, A, B, A give three batches.
        if (!previous || previous->look != item.look) {
            batches.push_back({look, first});
        }
        batches.back().count += item.count;
        previous = &item;
    }
}

void CameraPass::AddCorners(const std::array<Vertex, 4>& corners, const Texture* texture) {
    // Both triangles share the diagonal from corner 0 to corner 2, so four corners become six
    // vertices.
    constexpr std::array<std::size_t, 6> TwoTriangles{0, 1, 2, 0, 2, 3};
    // Loose triangles have no origin.
    currentLook.coverage = Coverage::Varied;
    AddItem(nullptr, texture, submitted.vertices.size(), TwoTriangles.size());
    for (const std::size_t corner : TwoTriangles) {
        submitted.vertices.push_back(corners[corner]);
    }
}

void CameraPass::AddItem(const Mesh* mesh, const Texture* texture, std::size_t first, std::size_t count) {
    currentLook.mesh = mesh;
    // An item without a texture of its own takes the material's, before the comparison, so that
    // either route to the same texture gives the same look.
    currentLook.texture = texture ? texture : currentLook.material->mainTexture.get();
    const auto alike = std::ranges::find_if(looks, [&](const Look& look) { return AreAlike(look, currentLook); });
    // If nothing matched, this equals the size, which is the index the new look gets. Items hold
    // indices because growing the vector would invalidate pointers.
    const auto look = static_cast<std::size_t>(alike - looks.begin());
    if (look == looks.size()) {
        looks.push_back(currentLook);
    }
    // The item count so far serves as the serial, recording the order of submission.
    items.push_back({currentRank, look, items.size(), first, count});
}

} // namespace engine
