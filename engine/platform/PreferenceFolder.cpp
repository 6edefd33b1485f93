/*
 * Asks SDL for the user's folder and copies it before freeing SDL's own buffer.
 */
#include "engine/platform/PreferenceFolder.h"

#include <SDL.h>

namespace tw {

std::string PreferenceFolder() {
    char* path = SDL_GetPrefPath("", "tumbleway");
    if (path == nullptr) {
        return {};
    }
    std::string folder(path);
    SDL_free(path);
    return folder;
}

} // namespace tw
