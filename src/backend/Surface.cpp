/*
 * Starts SDL's video part, then makes a hidden window and an OpenGL ES context for it. Hints have
 * to be set before video starts and the context's attributes before the window is made. When a
 * step fails, a DeviceError is thrown and the members made so far are released in reverse order:
 * context, window, video.
 */
#include "backend/Surface.h"

#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

namespace backend {
namespace {

SdlParts StartVideo(Surface::Kind kind) {
    if (kind == Surface::Kind::Offscreen) {
        // The override priority wins even over a driver chosen in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody would read the quit event that SDL makes of an interrupt.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    return SdlParts{SDL_INIT_VIDEO};
}

/// Without a display SDL falls back, unasked, on a driver whose windows nobody can see.
bool FellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A hint that is set means that the driver was asked for, so it is no fallback.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

} // namespace

Surface::Surface(Kind kind, engine::Resolution size)
    : video(StartVideo(kind)), window(nullptr, &SDL_DestroyWindow), context(nullptr, &SDL_GL_DeleteContext) {
    // The order matters: without running video there is no driver name to look at.
    if (!video.AreRunning() || FellBackOnNoDisplay()) {
        throw DeviceError{"There is no display to show the game on."};
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The window needs no depth, as RenderTarget has its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window.reset(
        SDL_CreateWindow("Stowaway", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) {
        context.reset(SDL_GL_CreateContext(window.get()));
    }
    // The context is also null when the window failed, so this covers both.
    if (!context) {
        throw DeviceError{fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError())};
    }
}

} // namespace backend
