/*
 * Works out how many bytes a texture and its mipmap levels take, allocates them zeroed, and copies
 * raw pixel data in.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cassert>

namespace engine {

int BytesPerPixel(TextureFormat format) {
    switch (format) {
        case TextureFormat::Alpha8: return 1;
        case TextureFormat::RGB24: return 3;
        case TextureFormat::RGBA32: return 4;
    }
    return 4;
}

namespace {

// Halves the longer side until it is 1: 8 by 2 gives 8, 4, 2, 1, so 4 levels.
int CountLevels(int width, int height, bool mipChain) {
    if (!mipChain) return 1;
    int levels = 1;
    for (int size = std::max(width, height); size > 1; size /= 2) ++levels;
    return levels;
}

// A side that reaches 1 stays there while the other shrinks. For 8 by 2 in RGBA32 the levels take
// 64 + 16 + 8 + 4 = 92 bytes.
std::size_t RawSize(int width, int height, TextureFormat format, int levels) {
    std::size_t bytes = 0;
    for (int level = 0; level < levels; ++level) {
        bytes += static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                 static_cast<std::size_t>(BytesPerPixel(format));
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
    }
    return bytes;
}

}  // namespace

// The level count and buffer size use the clamped members, so they rely on the declaration order
// in the class.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : _width(std::max(1, width)),
      _height(std::max(1, height)),
      _format(format),
      _mipmapCount(CountLevels(_width, _height, mipChain)),
      _data(RawSize(_width, _height, _format, _mipmapCount), 0) {
    assert(width > 0 && height > 0 && "a texture needs a size of at least 1 by 1");
}

bool Texture2D::LoadRawTextureData(std::span<const std::uint8_t> data) {
    if (data.size() < _data.size()) return false;
    std::copy_n(data.begin(), _data.size(), _data.begin());
    // New pixels need another Apply before they count as ready to show.
    _applied = false;
    return true;
}

}  // namespace engine
