/*
 * Checks that starting a level writes its number into the label at full alpha, and that the
 * endless mode hides the label through its canvas group alone, leaving the old text in place.
 */
#include <gtest/gtest.h>

#include "HudTestFixture.h"
#include "screens/HudPrefabs.h"

using namespace hud_test;

TEST_F(HudTestFixture, UILevelNumberShowsTheLevelAndHidesInTheEndlessMode) {
    UILevelNumber& label = HudPrefabs::MakeLevelNumber(Scene(), *canvas);
    const engine::Text& text = *label.GetComponent<engine::Text>();
    const engine::CanvasGroup& group = *label.GetComponent<engine::CanvasGroup>();
    Game().StartLevel(12);
    EXPECT_EQ(text.text, "LEVEL 12");
    EXPECT_EQ(group.alpha, 1.f);
    Game().ExitCurrentLevel(false);
    Game().StartSudokuGame();
    EXPECT_EQ(group.alpha, 0.f);
    EXPECT_EQ(text.text, "LEVEL 12") << "the text stays while hidden";
}
