/*
 * Starts the game from the command line and runs it until a device asks to close or the game
 * quits. main reads the options; Play builds the engine, then the window and the other devices,
 * loads the first scene and loops: wait, poll input, run a frame, let the sound follow, draw.
 * Errors come back to main as exceptions, which it turns into exit codes or a panic.
 */
#include <cstdint>
#include <random>
#include <string>

#include <CLI/CLI.hpp>

#include "backend/Devices.h"
#include "backend/Folders.h"
#include "backend/FramePacer.h"
#include "backend/GlRenderer.h"
#include "backend/SoundOutput.h"
#include "backend/Window.h"
#include "engine/Engine.h"
#include "engine/core/Data.h"
#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "engine/graphics/DebugDraw.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneDirector.h"

namespace {

constexpr int MissingDevice = 1;
constexpr int BadInput = 2;

struct Options {
    std::string scene;
    // Random unless --seed replaces it. Play logs it, so that a later run can be given the same
    // numbers.
    std::uint64_t seed = std::random_device{}();
    bool windowed = false;
    bool debugDraw = false;
    bool verbose = false;
};

void Play(const Options& options) {
    engine::Log::SetVerbose(options.verbose);
    engine::Log::Info("The seed is {}.", options.seed);
    engine::Engine game{{backend::FindAssetFolders(), backend::FindUserFolder(), options.seed}};
    engine::DebugDraw::SetOn(options.debugDraw);

    // Locals are destroyed in reverse order, so the window outlives the renderer.
    backend::Window window{!options.windowed};
    backend::GlRenderer renderer;
    backend::Devices devices;
    backend::SoundOutput speakers;

    auto& director = engine::SceneDirector::Get();
    const auto& scenes = engine::Project::Get().scenes;
    // A scene from the command line wins over the project's first. If there is neither, Load gets
    // an empty name.
    director.Load(options.scene.empty() && !scenes.empty() ? scenes.front() : options.scene);

    backend::FramePacer pacer;
    while (!devices.IsCloseRequested() && !director.IsQuitting()) {
        const float seconds = pacer.WaitForNextFrame(window.FrameRate());
        devices.Poll();
        window.Follow();
        game.RunFrame(seconds);
        speakers.Follow();
        // While minimised, only the drawing is skipped; the game and its sound go on.
        if (!window.IsMinimised()) {
            renderer.Draw(game.Draw());
            renderer.Present();
            window.Present();
        }
    }
}

} // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App app{"Stowaway: a turn-based stealth game in which you are the monster."};
    app.add_option("--scene", options.scene, "Begin in this scene")->type_name("NAME|FILE");
    app.add_option("--seed", options.seed, "Play with these random numbers")->type_name("N");
    app.add_flag("--windowed", options.windowed, "Stay in a window, whatever the options say");
    app.add_flag("--debug-draw", options.debugDraw, "Show cells, rooms, traps, swipes and sounds");
    app.add_flag("--verbose", options.verbose, "Log everything, not only errors");

    try {
        app.parse(argc, argv);
        Play(options);
        return 0;
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help, where exit prints the text and returns 0. Its other codes
        // all become BadInput.
        return app.exit(error) == 0 ? 0 : BadInput;
    } catch (const engine::DataError& error) {
        engine::Log::Error("{}", error.what());
        return BadInput;
    } catch (const backend::DeviceError& error) {
        engine::Log::Error("{}", error.what());
        return MissingDevice;
    }
} catch (const std::exception& error) {
    engine::Panic(error.what());
}
