/*
 * Lets a test load scenes from text, run frames at will and look into the scene and the log. All
 * waiting goes through Frames, so time advances only when the test asks for it.
 */
#include "support/TestWorld.h"

#include <algorithm>
#include <ostream>
#include <utility>

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include "engine/core/Data.h"
#include "engine/scene/SceneDirector.h"

namespace {

MATCHER_P2(IsWithin, expected, tolerance, "is near " + testing::PrintToString(expected)) {
    // Each axis is compared by itself, with the tolerance included; a NaN fails.
    return glm::all(glm::lessThanEqual(glm::abs(arg - expected), glm::vec3{tolerance}));
}

} // namespace

TestWorld::LogCapture::LogCapture() {
    engine::Log::OnLine.Add(this, [this](engine::Severity severity, std::string_view line) {
        lines.emplace_back(line);
        if (severity == engine::Severity::Error) {
            errors.emplace_back(line);
        }
    });
}

TestWorld::LogCapture::~LogCapture() {
    // Runs after the engine is gone, so errors from its shutdown count too.
    EXPECT_THAT(errors, testing::IsEmpty()) << "errors were logged";
}

// The engine is given the paths of both temporary folders, so they must be declared before it.
TestWorld::TestWorld(std::uint64_t seed)
    : engine({.assetFolders = {assetFolder.Path(), SourceFolder() + "/tests/fixtures", BuildFolder() + "/assets",
                               BuildFolder()},
              .userFolder = userFolder.Path(),
              .seed = seed}) {}

void TestWorld::LoadObjects(std::string_view objects) {
    LoadScene(fmt::format(R"({{"objects": [{}]}})", objects));
}

void TestWorld::LoadScene(std::string_view text) {
    engine::SceneDirector::Get().Load("Test", engine::Data::Parse(text, "Test.json"));
}

void TestWorld::Frames(int count, float seconds) {
    for (int frame = 0; frame < count; ++frame) {
        engine.RunFrame(seconds);
    }
}

void TestWorld::Wait(float seconds) {
    // Rounded to whole frames: 0.5 seconds make 30.
    Frames(engine::RoundToInt(seconds / FrameTime));
}

bool TestWorld::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is asked once after each frame: a condition that reads the outside world may not hold when
    // asked again.
    for (int left = engine::RoundToInt(limitSeconds / FrameTime);; --left) {
        if (condition()) {
            return true;
        }
        if (left <= 0) {
            return false;
        }
        Frames();
    }
}

engine::SceneObject& TestWorld::Named(std::string_view name) {
    return Found(engine::Scene::Get().Find(name), name);
}

int TestWorld::Logged(std::string_view text) const {
    // Counts lines, so a line that holds the text twice counts once.
    return static_cast<int>(std::ranges::count_if(
        log.lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

std::vector<std::string> TestWorld::TakeErrors() {
    // Only the errors are emptied; Logged still finds their lines.
    return std::exchange(log.errors, {});
}

testing::Matcher<glm::vec3> IsNear(glm::vec3 expected, float tolerance) {
    return IsWithin(expected, tolerance);
}

// The printers live in the namespaces of their types, where GoogleTest finds them by
// argument-dependent lookup.
void engine::PrintTo(Cell cell, std::ostream* out) {
    *out << fmt::format("{}", cell);
}

void glm::PrintTo(vec3 vector, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
}
