#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/graphics/Screen.h"
#include "support/Hands.h"

namespace backend {
class SoundCapture;
}

namespace playtest {

class Photographer;

/// A command could not do what it was told, or did not find what it expected.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Thrown by the frame in which the game quits, which ends the script.
struct GameQuit {};

struct SessionOptions {
    std::string scene;
    std::string userFolder;
    std::uint64_t seed = 1;
    engine::Resolution size;
    int framesPerSecond = 60;
    bool debugDraw = false;
};

/// One run of the game in fixed frames. What stands in for the display and the speakers is made only when a script
/// needs it.
class Session {
public:
    /// Loads the scene. Throws a `DataError`.
    explicit Session(const SessionOptions& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const Hands hands{[this] { RunFrame(); }};
    /// For the monkey, apart from the game's own numbers.
    engine::Random dice;
    /// Lets the game go on when it asks to quit.
    bool declinesToQuit = false;
    /// That of the script being played, from which it names others.
    std::filesystem::path scriptFolder;
    /// The scripts being played, each within the one before, so that none comes to play itself.
    std::vector<std::filesystem::path> scriptsPlaying;

    void RunFrame();
    void Wait(float seconds);
    int FramesIn(float seconds) const;

    void Screenshot(const std::string& file);
    void Listen(float seconds, const std::string& file);

private:
    int framesPerSecond;
    engine::Engine game;
    std::unique_ptr<Photographer> photographer;
    std::unique_ptr<backend::SoundCapture> capture;
};

} // namespace playtest
