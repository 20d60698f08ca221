/*
 * Checks the mask's fades: which alpha they end at, when touches are caught and when the callbacks
 * run. The mask remembers its shown alpha apart from the image, whose alpha is 0 at rest.
 */
#include <gtest/gtest.h>

#include "HudTestFixture.h"
#include "screens/StorePrefabs.h"

using namespace hud_test;

namespace {

class UIEffectMaskTest : public HudTestFixture {
protected:
    UIEffectMaskTest() : mask(StorePrefabs::MakeEffectMask(Scene(), *canvas)) { Frame(); }
    engine::Image& Image() { return *mask.Image(); }

    UIEffectMask& mask;
};

}  // namespace

TEST_F(UIEffectMaskTest, TheMaskRestsClearAndCatchesTouchesFromFadeInToTheEndOfFadeOut) {
    EXPECT_FLOAT_EQ(Image().color.a, 0.f);
    EXPECT_FALSE(Image().raycastTarget);
    EXPECT_FLOAT_EQ(mask.ShownAlpha(), StorePrefabs::MaskAlpha);

    int shown = 0, hidden = 0;
    mask.FadeIn([&] { ++shown; });
    EXPECT_TRUE(Image().raycastTarget) << "at once, not when shown";
    // 0.45 s and then 0.55 s bracket the end of a fade of about half a second, so the callback is
    // seen both before and after it is due.
    Run(0.45);
    EXPECT_EQ(shown, 0);
    Run(0.1);
    EXPECT_EQ(shown, 1);
    EXPECT_NEAR(Image().color.a, StorePrefabs::MaskAlpha, 0.001f);
    EXPECT_FLOAT_EQ(Image().color.r, 0.f) << "the colour is kept";

    mask.FadeOut([&] { ++hidden; });
    Run(0.45);
    EXPECT_TRUE(Image().raycastTarget);
    Run(0.1);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(Image().raycastTarget);
    EXPECT_FLOAT_EQ(Image().color.a, 0.f);
}

TEST_F(UIEffectMaskTest, AFadeInDuringAFadeOutKeepsCatchingTouches) {
    mask.FadeIn();
    Run(0.6);
    mask.FadeOut();
    // The fade-out is cut off with some 0.3 s left. The 0.6 s below run past its planned end,
    // where a leftover completion would stop the mask catching touches.
    Run(0.2);
    int shown = 0;
    mask.FadeIn([&] { ++shown; });
    Run(0.6);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Image().raycastTarget) << "the earlier fade-out's end does not open the mask";
    EXPECT_NEAR(Image().color.a, StorePrefabs::MaskAlpha, 0.001f);
}

TEST_F(UIEffectMaskTest, HidingAndShowingTheMaskKeepsItsShownAlpha) {
    // The image is clear at this moment. Reading the shown alpha again on activation would store
    // 0, and later fades would show nothing.
    mask.gameObject().SetActive(false);
    mask.gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(mask.ShownAlpha(), StorePrefabs::MaskAlpha);
    mask.FadeIn();
    Run(0.6);
    EXPECT_NEAR(Image().color.a, StorePrefabs::MaskAlpha, 0.001f);
}
