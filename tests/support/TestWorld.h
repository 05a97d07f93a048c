#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/core/Cell.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "support/Folders.h"
#include "support/Hands.h"

/// A real engine in fixed frames, with the shipped assets behind those of tests/fixtures and a user folder of its own.
/// It captures the log, and an error that the test has not taken with `TakeErrors` fails the test.
/// It can own a test's subscriptions: `event.Add(&world, ...)`.
class TestWorld : public engine::Tracked {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;

    Hands hands{[this] { Frames(); }};

    explicit TestWorld(std::uint64_t seed = 1);
    /// Loads a scene of these objects: the text between the brackets of a scene file's "objects".
    explicit TestWorld(std::string_view objects) : TestWorld() { LoadObjects(objects); }

    void LoadObjects(std::string_view objects);
    /// Loads the text of a whole scene file.
    void LoadScene(std::string_view text);
    /// Adds an asset file such as "templates/Probe.json", ahead of all others.
    void AddAsset(const std::string& file, const std::string& text) const { assetFolder.Write(file, text); }
    const TemporaryFolder& UserFolder() const { return userFolder; }

    void Frames(int count = 1, float seconds = FrameTime);
    void Wait(float seconds);
    const engine::DrawList& Draw() { return engine.Draw(); }
    /// Runs frames until the condition holds; false if it does not within the limit.
    bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 10.0f);

    // These throw when there is no such thing, which fails the test.

    static engine::SceneObject& Named(std::string_view name);
    template <class T>
    static T& Named(std::string_view name) {
        return Found(Named(name).GetInChildren<T>(engine::Inactive::Include), name);
    }
    template <class T>
    static T& First() {
        return Found(engine::Scene::Get().First<T>(engine::Inactive::Include), typeid(T).name());
    }

    /// How many lines logged so far hold this text, mark-up and all.
    int Logged(std::string_view text) const;
    std::vector<std::string> TakeErrors();

private:
    /// Outlives the engine, so that it also hears the scene being torn down.
    struct LogCapture : engine::Tracked {
        LogCapture();
        ~LogCapture() override;

        std::vector<std::string> lines;
        std::vector<std::string> errors;
    };

    template <class T>
    static T& Found(T* thing, std::string_view what) {
        if (!thing) {
            throw std::runtime_error{"the scene lacks " + std::string{what}};
        }
        return *thing;
    }

    LogCapture log;
    TemporaryFolder assetFolder;
    TemporaryFolder userFolder;
    engine::Engine engine;
};

/// Matches a vector whose every component is within `tolerance` of the expected one.
testing::Matcher<glm::vec3> IsNear(glm::vec3 expected, float tolerance = 1e-4f);

namespace engine {
void PrintTo(Cell cell, std::ostream* out);
}
namespace glm {
void PrintTo(vec3 vector, std::ostream* out);
}
