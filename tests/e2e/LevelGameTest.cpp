// Levels played to their end through the pointer: a win with every goal counted and the end sequence's
// timed events, a loss when no piece fits, and a loss to a timer bomb.
#include <cmath>
#include <memory>

#include "GameEventLog.h"
#include "GameRunFixture.h"
#include "GreedyPlayer.h"
#include "gameplay/DataManager.h"
#include "gameplay/GoalSystem.h"
#include "gameplay/InputManager.h"

namespace ornath::e2e {
namespace {

using Aim = GreedyPlayer::Aim;
using Ornath::Data::BlockType;

constexpr int kMaxMoves = 150;
constexpr double kFrame = app::GameDriver::FrameSeconds;

class LevelGameTest : public GameRunFixture {
protected:
    // Plays with `aim` until the game is over (or the move limit); the number of moves made.
    int PlayUntilOver(Aim aim) {
        int moves = 0;
        while (Game().GameState() == GameState::Gameplay && moves < kMaxMoves) {
            if (!GreedyPlayer::PlayOne(*game, aim)) break;
            ++moves;
        }
        return moves;
    }
    // The first shipped level with a timer bomb and nothing that pulls lines by itself.
    int FirstPlainBombLevel() {
        for (const Ornath::Data::Level& level : DataManager::Instance().Levels()) {
            bool bomb = false, magnet = false;
            for (const auto& block : level.AllBlock) {
                bomb |= block.Type == BlockType::TimerBomb;
                magnet |= block.Type == BlockType::Magnet;
            }
            if (bomb && !magnet) return level.Id;
        }
        return 0;
    }
};

TEST_F(LevelGameTest, ALevelIsWonWithEveryGoalCountedAndTheEndEventsAtThreeFiveAndSevenSeconds) {
    ASSERT_TRUE(Launch(1)) << "the goal tip never closed";
    ASSERT_EQ(Game().GameMode(), GameMode::Level);
    const auto goals = GoalSystem::Instance().CurrentGoals();
    ASSERT_FALSE(goals.empty());
    auto log = std::make_unique<GameEventLog>(Game());

    PlayUntilOver(Aim::CollectGoals);
    ASSERT_EQ(Game().GameState(), GameState::GameOver);
    ASSERT_GE(log->gameOverAt, 0);
    for (const auto& goal : GoalSystem::Instance().CurrentGoals()) {
        EXPECT_EQ(goal.CurrentCount, goal.Total);
        EXPECT_EQ(GoalSystem::Instance().RemainingCount(goal.Type), 0);
    }
    EXPECT_FALSE(game->Scene().gameplay.input->IsGameplayMapEnabled());

    game->Advance(7.5);
    EXPECT_EQ(log->Names(), (std::vector<std::string>{"OnLevelWin", "OnLevelExit(true)", "OnLevelReward"}));
    EXPECT_NEAR(log->SecondsAfterGameOver("OnLevelWin"), 3.0, 2 * kFrame);
    EXPECT_NEAR(log->SecondsAfterGameOver("OnLevelExit(true)"), 5.0, 2 * kFrame);
    EXPECT_NEAR(log->SecondsAfterGameOver("OnLevelReward"), 7.0, 2 * kFrame);

    // The win is on file: the level passed, every goal of its record reached.
    const nlohmann::json file = SaveFile();
    EXPECT_EQ(file.value("LastPassedLevelId", 0), 1);
    ASSERT_TRUE(file.contains("LevelData"));
    for (const auto& goal : file["LevelData"]["Goals"]) EXPECT_EQ(goal["currentCount"], goal["total"]);

    // The level reward menu pays 30 coins for a first win, and the next level follows.
    log.reset();
    const int coins = Record().CoinCount().Value();
    ASSERT_TRUE(game->TapButton("ClaimButton", 4));
    ASSERT_TRUE(game->WaitUntilPlayable());
    EXPECT_EQ(Record().LastPlayLevelId, 2);
    EXPECT_EQ(Record().CoinCount().Value(), coins + 30);
}

TEST_F(LevelGameTest, ALevelIsLostWhenNoPieceFits) {
    ASSERT_TRUE(Launch(1));
    auto log = std::make_unique<GameEventLog>(Game());

    const int moves = PlayUntilOver(Aim::AvoidClears);
    ASSERT_EQ(Game().GameState(), GameState::GameOver) << "after " << moves << " moves";
    // Nothing on the tray fits anywhere.
    for (Puzzle* piece : game->TrayPieces()) EXPECT_TRUE(game->LegalDrops(*piece).empty());

    game->Advance(1.5);
    EXPECT_EQ(log->Names(), std::vector<std::string>{"OnLevelFail(Normal)"});
    EXPECT_NEAR(log->SecondsAfterGameOver("OnLevelFail(Normal)"), 1.0, 2 * kFrame);
    EXPECT_EQ(SaveFile().value("LastPassedLevelId", -1), 0);
}

TEST_F(LevelGameTest, ALevelIsLostToATimerBomb) {
    Launch(1);
    const int level = FirstPlainBombLevel();
    ASSERT_GT(level, 0) << "no shipped level has a timer bomb";
    ASSERT_TRUE(Launch(level));
    auto log = std::make_unique<GameEventLog>(Game());

    PlayUntilOver(Aim::AvoidClears);
    ASSERT_EQ(Game().GameState(), GameState::GameOver);
    // A bomb on the board has run out.
    bool spent = false;
    for (const auto& cell : Board().Grids()) {
        if (const Block* block = cell.Block.Get(); block && block->BlockType() == BlockType::TimerBomb)
            spent |= block->Life() >= Block::TimerBombExplodeLife;
    }
    EXPECT_TRUE(spent);

    game->Advance(2.5);
    EXPECT_EQ(log->Names(), (std::vector<std::string>{"OnTimerBombFail", "OnLevelFail(TimerBomb)"}));
    EXPECT_NEAR(log->SecondsAfterGameOver("OnTimerBombFail"), 1.0, 2 * kFrame);
    EXPECT_NEAR(log->SecondsAfterGameOver("OnLevelFail(TimerBomb)"), 2.0, 2 * kFrame);
}

}  // namespace
}  // namespace ornath::e2e
