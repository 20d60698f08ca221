#include <gtest/gtest.h>

#include "HudTestFixture.h"
#include "screens/HudPrefabs.h"
#include "screens/UIGameFailReason.h"

using namespace hud_test;

// The replay menu that follows a lost level says why it was lost, in the sheet's words.
TEST_F(HudTestFixture, TheReplayMenuSaysWhetherABombWentOffOrTheMovesRanOut) {
    UIGameFailReplayMenu& menu = HudPrefabs::MakeGameFailReplayMenu(Scene(), *canvas);
    engine::GameObject* reason = menu.gameObject().FindDescendant("FailReason");
    ASSERT_NE(reason, nullptr);
    ASSERT_NE(reason->GetComponent<UIGameFailReason>(), nullptr);
    const engine::Text& text = *reason->GetComponent<engine::Text>();
    Game().OnLevelFail.Invoke(GameOverType::TimerBomb);
    EXPECT_EQ(text.text, "The bomb went off!");
    Game().OnLevelFail.Invoke(GameOverType::Normal);
    EXPECT_EQ(text.text, "No more moves");
}
