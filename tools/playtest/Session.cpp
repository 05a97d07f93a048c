/*
 * Owns the running game and advances it by frames of equal length, whatever time they really take.
 * Waiting and recording both go through `RunFrame`, so a quit surfaces as `GameQuit` from any of
 * them unless quitting is declined.
 */
#include "Session.h"

#include "Photographer.h"
#include "backend/Folders.h"
#include "backend/SoundCapture.h"
#include "engine/graphics/DebugDraw.h"
#include "engine/scene/SceneDirector.h"

namespace playtest {

Session::Session(const SessionOptions& options)
    : dice(options.seed), framesPerSecond(options.framesPerSecond),
      game({backend::FindAssetFolders(), options.userFolder, options.seed}) {
    engine::DebugDraw::SetOn(options.debugDraw);
    engine::Screen::Get().ReportSize(options.size);
    engine::Screen::Get().ReportSupportedResolutions({options.size});
    engine::SceneDirector::Get().Load(options.scene);
}

// Defined here, where `Photographer` and `SoundCapture` are complete types, as their
// `std::unique_ptr` members need for deletion.
Session::~Session() = default;

void Session::RunFrame() {
    game.RunFrame(1.0f / static_cast<float>(framesPerSecond));
    if (declinesToQuit) {
        engine::SceneDirector::Get().DeclineQuit();
    } else if (engine::SceneDirector::Get().IsQuitting()) {
        throw GameQuit{};
    }
}

void Session::Wait(float seconds) {
    for (int left = FramesIn(seconds); left > 0; --left) {
        RunFrame();
    }
}

int Session::FramesIn(float seconds) const {
    // Rounds to whole frames: at 60 a second, 0.1 s gives 6 frames and 0.005 s gives none.
    return engine::RoundToInt(seconds * static_cast<float>(framesPerSecond));
}

void Session::Screenshot(const std::string& file) {
    if (!photographer) {
        photographer = std::make_unique<Photographer>();
    }
    photographer->Shoot(game.Draw(), file);
}

void Session::Listen(float seconds, const std::string& file) try {
    if (!capture) {
        capture = std::make_unique<backend::SoundCapture>();
    }
    for (int left = FramesIn(seconds); left > 0; --left) {
        RunFrame();
        // Records exactly the time the frame has just played, which keeps sound and game in step.
        capture->Record(1.0f / static_cast<float>(framesPerSecond));
    }
    backend::SoundCapture::WriteWav(capture->Take(), file);
} catch (const std::runtime_error& error) {
    throw Failure{error.what()};
}

} // namespace playtest
