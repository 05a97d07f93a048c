/*
 * Applies the screen settings to an SDL window and reports back the size that came of it. `Follow`
 * compares the wanted settings with those it applied last and touches only what differs; before
 * the first call there are none, so everything counts as changed. `FrameRate` only advises a pace,
 * and the waiting is left to the caller.
 */
#include "backend/Window.h"

#include <algorithm>
#include <set>

#include <SDL.h>

namespace backend {
namespace {

using engine::Resolution;
using engine::Screen;
using engine::ScreenSettings;

constexpr Resolution SmallestWindow{480, 270};
constexpr int MinimisedFrameRate = 10;
constexpr int HighestFrameRate = 1000;
constexpr int UsualRefreshRate = 60;

} // namespace

Window::Window(bool allowsFullScreen)
    : surface(Surface::Kind::Window, Screen::Get().settings.resolution), allowsFullScreen(allowsFullScreen) {
    SDL_SetWindowMinimumSize(surface.Handle(), SmallestWindow.width, SmallestWindow.height);
    ReportSize();
    ReportResolutions();
}

void Window::Follow() {
    const ScreenSettings& wanted = Screen::Get().settings;
    const auto changed = [&](auto ScreenSettings::*setting) {
        return !applied || *applied.*setting != wanted.*setting;
    };

    if (changed(&ScreenSettings::fullScreen) && allowsFullScreen) {
        SDL_SetWindowFullscreen(surface.Handle(), wanted.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    if (changed(&ScreenSettings::resolution)) {
        Resize(wanted.resolution);
    }
    // Only after mode and size are set, so the window does not appear in one shape and jump to
    // another.
    if (!applied) {
        SDL_ShowWindow(surface.Handle());
    }
    if (changed(&ScreenSettings::verticalSync)) {
        SDL_GL_SetSwapInterval(wanted.verticalSync ? 1 : 0);
    }
    if (changed(&ScreenSettings::neverSleeps)) {
        wanted.neverSleeps ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
    applied = wanted;
    // Reported on each call, since the size can also change without a setting.
    ReportSize();
}

void Window::Present() const {
    SDL_GL_SwapWindow(surface.Handle());
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(surface.Handle()) & SDL_WINDOW_MINIMIZED) != 0;
}

int Window::FrameRate() const {
    if (IsMinimised()) {
        return MinimisedFrameRate;
    }
    const ScreenSettings& settings = Screen::Get().settings;
    const int cap = settings.frameCap > 0 ? std::min(settings.frameCap, HighestFrameRate) : HighestFrameRate;
    if (!settings.verticalSync) {
        return cap;
    }
    // Some drivers accept vertical sync and then do not wait. One frame to spare leaves the pace to those that do.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(Display(), &mode);
    // At 144 Hz without a cap this gives 145; with a cap of 60, 60. A display that names no rate
    // counts as 60 Hz, giving 61.
    return std::min(cap, (mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate) + 1);
}

void Window::Resize(Resolution size) const {
    // Starts as the wanted size, so a failed query leaves the request unlimited.
    SDL_Rect room{0, 0, size.width, size.height};
    SDL_GetDisplayUsableBounds(Display(), &room);
    SDL_SetWindowSize(surface.Handle(), std::min(size.width, room.w), std::min(size.height, room.h));
}

void Window::ReportSize() const {
    Resolution size;
    SDL_GL_GetDrawableSize(surface.Handle(), &size.width, &size.height);
    Screen::Get().ReportSize(size);
}

void Window::ReportResolutions() const {
    // A set, because a display can list one size again for each refresh rate. The current
    // resolution goes in even if no mode has it.
    std::set<Resolution> sizes{Screen::Get().CurrentResolution()};
    for (int index = 0; index < SDL_GetNumDisplayModes(Display()); ++index) {
        if (SDL_DisplayMode mode; SDL_GetDisplayMode(Display(), index, &mode) == 0) {
            sizes.insert({mode.w, mode.h});
        }
    }
    Screen::Get().ReportSupportedResolutions({sizes.begin(), sizes.end()});
}

int Window::Display() const {
    // SDL answers with a negative number on failure; the first display stands in then.
    return std::max(SDL_GetWindowDisplayIndex(surface.Handle()), 0);
}

} // namespace backend
