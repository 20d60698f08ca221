/*
 * Decodes an image file, converts it to one fixed byte order and copies it into a tightly packed
 * buffer; a failure to decode or convert gives an empty result.
 */
#include "engine/sdl/PngFile.h"

#include <cstring>

#include <SDL_image.h>

#include "engine/sdl/SdlPtr.h"

namespace engine {

std::optional<PixelImage> PngFile::Load(const std::filesystem::path& file) {
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded) return std::nullopt;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    PixelImage img;
    img.width = rgba->w;
    img.height = rgba->h;
    img.rgba.resize(static_cast<size_t>(img.width) * img.height * 4);
    for (int y = 0; y < img.height; ++y) {
        // Copied row by row because a surface's pitch may exceed width * 4.
        std::memcpy(&img.rgba[static_cast<size_t>(y) * img.width * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(img.width) * 4);
    }
    return img;
}

}  // namespace engine
