#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Cell.h"
#include "engine/core/Data.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Description.h"
#include "engine/scene/EventList.h"
#include "engine/scene/FloorPlan.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneObject.h"

namespace engine {

struct LogChannel;

template <class T>
const Description& DescriptionOf();

/// A record whose members are declared in a schema.
template <class T>
concept Described = requires {
    &T::Describe;
};

/// A value that reads itself.
template <class T>
concept SelfReading = requires(const Data& data, Reader& reader) {
    { T::Read(data, reader) } -> std::same_as<T>;
};

/// Turns data into the values of settings. Its overloads are the types that a setting can have.
class Reader {
public:
    /// The object whose component is being read; none in an asset.
    SceneObject* object = nullptr;
    /// The cell on which the scene file placed that object.
    std::optional<Cell> cell;
    FloorPlan plan;

    static void Read(const Data& data, bool& value) { value = data.Bool(); }
    static void Read(const Data& data, int& value) { value = data.Int(); }
    static void Read(const Data& data, float& value) { value = data.Float(); }
    static void Read(const Data& data, std::string& value) { value = data.Text(); }
    static void Read(const Data& data, std::uint8_t& value);
    static void Read(const Data& data, Cell& value);
    static void Read(const Data& data, glm::vec2& value);
    /// [x, y, z], or one number for all three.
    static void Read(const Data& data, glm::vec3& value);
    /// [r, g, b] or [r, g, b, a], "#RRGGBB" or "#RRGGBBAA", or a name from the project's palette.
    static void Read(const Data& data, Color& value);
    /// Euler angles in degrees.
    static void Read(const Data& data, glm::quat& value);
    static void Read(const Data& data, LayerMask& value);
    static void Read(const Data& data, LogChannel& value);
    static int ReadLayer(const Data& data);

    template <NamedEnum E>
    static void Read(const Data& data, E& value) {
        value = static_cast<E>(data.Choice(EnumNames(value)));
    }

    template <Described T>
    void Read(const Data& data, T& value) {
        const Data* layer = &data;
        DescriptionOf<T>().Read(*this, {&layer, 1}, &value);
    }

    template <SelfReading T>
    void Read(const Data& data, T& value) {
        value = T::Read(data, *this);
    }

    template <class T>
    void Read(const Data& data, std::optional<T>& value) {
        Read(data, value.emplace());
    }

    template <class T>
    void Read(const Data& data, std::vector<T>& values) {
        values = std::vector<T>(data.Items().size());
        for (std::size_t index = 0; index < values.size(); ++index) {
            Read(data.Items()[index], values[index]);
        }
    }

    template <class T, class Order>
    void Read(const Data& data, std::map<std::string, T, Order>& values) {
        values.clear();
        for (const Data& member : data.Members()) {
            Read(member, values[member.Key()]);
        }
    }

    /// The name of an object, or null. A component is taken from that object.
    template <class T>
    void Read(const Data& data, Ref<T>& value) {
        if (data.Is(Data::Kind::Null)) {
            value = nullptr;
        } else if constexpr (std::same_as<T, SceneObject>) {
            value = &Resolve(data);
        } else {
            value = Resolve(data).template Get<T>();
            if (!value) {
                FailWithoutComponent(data, typeid(T));
            }
        }
    }

    /// The name of an asset, the asset itself written in place, or null.
    template <std::derived_from<Asset> T>
    void Read(const Data& data, std::shared_ptr<T>& value) {
        using Kind = std::remove_const_t<T>;
        if (data.Is(Data::Kind::Null)) {
            value = nullptr;
        } else if (data.Is(Data::Kind::Text)) {
            value = std::static_pointer_cast<T>(
                Assets::Get().Load(Kind::Folder, data.Text(), &CreateFromFile<Kind>, &data));
        } else {
            std::shared_ptr<Asset>& shared = assetsInPlace[&data];
            if (!shared) {
                shared = CreateAsset<Kind>(data);
            }
            value = std::static_pointer_cast<T>(shared);
        }
    }

    template <class... Args>
    void Read(const Data& data, EventList<Args...>& list) {
        for (const Data& entry : data.Items()) {
            list.Connect(ReadWire(entry, list.ValueType()));
        }
    }

    template <class T>
    T As(const Data& data) {
        T value{};
        Read(data, value);
        return value;
    }

    /// The object that a text names. The first name of a path is sought below `object`, then below each of its
    /// ancestors in turn, and has to be the only one there; the rest is as for `SceneObject::FindChild`.
    SceneObject& Resolve(const Data& data) const;

    template <class T>
    static std::shared_ptr<Asset> CreateFromFile(const Data& data) {
        return Reader{}.CreateAsset<T>(data);
    }

private:
    template <class T>
    std::shared_ptr<T> CreateAsset(const Data& data) {
        if constexpr (requires { &T::Create; }) {
            return T::Create(data, *this);
        } else {
            auto asset = std::make_shared<T>();
            Read(data, *asset);
            return asset;
        }
    }

    [[noreturn]] static void FailWithoutComponent(const Data& data, const std::type_info& type);
    Wire ReadWire(const Data& data, const std::type_info& raisedType);

    /// All instances of a template share the assets that it writes in place.
    std::map<const Data*, std::shared_ptr<Asset>> assetsInPlace;
};

/// The asset of that name from its kind's folder. Throws a `DataError` when it is missing or broken.
template <std::derived_from<Asset> T>
std::shared_ptr<T> LoadAsset(const std::string& name) {
    return std::static_pointer_cast<T>(Assets::Get().Load(T::Folder, name, &Reader::CreateFromFile<T>, nullptr));
}

} // namespace engine
