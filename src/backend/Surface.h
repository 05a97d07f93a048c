#pragma once

#include <memory>

#include "backend/Sdl.h"
#include "engine/graphics/Screen.h"

struct SDL_Window;

namespace backend {

/// Something to draw on, with a current OpenGL ES 3.0 context. Throws a `DeviceError` when there can be none.
class Surface {
public:
    /// A window begins hidden; an offscreen surface needs no display.
    enum class Kind { Window, Offscreen };

    Surface(Kind kind, engine::Resolution size);

    SDL_Window* Handle() const { return window.get(); }

private:
    SdlParts video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

} // namespace backend
