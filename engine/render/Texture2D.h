#pragma once
// A picture held in memory: its pixels, size, pixel format and name. Nothing here draws; a renderer takes
// the pixels of a texture once they have been applied, so a half-written picture is never shown.
//
// The raw data is the largest level first, each level row by row, followed by the smaller levels of the
// mipmap chain when the texture has one (each half the size of the one before, down to 1 by 1).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class TextureFormat { Alpha8, RGB24, RGBA32 };

int BytesPerPixel(TextureFormat format);

class Texture2D {
public:
    // Sizes below 1 become 1. The pixels start transparent black.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

    std::string name;

    int width() const { return _width; }
    int height() const { return _height; }
    TextureFormat format() const { return _format; }
    // 1 without a mipmap chain.
    int mipmapCount() const { return _mipmapCount; }

    std::span<const std::uint8_t> GetRawTextureData() const { return _data; }
    // Takes the first bytes of `data` as the whole raw data. Refused (false, nothing changed) when `data`
    // holds fewer bytes than the texture needs; bytes beyond what it needs are not read.
    bool LoadRawTextureData(std::span<const std::uint8_t> data);

    // Makes the current pixels the ones to show.
    void Apply() { _applied = true; }
    // False from a change of the pixels until the next Apply.
    bool IsApplied() const { return _applied; }

private:
    int _width;
    int _height;
    TextureFormat _format;
    int _mipmapCount;
    std::vector<std::uint8_t> _data;
    bool _applied = false;
};

}  // namespace engine
