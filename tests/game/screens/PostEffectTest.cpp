/*
 * Sends a two-item draw list through a PostEffect on a camera object and checks the colours that
 * come out, first with the grey material and then with the shader name cleared, when the frame
 * must pass through unchanged.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "screens/PostEffect.h"

namespace {

engine::DrawList Frame() {
    engine::DrawList list;
    list.items.resize(2);
    list.items[0].color = {1, 0, 0, 0.5f};
    list.items[1].color = {0.2f, 0.4f, 0.6f, 1};
    list.clearColor = {0, 0, 1, 1};
    return list;
}

}  // namespace

TEST(PostEffectTest, TheGreyMaterialTurnsEveryColourToItsGreyAndKeepsAlpha) {
    engine::Engine engine;
    PostEffect& effect = engine.scene().CreateGameObject("Camera").AddComponent<PostEffect>();
    ASSERT_TRUE(effect.HasMaterial());
    engine::DrawList out;
    effect.OnRenderImage(Frame(), out);
    ASSERT_EQ(out.items.size(), 2u);
    EXPECT_FLOAT_EQ(out.items[0].color.r, 0.299f);
    EXPECT_FLOAT_EQ(out.items[0].color.g, 0.299f);
    EXPECT_FLOAT_EQ(out.items[0].color.b, 0.299f);
    EXPECT_FLOAT_EQ(out.items[0].color.a, 0.5f);
    // The weighted sum of the second item's channels: 0.0598 + 0.2348 + 0.0684 = 0.363.
    const float grey = 0.299f * 0.2f + 0.587f * 0.4f + 0.114f * 0.6f;
    EXPECT_FLOAT_EQ(out.items[1].color.g, grey);
    // The clear colour is converted along with the items. Pure blue goes in, so only blue's weight
    // is left.
    EXPECT_FLOAT_EQ(out.clearColor.r, 0.114f);
}

TEST(PostEffectTest, WithoutAShaderTheFrameIsCopiedAsItIs) {
    engine::Engine engine;
    PostEffect& effect = engine.scene().CreateGameObject("Camera").AddComponentWith<PostEffect>(
        [](PostEffect& e) { e._grayBlockShader.clear(); });
    EXPECT_FALSE(effect.HasMaterial());
    engine::DrawList out;
    effect.OnRenderImage(Frame(), out);
    EXPECT_EQ(out.items[1].color, Frame().items[1].color);
    EXPECT_EQ(out.clearColor, Frame().clearColor);
}
