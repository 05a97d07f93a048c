/*
 * Turns the data of a model into one solid by recursion. Each shape is read into its settings,
 * built by the entry of a table that its key selects, painted, placed, repeated and then mirrored.
 * A group does the same with the joined solids of its members, passing its paint down to them.
 * Solids are joined through one function, which keeps the vertex limit.
 */
#include "engine/graphics/ModelFile.h"

#include <algorithm>

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/graphics/Shapes.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

constexpr std::size_t MaxVertices = 100'000;
constexpr std::size_t MaxPoints = 64;

struct Repeat {
    static void Describe(Schema<Repeat>& schema) {
        schema.Setting("count", &Repeat::count).Between(1, 64).Required();
        schema.Setting("step", &Repeat::step);
        schema.Setting("turn", &Repeat::turn);
    }

    // The total, the first one included: 1 means no extra copy.
    int count = 1;
    glm::vec3 step{0.0f};
    glm::quat turn = NoRotation;
};

/// All that is said of a shape apart from its kind.
struct Shape {
    static void Describe(Schema<Shape>& schema);

    int sides = 8;
    float height = 1.0f;
    float arc = 360.0f;
    glm::vec2 taper{1.0f};
    float bevel = 0.0f;

    // Left empty when not given, so that the paint of the surrounding group can take its place.
    std::optional<Color> color;
    std::optional<float> glow;
    glm::vec3 position{0.0f};
    std::optional<glm::vec3> base;
    glm::quat rotation = NoRotation;
    glm::vec3 scale{1.0f};
    Repeat repeat;
    std::string mirror;
};

/// What a shape inherits from the groups around it.
struct Paint {
    std::optional<Color> color;
    std::optional<float> glow;
};

/// What the builder of one kind of shape works from.
struct Order {
    const Data& value;
    const Shape& shape;
    Reader& reader;

    Shapes::Profile Profile() const { return {shape.taper, shape.bevel}; }
    glm::vec2 Pair() const { return reader.As<glm::vec2>(value); }

    std::span<const Data> Points(std::size_t fewest) const {
        if (value.Items().size() < fewest || value.Items().size() > MaxPoints) {
            value.Expected(fmt::format("{} to {} points", fewest, MaxPoints));
        }
        return value.Items();
    }

    std::vector<glm::vec2> Line(std::size_t fewest) const {
        std::vector<glm::vec2> line;
        for (const Data& point : Points(fewest)) {
            line.push_back(reader.As<glm::vec2>(point));
        }
        return line;
    }

    // Unlike `Line`, each point here is a list of four numbers.
    std::vector<glm::vec4> Path() const {
        std::vector<glm::vec4> path;
        for (const Data& point : Points(2)) {
            const auto numbers = point.Items(4);
            path.emplace_back(numbers[0].Float(), numbers[1].Float(), numbers[2].Float(), numbers[3].Float());
        }
        return path;
    }
};

// Declared ahead because groups and shapes build each other.
Solid ReadShape(const Data& data, Reader& reader, Paint paint);

// Checks before appending, and counts copies too: a part of 30,000 vertices fits three times, and
// the fourth copy fails at 120,000. `place` is the data that the failure is reported on.
void AppendWithinLimit(Solid& solid, const Solid& part, const glm::mat4& transform, const Data& place) {
    if (solid.vertices.size() + part.vertices.size() > MaxVertices) {
        place.Fail(fmt::format("expected a model of at most {} vertices", MaxVertices));
    }
    solid.Append(part, transform);
}

struct Kind {
    std::string_view key;
    Solid (*build)(const Order& order);
};

// A row is enough to add a kind: the same key is accepted by the schema, found by `Build` and used
// to fetch the value. The lambdas capture nothing, as they must to become plain function pointers.
constexpr std::array Kinds{
    Kind{"box", [](const Order& o) { return Shapes::Box(o.reader.As<glm::vec3>(o.value), o.Profile()); }},
    Kind{"cylinder",
         [](const Order& o) { return Shapes::Cylinder(o.Pair().x, o.Pair().y, o.shape.sides, o.Profile()); }},
    Kind{"sphere", [](const Order& o) { return Shapes::Sphere(o.value.Float(), o.shape.sides); }},
    Kind{"torus", [](const Order& o) { return Shapes::Torus(o.Pair().x, o.Pair().y, o.shape.sides, o.shape.arc); }},
    Kind{"lathe", [](const Order& o) { return Shapes::Lathe(o.Line(2), o.shape.sides); }},
    Kind{"extrude", [](const Order& o) { return Shapes::Extrusion(o.Line(3), o.shape.height, o.Profile()); }},
    Kind{"tube", [](const Order& o) { return Shapes::Tube(o.Path(), o.shape.sides); }},
    Kind{"plate", [](const Order& o) { return Shapes::Plate(Shapes::Rectangle(o.Pair())); }},
    Kind{"disc", [](const Order& o) { return Shapes::Plate(Shapes::Circle(o.value.Float(), o.shape.sides)); }},
    Kind{"polygon", [](const Order& o) { return Shapes::Plate(o.Line(3)); }},
    Kind{"model",
         [](const Order& o) {
             // The vertices are copied, since the mesh is shared and the solid is about to be
             // painted and moved. The lines after the check rely on `Expected` not returning.
             const auto mesh = o.reader.As<std::shared_ptr<Mesh>>(o.value);
             if (!mesh) {
                 o.value.Expected("the name of a model");
             }
             return Solid{{mesh->Vertices().begin(), mesh->Vertices().end()},
                          {mesh->Triangles().begin(), mesh->Triangles().end()}};
         }},
};

void Shape::Describe(Schema<Shape>& schema) {
    for (const Kind& kind : Kinds) {
        schema.Accepts(kind.key);
    }
    schema.Accepts("shapes");
    schema.Setting("sides", &Shape::sides).Between(3, MaxPoints);
    schema.Setting("height", &Shape::height).Above(0.0f);
    schema.Setting("arc", &Shape::arc).Between(1, 360);
    schema.Setting("bevel", &Shape::bevel).AtLeast(0.0f);
    // Only accepted here and read below, because it may be one number or two: 0.5 becomes (0.5,
    // 0.5).
    schema.Accepts("taper");
    schema.Setting("color", &Shape::color);
    schema.Setting("glow", &Shape::glow).Between(0, 1);
    schema.Setting("position", &Shape::position);
    schema.Setting("base", &Shape::base);
    schema.Setting("rotation", &Shape::rotation);
    schema.Setting("scale", &Shape::scale);
    schema.Setting("repeat", &Shape::repeat);
    schema.Setting("mirror", &Shape::mirror);
    schema.AfterRead([](Shape& shape, const Data& data, Reader& reader) {
        if (const Data* taper = data.Find("taper")) {
            shape.taper = taper->Is(Data::Kind::Number) ? glm::vec2{taper->Float()} : reader.As<glm::vec2>(*taper);
        }
        // `ReadShape` turns each letter into a matrix column, so no other letter may get through.
        if (shape.mirror.find_first_not_of("xyz") != std::string::npos) {
            data.At("mirror").Expected(R"(axes such as "x" or "xz")");
        }
    });
}

Solid BuildGroup(const Data& members, Reader& reader, const Paint& paint) {
    Solid solid;
    for (const Data& member : members.Items()) {
        AppendWithinLimit(solid, ReadShape(member, reader, paint), glm::mat4{1.0f}, member);
    }
    return solid;
}

Solid Build(const Data& data, const Shape& shape, Reader& reader, const Paint& paint) {
    const auto isGiven = [&](const Kind& kind) { return data.Find(kind.key) != nullptr; };
    const Data* members = data.Find("shapes");
    // Exactly one kind, or none beside "shapes". A "box" together with "shapes" counts 1 where 0
    // is wanted, and fails.
    if (std::ranges::count_if(Kinds, isGiven) != (members ? 0 : 1)) {
        data.Fail(R"(expected one kind of shape, such as "box", "cylinder" or "shapes")");
    }
    if (members) {
        // Return before painting: the members have already taken this paint in `ReadShape`, and a
        // second pass would multiply the colour twice.
        return BuildGroup(*members, reader, paint);
    }
    const Kind& kind = *std::ranges::find_if(Kinds, isGiven);
    Solid solid = kind.build({data.At(kind.key), shape, reader});
    for (Vertex& vertex : solid.vertices) {
        // Colour multiplies, so a reused model keeps its own shades under the tint. Glow replaces
        // what the vertex had, and only if some was given.
        vertex.color *= paint.color.value_or(Color{1.0f});
        vertex.glow = paint.glow.value_or(vertex.glow);
    }
    return solid;
}

glm::mat4 Placement(const Shape& shape, const Solid& solid) {
    // Read from the right: scale, then rotate, then move. `position` and `base` add up if both are
    // given.
    const glm::mat4 placed = glm::translate(glm::mat4{1.0f}, shape.position + shape.base.value_or(glm::vec3{0.0f})) *
                             glm::scale(glm::mat4_cast(shape.rotation), shape.scale);
    // The minimum of an empty range is undefined, so an empty solid must leave here.
    if (!shape.base || solid.vertices.empty()) {
        return placed;
    }
    const Vertex foot = std::ranges::min(solid.vertices, {}, [](const Vertex& vertex) { return vertex.position.y; });
    // Lifts the lowest vertex to height 0 before scale and rotation apply. With a lowest y of −1
    // and a scale of 3, the foot goes from −1 to 0 and stays 0, while a top at 1 goes to 2 and
    // then 6.
    return glm::translate(placed, -foot.position.y * WorldUp);
}

Solid ReadShape(const Data& data, Reader& reader, Paint paint) {
    const auto shape = reader.As<Shape>(data);
    // A shape's own paint replaces the group's; the two are not multiplied.
    paint = {shape.color ? shape.color : paint.color, shape.glow ? shape.glow : paint.glow};
    const Solid single = Build(data, shape, reader, paint);

    Solid solid;
    glm::mat4 placement = Placement(shape, single);
    for (int copy = 0; copy < shape.repeat.count; ++copy) {
        AppendWithinLimit(solid, single, placement, data);
        // Applied on the left, so each copy turns about the origin of the surrounding space, not
        // about its own centre, and then steps. Without a turn, a step of 2 along x puts three
        // copies at 0, 2 and 4 from the first.
        placement = glm::translate(glm::mat4{1.0f}, shape.repeat.step) * glm::mat4_cast(shape.repeat.turn) * placement;
    }
    for (const char axis : shape.mirror) {
        glm::mat4 flip{1.0f};
        flip[axis - 'x'] *= -1.0f;
        // Append from a copy, as the solid would otherwise grow while it is being read. Each axis
        // doubles what is there: "xz" makes two solids after x and four after z.
        AppendWithinLimit(solid, Solid{solid}, flip, data);
    }
    return solid;
}

} // namespace

Solid ReadModel(const Data& data, Reader& reader) {
    return ReadShape(data, reader, {});
}

} // namespace engine
