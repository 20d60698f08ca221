/*
 * Checks the tray that holds the dealt pieces against a nearly full or loaded board in an endless
 * game. Tests hand pieces over with Deal, report a settled one through the board's OnPuzzlePlaced
 * event, and then compare the slots, RemainingPuzzles and the saved tray, which have to agree.
 * Game state, save, spawner and ad removal live in singletons, so looped cases set what they
 * depend on before they deal.
 */
#include <gtest/gtest.h>

#include "../gameplay/BoardSceneFixture.h"

using namespace board_test;

namespace {

class UIPuzzleTableTest : public BoardSceneFixture {
protected:
    UIPuzzleTableTest() { StartEndless(); }

    // Every cell taken but the given ones.
    void FillBut(const std::vector<int>& free) {
        // With {40} as the free list, cells 0 to 39 and 41 to 80 are taken, so a single finds room
        // and a domino or bar does not.
        std::vector<int> filled;
        for (int i = 0; i < 81; ++i) {
            if (std::find(free.begin(), free.end(), i) == free.end()) filled.push_back(i);
        }
        Load(9, filled);
    }
    // The index has to name an existing slot, because the handle is dereferenced without a check.
    UIPuzzleTableItem& Slot(int i) { return *tray->_tableItems[static_cast<size_t>(i)].Get(); }
    // Refers to the live save, so a later call sees what the tray wrote last. An empty optional
    // stands for an empty slot.
    const std::vector<std::optional<PuzzleData>>& SavedTray() const {
        return SaveManager::Instance().Save().RemainingPuzzlesInSudokuMode;
    }
    // What the board does once a piece has settled, without dragging it there.
    void Placed(Puzzle& piece) { board->OnPuzzlePlaced.Invoke(piece); }
};

}  // namespace

// Arming takes at least two dealt pieces of which exactly one fits. A lone piece that fits arms
// nothing, and empty slots do not count as pieces that fail to fit.
TEST_F(UIPuzzleTableTest, ATrayOnWhichOnlyOnePieceFitsArmsTheRandomReward) {
    struct Case {
        const char* name;
        std::vector<bool> shapes;  // per slot: true a single (fits), false a bar (fits nowhere); none: empty
        std::vector<bool> present;
        bool armed;
    };
    const std::vector<Case> cases{
        {"three, one fits", {true, false, false}, {true, true, true}, true},
        {"two, one fits", {false, true}, {true, true}, true},
        {"one, and it fits", {true}, {true}, false},
        {"one fits among empty slots", {false, true, false}, {false, true, false}, false},
    };
    FillBut({40});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With an argument the call sets the flag, without one it reads it. Clearing it here keeps
        // an armed case from passing its result on to the next.
        board->MatchRandomReward(false);
        std::vector<Puzzle*> batch;
        for (size_t i = 0; i < c.shapes.size(); ++i) {
            // An absent piece stays in the batch as null, so that the index in the batch is also
            // the index of the slot.
            batch.push_back(c.present[i] ? &Piece(c.shapes[i] ? kSingle : kBar3) : nullptr);
        }
        Deal(batch);
        EXPECT_EQ(board->MatchRandomReward(), c.armed);
        // The bars fit nowhere, yet one fitting piece is enough to keep the game going.
        EXPECT_NE(GameManager::Instance().GameState(), GameState::GameOver);
        ASSERT_EQ(SavedTray().size(), batch.size());
        for (size_t i = 0; i < batch.size(); ++i) {
            EXPECT_EQ(Slot(static_cast<int>(i)).Puzzle(), batch[i]);
            EXPECT_EQ(SavedTray()[i].has_value(), batch[i] != nullptr);
            if (batch[i]) {
                EXPECT_EQ(batch[i]->IsValid(), c.shapes[i]);
            }
        }
    }
}

TEST_F(UIPuzzleTableTest, ABatchThatFitsNowhereEndsTheGameOnce) {
    // The state stays GameOver after the first failure, so only a count of the events can show a
    // second one.
    int fails = 0;
    GameManager::Instance().OnLevelFail.Add([&](GameOverType type) {
        ++fails;
        EXPECT_EQ(type, GameOverType::Normal);
    });
    FillBut({40});
    Deal({&Piece(kBar3), &Piece(kBar3), &Piece(kDomino)});
    EXPECT_EQ(GameManager::Instance().GameState(), GameState::GameOver);
    Placed(*tray->RemainingPuzzles().front());  // a late placement frees its slot but ends nothing again
    // Leaves three seconds for a failure that might arrive late.
    Run(3);
    EXPECT_EQ(fails, 1);

    // A tray that receives no piece at all ends nothing.
    GameManager::Instance().RestartFromFail();
    Deal({nullptr, nullptr, nullptr});
    Run(3);
    EXPECT_EQ(fails, 1);
}

TEST_F(UIPuzzleTableTest, TheLastPlacementRefillsWithTheEarlyRulesForSixRefills) {
    // Early rules of the wrong length are refused by the spawner, which shows which rules a refill used.
    SpawnManager& spawner = SpawnManager::Instance();
    spawner._spawnModeEarly = {SpawnMode::Random, SpawnMode::Random};
    spawner._spawnModeNormal = {SpawnMode::Random, SpawnMode::Random, SpawnMode::Random};
    struct Case {
        int spawnCount;
        size_t piecesAfter;
    };
    // At a count of 5 the sixth refill still takes the early list, whose two rules give no piece.
    // At 6 the normal list takes over and its three rules give three.
    for (const Case c : {Case{5, 0}, Case{6, 3}}) {
        SCOPED_TRACE(c.spawnCount);
        SaveManager::Instance().Save().SpawnCount = c.spawnCount;
        Puzzle& a = Piece(kSingle);
        Puzzle& b = Piece(kBar3, 1);
        Deal({&a, &b});
        b.Rotate(1);
        Placed(a);
        EXPECT_EQ(b.CurrentFormIndex(), 0);  // a piece left on the tray goes back to its dealt form
        EXPECT_EQ(Slot(0).Puzzle(), nullptr);
        // Right after a deal the saved list is as long as the batch, here two. A placement saves
        // one entry for each of the three slots.
        ASSERT_EQ(SavedTray().size(), 3u);
        EXPECT_FALSE(SavedTray()[0].has_value());
        // One piece is still on the tray, so nothing has been refilled or counted yet.
        EXPECT_EQ(SaveManager::Instance().Save().SpawnCount, c.spawnCount);
        Placed(b);
        EXPECT_EQ(tray->RemainingPuzzles().size(), c.piecesAfter);
        // The refill counts even when the spawner refused its rules and no piece came.
        EXPECT_EQ(SaveManager::Instance().Save().SpawnCount, c.spawnCount + 1);
    }
}

TEST_F(UIPuzzleTableTest, PushRewardRulesFollowTheLevelPlayedLast) {
    struct Case {
        int level;
        float chance;
        int fills;
    };
    // Both ends of each closed band are listed, so a limit moved by one level shows up: 29 gives a
    // chance of 0.3 and 30 gives 0.4, both after 8 fills. The last band has no upper end, and 250
    // stands for it.
    const std::vector<Case> cases{{1, 0.3f, 15},  {9, 0.3f, 15},  {10, 0.3f, 10}, {19, 0.3f, 10},
                                  {20, 0.3f, 8},  {29, 0.3f, 8},  {30, 0.4f, 8},  {49, 0.4f, 8},
                                  {50, 0.5f, 8},  {59, 0.5f, 8},  {60, 0.5f, 10}, {89, 0.5f, 10},
                                  {90, 0.3f, 10}, {250, 0.3f, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const UIPuzzleTable::PushRewardRule rule = UIPuzzleTable::PushRewardRuleFor(c.level);
        EXPECT_FLOAT_EQ(rule.chance, c.chance);
        EXPECT_EQ(rule.minimumFills, c.fills);
    }
}

TEST_F(UIPuzzleTableTest, ThePushRewardFiresOnlyAfterEnoughFillsAndNeverAfterAdRemoval) {
    // Level 9 selects a chance of 0.3 after 15 fills, and the fill counts below lie around that
    // 15.
    SaveManager::Instance().Save().LastPlayLevelId = 9;
    // Seeds whose first draw lands below and above the 0.3 chance.
    uint32_t lucky = 0, unlucky = 0;
    // Zero means not found yet, which is why the seeds start at 1. The search stops once it has
    // one seed of each kind.
    for (uint32_t seed = 1; seed < 100 && (!lucky || !unlucky); ++seed) {
        const float r = engine::Random(seed).Value();
        if (r <= 0.3f && !lucky) lucky = seed;
        if (r > 0.3f && !unlucky) unlucky = seed;
    }
    struct Case {
        const char* name;
        uint32_t seed;
        int fillsBefore;
        bool adsRemoved;
        bool armed;
        int fillsAfter;
    };
    // The limit is compared with the count before this fill: 14 arms nothing and becomes 15, while
    // 15 may arm and becomes 16. With ads removed the fill is not even counted, so 15 stays 15.
    const std::vector<Case> cases{
        {"one fill short", lucky, 14, false, false, 15},
        {"enough fills, lucky draw", lucky, 15, false, true, 16},
        {"enough fills, unlucky draw", unlucky, 15, false, false, 16},
        {"ads removed", lucky, 15, true, false, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayManStore::Instance().SetRemoveAd(c.adsRemoved);
        board->MatchRandomReward(false);
        tray->pushNewBlockTime = c.fillsBefore;
        // Seeded last, since the reward has to get the first draw of this seed. Another draw from
        // GameRandom before it would make the lucky and unlucky seeds meaningless.
        GameRandom::Seed(c.seed);
        Deal({&Piece(kSingle), &Piece(kSingle)});  // both fit: the tray arms nothing itself
        EXPECT_EQ(board->MatchRandomReward(), c.armed);
        EXPECT_EQ(tray->pushNewBlockTime, c.fillsAfter);
    }
}

TEST_F(UIPuzzleTableTest, RefreshPaysWithABoosterThenCoinsElseOpensTheStore) {
    struct Case {
        const char* name;
        int boosters, coins;
        int boostersAfter, coinsAfter;
        bool refreshed;
    };
    // A booster is used up before any coins are touched. Without one the price is 60 coins: 60
    // leaves 0, and 59 buys nothing and opens the store.
    const std::vector<Case> cases{
        {"booster", 1, 100, 0, 100, true},
        {"exactly the price", 0, 60, 0, 0, true},
        {"too poor", 0, 59, 0, 59, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the game out of the store menu first, so the state checked below comes from this
        // case alone.
        GameManager::Instance().BackFromStoreMenu();
        SaveManager& save = SaveManager::Instance();
        save.Save().RefreshCount().Value(c.boosters);
        save.Save().CoinCount().Value(c.coins);
        const int spawnCount = save.Save().SpawnCount;
        Puzzle& old = Piece(kSingle);
        Deal({&old});
        // The handle turns empty when its piece is destroyed, which a plain pointer could not
        // show.
        const engine::Handle<Puzzle> dealt(&old);
        tray->OnRefreshPuzzlesClick();
        EXPECT_EQ(save.Save().RefreshCount().Value(), c.boostersAfter);
        EXPECT_EQ(save.Save().CoinCount().Value(), c.coinsAfter);
        EXPECT_EQ(static_cast<bool>(dealt), !c.refreshed);
        EXPECT_EQ(tray->RemainingPuzzles().size(), c.refreshed ? 3u : 1u);
        EXPECT_EQ(GameManager::Instance().GameState() == GameState::StoreMenu, !c.refreshed);
        // A paid refresh is no refill: it must not use up one of the six early ones.
        EXPECT_EQ(save.Save().SpawnCount, spawnCount);
    }
}

TEST_F(UIPuzzleTableTest, SlotsHoldHandlesAndABatchNeverOutgrowsThem) {
    Puzzle& extra = Piece(kSingle);
    const engine::Handle<Puzzle> extraHandle(&extra);
    Deal({&Piece(kSingle), &Piece(kSingle), &Piece(kSingle), &extra});
    EXPECT_FALSE(extraHandle);  // no slot to come back to: not kept
    EXPECT_EQ(tray->RemainingPuzzles().size(), 3u);
    EXPECT_EQ(SavedTray().size(), 3u);

    // A piece destroyed behind the tray's back reads as an empty slot.
    Puzzle* gone = Slot(1).Puzzle();
    Scene().Destroy(&gone->gameObject());
    EXPECT_EQ(Slot(1).Puzzle(), nullptr);
    // Of three pieces one was destroyed and one is now placed, which leaves only the piece in slot
    // 2, both on the tray and in the save.
    Placed(*Slot(0).Puzzle());
    EXPECT_EQ(tray->RemainingPuzzles().size(), 1u);
    ASSERT_EQ(SavedTray().size(), 3u);
    EXPECT_FALSE(SavedTray()[1].has_value());
    EXPECT_TRUE(SavedTray()[2].has_value());
}

TEST_F(UIPuzzleTableTest, RotateHintsSpinOnlyOnRotatablePiecesWhileTheModeIsOn) {
    Puzzle& bar = Piece(kBar3);
    Puzzle& single = Piece(kSingle);
    Deal({&bar, &single});
    // One rotation in stock lets the first click switch the mode on; the second click below
    // switches it off.
    SaveManager::Instance().Save().RotateCount().Value(1);
    input->OnRotateClick();
    Run(1);
    engine::GameObject& barIcon = *Slot(0)._rotateIcon;
    EXPECT_TRUE(barIcon.activeSelf());
    EXPECT_FALSE(Slot(1)._rotateIcon->activeSelf());
    EXPECT_NEAR(barIcon.transform().LocalRotationZ(), 90, 2);  // a quarter of its four-second turn
    bar.Rotate(1);
    // The bar was turned but not placed, so leaving the mode puts it back to form 0. The icon goes
    // off and returns to its resting angle of 1 degree.
    input->OnRotateClick();
    EXPECT_FALSE(barIcon.activeSelf());
    EXPECT_FLOAT_EQ(barIcon.transform().LocalRotationZ(), 1);
    EXPECT_EQ(bar.CurrentFormIndex(), 0);
    Run(1);
    EXPECT_FLOAT_EQ(barIcon.transform().LocalRotationZ(), 1);  // the spin is gone with the mode
}

TEST_F(UIPuzzleTableTest, LeavingTheLevelEmptiesTheTray) {
    Puzzle& piece = Piece(kSingle);
    const engine::Handle<Puzzle> dealt(&piece);
    Deal({&piece});
    // Any count but zero will do here; it makes the reset on leaving visible.
    tray->pushNewBlockTime = 7;
    tray->OnLevelExit(false);
    EXPECT_FALSE(dealt);
    EXPECT_TRUE(tray->RemainingPuzzles().empty());
    EXPECT_EQ(tray->pushNewBlockTime, 0);
    EXPECT_GT(tray->_puzzlePanel->transform().LocalPosition().x, 1000);  // back out of view
}
