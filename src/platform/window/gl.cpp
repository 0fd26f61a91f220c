/*
 * Fills the Gl table by asking SDL for each listed function under its "gl" name, giving up at the
 * first that comes back null; a context must be current.
 */
#include "platform/window/gl.h"

#include <SDL.h>

namespace platform::window {

bool Gl::load(const char*& missing) {
#define TOPBIN_GL_LOAD(type, name)                                    \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name)); \
    if (!name) {                                                      \
        missing = "gl" #name;                                         \
        return false;                                                 \
    }
    TOPBIN_GL_FUNCTIONS(TOPBIN_GL_LOAD)
#undef TOPBIN_GL_LOAD
    return true;
}

}  // namespace platform::window
