/*
 * Checks that a texture's raw buffer has the right size for its format and mipmap chain, and that
 * loading pixels either changes the buffer and needs a new Apply or changes nothing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {
namespace {

TEST(Texture2DTest, RawDataHoldsEveryLevelOfTheMipmapChain) {
    struct Case {
        int width, height;
        TextureFormat format;
        bool mipChain;
        int levels;
        std::size_t bytes;
    };
    // Each level halves both sides, rounding down but not below 1, until 1x1. So 4x2 gives 8 + 2 +
    // 1 = 11 pixels, 44 bytes at four bytes each, while 3x3 goes straight to 1x1.
    for (const Case& c : {Case{4, 2, TextureFormat::RGBA32, true, 3, (8 + 2 + 1) * 4},
                          Case{4, 2, TextureFormat::RGBA32, false, 1, 8 * 4},
                          Case{5, 1, TextureFormat::Alpha8, true, 3, 5 + 2 + 1},
                          Case{3, 3, TextureFormat::RGB24, true, 2, (9 + 1) * 3}}) {
        const Texture2D texture(c.width, c.height, c.format, c.mipChain);
        EXPECT_EQ(texture.mipmapCount(), c.levels) << c.width << "x" << c.height;
        EXPECT_EQ(texture.GetRawTextureData().size(), c.bytes) << c.width << "x" << c.height;
    }
}

TEST(Texture2DTest, ShortDataIsRefusedAndNewPixelsWaitForApply) {
    Texture2D texture(2, 2, TextureFormat::RGBA32, false);
    texture.Apply();
    // One byte short of the 2 * 2 * 4 = 16 needed.
    const std::vector<std::uint8_t> shortData(15, 7);
    EXPECT_FALSE(texture.LoadRawTextureData(shortData));
    EXPECT_EQ(texture.GetRawTextureData()[0], 0);
    // A refused load leaves the pixels and the applied state as they were.
    EXPECT_TRUE(texture.IsApplied());

    std::vector<std::uint8_t> longData(20, 9);
    EXPECT_TRUE(texture.LoadRawTextureData(longData));
    // The four surplus bytes are ignored; the buffer keeps its size.
    EXPECT_EQ(texture.GetRawTextureData().size(), 16u);
    EXPECT_EQ(texture.GetRawTextureData()[15], 9);
    EXPECT_FALSE(texture.IsApplied());
    texture.Apply();
    EXPECT_TRUE(texture.IsApplied());
}

}  // namespace
}  // namespace engine
