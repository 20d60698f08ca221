// The whole-game helpers themselves: a test that leans on them must get a tap or a clear failure.
#include <gtest/gtest.h>

#include "GameRunFixture.h"

namespace ornath::e2e {
namespace {

class GameDriverTest : public GameRunFixture {};

TEST_F(GameDriverTest, TapButtonWithoutAWaitTapsAButtonThatIsThereOrSaysWhyNot) {
    ASSERT_TRUE(LaunchToMainMenu());
    EXPECT_FALSE(game->TapButton("NoSuchButton", 0));
    EXPECT_NE(game->LastFailure().find("NoSuchButton"), std::string::npos) << game->LastFailure();

    ASSERT_TRUE(game->TapButton("LevelsButton", 0)) << game->LastFailure();
    game->Advance(1);
    EXPECT_TRUE(game->ButtonOnTop("LevelButton_0")) << "the tap reached the main menu";
}

}  // namespace
}  // namespace ornath::e2e
