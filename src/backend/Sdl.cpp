/*
 * Starts parts of SDL and shuts SDL down entirely once no part is left running.
 */
#include "backend/Sdl.h"

#include <SDL.h>

namespace backend {

SdlParts::SdlParts(std::uint32_t parts) : running(SDL_InitSubSystem(parts) == 0 ? parts : 0) {}

SdlParts::~SdlParts() {
    SDL_QuitSubSystem(running);
    if (SDL_WasInit(0) == 0) {
        SDL_Quit();
    }
}

} // namespace backend
