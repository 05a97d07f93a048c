#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "backend/Sdl.h"
#include "engine/input/Control.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_TouchFingerEvent;

namespace backend {

class Controller;

/// Queues what the keyboard, the mouse, the touch screen, gamepads and joysticks do in the engine's `Input`.
class Devices {
public:
    Devices();
    ~Devices();
    Devices(const Devices&) = delete;
    Devices& operator=(const Devices&) = delete;

    /// Call it before each frame.
    void Poll();
    /// The window was closed, or the program was told to end.
    bool IsCloseRequested() const { return closeRequested; }

private:
    void Handle(const SDL_Event& event);
    static void HandleKey(const SDL_KeyboardEvent& key);
    void HandleFinger(const SDL_TouchFingerEvent& finger);
    void HandleController(const SDL_Event& event);
    void LoseFocus();
    Controller* Find(std::int32_t id, engine::Device kind) const;

    SdlParts events;
    SdlParts controllerSupport;
    std::map<std::int32_t, std::unique_ptr<Controller>> controllers;
    std::optional<std::int64_t> primaryFinger;
    bool closeRequested = false;
};

} // namespace backend
