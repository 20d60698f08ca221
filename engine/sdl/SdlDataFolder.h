#pragma once
// The per-user folder the game keeps its save and settings in: SDL's preference path for this game.
#include <filesystem>

namespace engine {

class SdlDataFolder {
public:
    static constexpr const char* kOrganisation = "ornath";
    static constexpr const char* kApplication = "ornath-blocks";

    // Created by SDL if missing; empty when SDL cannot name one (no HOME, read-only home...).
    static std::filesystem::path PreferencePath();
};

}  // namespace engine
