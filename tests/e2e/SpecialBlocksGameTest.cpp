// The special blocks' effects in real levels played through the pointer: an ice break plays and is gone, a
// timer bomb in danger ticks until it goes off, its explosion plays out, and the replay menu says why the
// level was lost.
#include <string>

#include "GameRunFixture.h"
#include "GreedyPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudio.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "gameplay/Block.h"
#include "gameplay/BlockBurstEffect.h"
#include "screens/GameplayUICanvas.h"

namespace ornath::e2e {
namespace {

using Aim = GreedyPlayer::Aim;
using Ornath::Data::BlockType;
using Ornath::Data::CoverType;

// A level with ice on its board, and one whose bomb starts three moves from its warning.
constexpr int kIceLevel = 3;
constexpr int kBombLevel = 56;

class SpecialBlocksGameTest : public GameRunFixture {
protected:
    int Plays(SoundId sound) {
        const AudioManager& audio = AudioManager::Instance();
        if (!audio._audioConfig) return 0;
        for (const AudioItem& item : audio._audioConfig->AudioItems()) {
            if (item.SoundType == sound)
                return game->Engine().System<engine::AudioSystem>().NullBackend()->PlayCount(
                    item.AudioClip.name);
        }
        return 0;
    }
    int HighestBombLife() {
        int life = -1;
        for (const ChessBoardGrid& cell : Board().Grids()) {
            if (const Block* b = cell.Block.Get(); b && b->BlockType() == BlockType::TimerBomb)
                life = std::max(life, b->Life());
        }
        return life;
    }
};

TEST_F(SpecialBlocksGameTest, AnIceBreakPlaysAndIsGoneWhileItsBlockStays) {
    ASSERT_TRUE(Launch(kIceLevel));
    std::vector<engine::Handle<Block>> iced;
    for (const ChessBoardGrid& cell : Board().Grids()) {
        if (Block* b = cell.Block.Get(); b && b->CoverType() == CoverType::Ice) iced.emplace_back(b);
    }
    ASSERT_FALSE(iced.empty());
    const int breaks = Plays(SoundId::IceBreak);
    for (int moves = 0; moves < 60 && Plays(SoundId::IceBreak) == breaks; ++moves) {
        ASSERT_TRUE(GreedyPlayer::PlayOne(*game, Aim::CollectGoals));
    }
    ASSERT_GT(Plays(SoundId::IceBreak), breaks) << "no ice broke";
    // A second after the last break nothing of any break is left on the board.
    game->Advance(1.0);
    int stayed = 0;
    for (const auto& block : iced) {
        if (!block) continue;
        ++stayed;
        const engine::GameObject* burst = block->GetPictures()._iceExplosion.Get();
        ASSERT_NE(burst, nullptr);
        EXPECT_FALSE(burst->activeInHierarchy());
    }
    EXPECT_GT(stayed, 0) << "an iced block stays on the board when its ice breaks";
}

TEST_F(SpecialBlocksGameTest, ABombInDangerTicksUntilItGoesOffAndTheReplayMenuSaysWhy) {
    ASSERT_TRUE(Launch(kBombLevel));
    EXPECT_EQ(Plays(SoundId::BombCountTime), 0);
    while (HighestBombLife() < Block::TimerBombWarningLife) {
        ASSERT_EQ(Game().GameState(), GameState::Gameplay);
        ASSERT_TRUE(GreedyPlayer::PlayOne(*game, Aim::AvoidClears));
    }
    // Three moves left: the warning ticks once a second while the player thinks.
    const int ticks = Plays(SoundId::BombCountTime);
    EXPECT_GT(ticks, 0);
    game->Advance(3.0);
    EXPECT_GE(Plays(SoundId::BombCountTime) - ticks, 3);

    Block* bomb = nullptr;
    while (Game().GameState() == GameState::Gameplay) {
        for (const ChessBoardGrid& cell : Board().Grids()) {
            if (Block* b = cell.Block.Get(); b && b->BlockType() == BlockType::TimerBomb && b->Life() == 8)
                bomb = b;
        }
        ASSERT_TRUE(GreedyPlayer::PlayOne(*game, Aim::AvoidClears));
    }
    ASSERT_NE(bomb, nullptr);
    ASSERT_GE(bomb->Life(), Block::TimerBombExplodeLife);
    // Driving the last move settled the board and waited 0.7 s: the explosion is still under way, then ends.
    const engine::GameObject* burst = bomb->GetPictures()._bombEffect.Get();
    ASSERT_NE(burst, nullptr);
    const BlockBurstEffect* effect = burst->GetComponent<BlockBurstEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->IsPlaying());
    game->Advance(1.0);
    EXPECT_FALSE(burst->activeInHierarchy()) << "the explosion has played out";
    const int atLoss = Plays(SoundId::BombCountTime);

    game->Advance(2.0);
    EXPECT_EQ(Plays(SoundId::BombCountTime), atLoss) << "no tick behind the menus";
    ASSERT_TRUE(game->ButtonOnTop("Replay"));
    const engine::GameObject* reason = game->Scene().gameplay.hud->gameObject().FindDescendant("FailReason");
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(reason->GetComponent<engine::Text>()->text, "The bomb went off!");
}

}  // namespace
}  // namespace ornath::e2e
