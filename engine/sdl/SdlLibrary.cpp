/*
 * Fills the SDL table by expanding the header's function list into one boolean expression.
 */
#include "engine/sdl/SdlLibrary.h"

namespace engine {

const SdlLibrary* SdlLibrary::get() {
    return sharedLibraryTable<SdlLibrary>("libSDL2-2.0.so.0", "SDL", [](SharedLibrary& library, SdlLibrary& table) {
        return true DESKBOUND_SDL_FUNCTIONS(DESKBOUND_BIND_FUNCTION);
    });
}

} // namespace engine
