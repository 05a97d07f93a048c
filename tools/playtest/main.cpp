/*
 * Runs a scene from the command line, feeding it commands line by line from a script file or
 * standard input. Options are parsed first, then the session is built from them, then the script
 * plays until it ends, a command fails or the game quits. The exit code tells the outcomes apart:
 * 0 for a finished script, a quit game or a request for help, 1 for a failed command, 2 for bad
 * input.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "Commands.h"
#include "Session.h"
#include "engine/core/Data.h"
#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "support/Folders.h"

namespace playtest {
namespace {

constexpr int CommandFailed = 1;
constexpr int BadInput = 2;

int RunScript(Session& session, std::istream& script) {
    std::string line;
    int number = 0;
    try {
        session.RunFrame();
        while (std::getline(script, line)) {
            ++number;
            RunLine(session, line);
        }
    } catch (const GameQuit&) {
        // Quitting ends the script early but counts as success, so the remaining lines are not
        // run.
        engine::Log::Info("The game has quit.");
    } catch (const std::runtime_error& error) {
        engine::Log::Error("line {}: {}: {}", number, line, error.what());
        return CommandFailed;
    }
    return 0;
}

void DeclareOptions(CLI::App& app, SessionOptions& options) {
    app.add_option("--seed", options.seed, "Seeds the game and the monkey")->type_name("N");
    // The text is split at the x and each half is checked by itself: 640x480 gives {640, 480},
    // while 640x8 is refused.
    app.add_option_function<std::pair<int, int>>(
           "--size",
           [&](auto size) {
               options.size = {size.first, size.second};
           },
           "The size of the picture")
        ->delimiter('x')
        ->check(CLI::Range(16, 8192).application_index(0))
        ->check(CLI::Range(16, 8192).application_index(1))
        ->option_text("WxH");
    app.add_option("--fps", options.framesPerSecond, "Frames to a second")
        ->check(CLI::Range(1, 1000))
        ->option_text("N");
    app.add_option("--user-dir", options.userFolder, "Where preferences are kept")->type_name("DIR");
    app.add_flag("--debug-draw", options.debugDraw, "Show the debug drawings in screenshots");
    app.add_flag_function(
        "--verbose", [](auto) { engine::Log::SetVerbose(true); }, "Log everything, not only errors");
    app.add_option("SCENE", options.scene, "A shipped scene's name, or a scene file")->required();
}

} // namespace
} // namespace playtest

int main(int argc, char** argv) try {
    using namespace playtest;

    const TemporaryFolder scratch;
    SessionOptions options;
    // Set before parsing, so that --user-dir can replace it. The folder object is declared ahead
    // of the session and so outlives it.
    options.userFolder = scratch.Path();
    std::string scriptFile;

    CLI::App app{"Plays the game from a script, without a display."};
    DeclareOptions(app, options);
    // Positionals fill in the order they are added, so this must come after DeclareOptions has
    // added SCENE.
    app.add_option("SCRIPT", scriptFile, "The commands; standard input unless given")->check(CLI::ExistingFile);

    try {
        app.parse(argc, argv);
        std::ifstream script{scriptFile};
        Session session{options};
        session.scriptFolder = std::filesystem::path{scriptFile}.parent_path();
        if (!scriptFile.empty()) {
            session.scriptsPlaying.push_back(std::filesystem::weakly_canonical(scriptFile));
        }
        return RunScript(session, scriptFile.empty() ? std::cin : script);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, but exit gives 0 for it; every other
        // code becomes BadInput.
        return app.exit(error) == 0 ? 0 : BadInput;
    } catch (const engine::DataError& error) {
        engine::Log::Error("{}", error.what());
        return BadInput;
    }
} catch (const std::exception& error) {
    engine::Panic(error.what());
}
