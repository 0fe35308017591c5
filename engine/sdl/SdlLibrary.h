#pragma once
// The SDL2 functions the engine calls, from the library opened on first use
// (engine/util/SharedLibrary.h says why): a headless run never maps SDL and
// the fifty libraries it brings. Call them as `sdl->SDL_CreateWindow(...)`
// on the table get() returns; SDL's own types and constants come from its
// headers as ever.

#include "engine/util/SharedLibrary.h"

#include <SDL.h>

// Every SDL function the engine and the app call, once.
#define DESKBOUND_SDL_FUNCTIONS(X)                                                                                  \
    X(SDL_CloseAudioDevice) X(SDL_CreateColorCursor) X(SDL_CreateRGBSurfaceWithFormatFrom) X(SDL_CreateRenderer)    \
    X(SDL_CreateSystemCursor) X(SDL_CreateTexture) X(SDL_CreateWindow) X(SDL_DestroyRenderer) X(SDL_DestroyTexture) \
    X(SDL_DestroyWindow) X(SDL_FreeCursor) X(SDL_FreeSurface) X(SDL_GameControllerClose)                            \
    X(SDL_GameControllerGetJoystick) X(SDL_GameControllerName) X(SDL_GameControllerOpen) X(SDL_GetDefaultCursor)   \
    X(SDL_GetDisplayBounds) X(SDL_GetDisplayDPI) X(SDL_GetError) X(SDL_GetRendererOutputSize)                      \
    X(SDL_GetWindowDisplayIndex) X(SDL_GetWindowFlags) X(SDL_GetWindowSize) X(SDL_InitSubSystem)                   \
    X(SDL_JoystickInstanceID) X(SDL_OpenAudioDevice) X(SDL_PauseAudioDevice) X(SDL_PollEvent) X(SDL_PumpEvents)   \
    X(SDL_QuitSubSystem) X(SDL_RenderClear) X(SDL_RenderCopy) X(SDL_RenderPresent) X(SDL_RenderSetVSync)           \
    X(SDL_SetCursor) X(SDL_SetHint) X(SDL_SetTextureBlendMode) X(SDL_SetWindowFullscreen) X(SDL_SetWindowPosition) \
    X(SDL_SetWindowSize) X(SDL_UpdateTexture)

namespace engine {

struct SdlLibrary {
    DESKBOUND_SDL_FUNCTIONS(DESKBOUND_FUNCTION_SLOT)

    // The table, its library opened on the first call from any thread; null
    // when SDL2 or one of its functions is missing (said once in the log).
    static const SdlLibrary* get();
};

} // namespace engine
