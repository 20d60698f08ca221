#pragma once
// Reads a PNG (a screenshot, in tests) into straight RGBA pixels through SDL_image.
#include <filesystem>
#include <optional>

#include "engine/sdl/SpritePainter.h"

namespace engine {

class PngFile {
public:
    // Nothing when the file is missing or not an image SDL_image can read.
    static std::optional<PixelImage> Load(const std::filesystem::path& file);
};

}  // namespace engine
