/*
 * Copies SDL's preference path into a filesystem path; the owning pointer then frees SDL's string
 * on return.
 */
#include "engine/sdl/SdlDataFolder.h"

#include "engine/sdl/SdlPtr.h"
#include "engine/util/Log.h"

namespace engine {

std::filesystem::path SdlDataFolder::PreferencePath() {
    SdlStringPtr path(SDL_GetPrefPath(kOrganisation, kApplication));
    if (!path) {
        Log::Warning("No per-user data folder: {}", SDL_GetError());
        return {};
    }
    return std::filesystem::path(path.get());
}

}  // namespace engine
