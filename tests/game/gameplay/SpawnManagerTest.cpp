/*
 * Checks how SpawnManager fills the three-slot tray and which board it loads when a level or
 * endless game starts, resumes or begins anew. A test creates a spawner with a small library or
 * the game's own, prepares the board, save or goals, then spawns directly or starts a game. The
 * fixture listens to the spawner's events and records trays, boards and widths, which the
 * assertions read. The spawner must exist and be listened to before the start call, because what
 * it deals is seen only through those events. The board, goals and save are singletons, so tests
 * that loop restart the game between rounds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FlowTestSupport.h"
#include "data/SaveManager.h"
#include "gameplay/Block.h"
#include "gameplay/ChessBoard.h"
#include "gameplay/GoalSystem.h"
#include "gameplay/Puzzle.h"
#include "gameplay/SpawnManager.h"

using flowtest::FlowFixture;
using Ornath::Data::BlockData;
using Ornath::Data::BlockType;
using Ornath::Data::CoverType;

namespace {

using Forms = std::vector<std::vector<Vector2Int>>;

// The centre is computed before the cells are moved into the form, since the moved-from list can
// no longer be relied on.
PuzzleShape Shape(const char* name, Forms forms) {
    PuzzleShape s;
    s.Name = name;
    for (auto& f : forms) {
        const auto c = PuzzleForm::CenterOf(f);
        s.Forms.emplace_back(std::move(f), c);
    }
    return s;
}
const PuzzleShape Single = Shape("Single", {{{0, 0}}});
// Form 0 lies along x and form 1 along y. The expected strings below name these indexes, so
// "Bar2/1" is the bar standing upright.
const PuzzleShape Bar2 = Shape("Bar2", {{{0, 0}, {1, 0}}, {{0, 0}, {0, 1}}});
// With a single form this piece cannot be rotated, so it does not qualify for a slot that asks for
// rotation.
const PuzzleShape Square2 = Shape("Square2", {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}});
const PuzzleShape Bar3 = Shape("Bar3", {{{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {0, 1}, {0, 2}}});

constexpr SpawnMode R = SpawnMode::Random;
constexpr SpawnMode P = SpawnMode::Placeable;
constexpr SpawnMode N = SpawnMode::PlaceableButNeedRotate;

// Recorded trays hold handles to live pieces in the scene. Entry i of `boards` belongs to entry i
// of `widths`, as both are filled by the same event.
class SpawnManagerTest : public FlowFixture {
protected:
    // The spawner with its own libraries (both modes get the same one) and the board behind it.
    SpawnManager& MakeSpawner(std::vector<PuzzleShape> library,
                              std::function<void(SpawnManager&)> more = {}) {
        auto config = std::make_shared<PuzzleConfigSO>(std::move(library));
        // The configs are set inside the creation callback, and `more` runs after them so that a
        // test can add to or replace them.
        SpawnManager& spawner =
            Scene().CreateGameObject("SpawnManager").AddComponentWith<SpawnManager>([&](SpawnManager& s) {
                s._levelPuzzleConfig = config;
                s._sudokuPuzzleConfig = config;
                if (more) more(s);
            });
        Listen(spawner);
        // Called only to have the board in place before anything is spawned or loaded.
        ChessBoard::Instance();
        return spawner;
    }
    // The spawner as the game makes it, from the assets.
    SpawnManager& DefaultSpawner() {
        SpawnManager& spawner = SpawnManager::Instance();
        Listen(spawner);
        ChessBoard::Instance();
        return spawner;
    }
    // Each event adds an entry, so the size of `trays` or `boards` also tells how often the
    // spawner fired. The callbacks hold `this` and write into the fixture.
    void Listen(SpawnManager& spawner) {
        spawner.OnPuzzleSpawned.Add(
            [this](const std::vector<engine::Handle<Puzzle>>& tray) { trays.push_back(tray); });
        spawner.OnBlocksLoaded.Add([this](const std::vector<engine::Handle<Block>>& cells, int width) {
            boards.push_back(cells);
            widths.push_back(width);
        });
    }
    // A board of `width` full of plain blocks but for the given cells.
    void FillBoardExcept(int width, const std::vector<Vector2Int>& holes) {
        std::vector<engine::Handle<Block>> cells(static_cast<size_t>(width * width));
        for (int i = 0; i < width * width; ++i) {
            // Cells run row by row: on a 4-wide board index 14 is x = 14 % 4 = 2 and y = 14 / 4 =
            // 3. A hole is skipped and keeps its empty handle.
            const Vector2Int at{i % width, i / width};
            if (std::find(holes.begin(), holes.end(), at) != holes.end()) continue;
            cells[static_cast<size_t>(i)] = &Scene().CreateGameObject("cell").AddComponent<Block>();
        }
        ChessBoard::Instance().LoadBlocks(cells, width);
    }
    // "Name/form" per slot, "-" for an empty one.
    static std::vector<std::string> Describe(const std::vector<engine::Handle<Puzzle>>& tray) {
        // Relies on a piece's object carrying the name of its shape. An empty slot yields "-", so
        // positions in the result still match the slots.
        std::vector<std::string> out;
        for (const auto& slot : tray) {
            const Puzzle* p = slot.Get();
            out.push_back(p ? p->gameObject().Name() + "/" + std::to_string(p->CurrentFormIndex()) : "-");
        }
        return out;
    }
    // Destroys the pieces in the scene before forgetting them. Clearing the list alone would leave
    // them there.
    void ClearTrays() {
        for (const auto& tray : trays) {
            for (const auto& slot : tray) {
                if (slot) Scene().Destroy(&slot->gameObject());
            }
        }
        trays.clear();
    }

    std::vector<std::vector<engine::Handle<Puzzle>>> trays;
    std::vector<std::vector<engine::Handle<Block>>> boards;
    std::vector<int> widths;
};

}  // namespace

TEST_F(SpawnManagerTest, EachSlotFollowsItsRule) {
    struct Case {
        const char* name;
        std::vector<PuzzleShape> library;
        std::vector<Vector2Int> holes;  // of a 4-wide board
        std::vector<SpawnMode> rules;
        std::vector<std::string> tray;  // "*" for any piece
    };
    // A rotate slot wants a piece with more than one form that fits somewhere. If there is none,
    // it falls back to a placeable piece when another slot is Placeable, and stays empty
    // otherwise. A Random slot ignores the board, so it is filled even when nothing fits.
    const std::vector<Case> cases = {
        {"one piece fits in one form",
         {Bar2, Square2, Bar3},
         {{0, 0}, {0, 1}},
         {P, P, P},
         {"Bar2/1", "Bar2/1", "Bar2/1"}},
        {"no rotatable piece fits: the rotate slot takes a placeable one",
         {Single, Bar2},
         {{2, 2}},
         {P, N, R},
         {"Single/0", "Single/0", "*"}},
        {"no rotatable piece fits and no placeable rule",
         {Single, Bar2},
         {{2, 2}},
         {R, N, R},
         {"*", "-", "*"}},
        {"nothing fits", {Single, Bar2}, {}, {P, N, R}, {"-", "-", "*"}},
        {"a rotatable piece fits", {Single, Bar2}, {{1, 3}, {2, 3}}, {N, N, R}, {"Bar2/*", "Bar2/*", "*"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own spawner and board, so nothing dealt in the case before may carry
        // over.
        RestartGame();
        trays.clear();
        SpawnManager& spawner = MakeSpawner(c.library);
        FillBoardExcept(4, c.holes);
        spawner.SpawnPuzzles(GameMode::Sudoku, c.rules);
        ASSERT_EQ(trays.size(), 1u);
        const std::vector<std::string> got = Describe(trays[0]);
        for (size_t i = 0; i < c.tray.size(); ++i) {
            const std::string& want = c.tray[i];
            if (want == "*") {
                EXPECT_NE(got[i], "-") << "slot " << i;
            } else if (want.ends_with("/*")) {
                EXPECT_TRUE(got[i].starts_with(want.substr(0, want.size() - 1))) << got[i];
            } else {
                EXPECT_EQ(got[i], want) << "slot " << i;
            }
        }
    }
}

TEST_F(SpawnManagerTest, APlaceablePieceIsDealtInTheFormThatFits) {
    SpawnManager& spawner = MakeSpawner({Bar3});
    // The free cells form one upright column of three, so Bar3 fits only in form 1.
    FillBoardExcept(4, {{3, 0}, {3, 1}, {3, 2}});
    spawner.SpawnPuzzles(GameMode::Sudoku, std::vector<SpawnMode>{P, P, P});
    const Puzzle& piece = *trays.at(0)[0];
    // The fitting form becomes the origin form, so the piece does not count as rotated although
    // its index is 1. Its id is its position in the library, 0 here.
    EXPECT_EQ(piece.OriginFormIndex(), 1);
    EXPECT_FALSE(piece.IsRotated());
    EXPECT_TRUE(ChessBoard::Instance().CheckAnyValidGridToPlace(piece));
    EXPECT_EQ(piece.Id(), 0);
}

TEST_F(SpawnManagerTest, RulesOfTheWrongLengthAreRefusedAndNoRulesMeanAnyPiece) {
    SpawnManager& spawner = MakeSpawner({Single, Bar2});
    // Two rules for three slots refuse the whole request: a message is logged and no tray is
    // announced.
    spawner.SpawnPuzzles(GameMode::Sudoku, std::vector<SpawnMode>{P, P});
    EXPECT_TRUE(trays.empty());
    EXPECT_TRUE(Logged("参数不为3个"));
    // An empty list is not a wrong length. It fills all three slots with any piece.
    spawner.SpawnPuzzles(GameMode::Sudoku, {});
    ASSERT_EQ(trays.size(), 1u);
    for (const auto& slot : trays[0]) EXPECT_TRUE(slot);
}

TEST_F(SpawnManagerTest, TheSameSeedDealsTheSameTrays) {
    std::vector<std::vector<std::string>> runs;
    for (int run = 0; run < 2; ++run) {
        // Restarting must also start the random sequence over, or the second run would continue
        // where the first stopped and deal other pieces.
        RestartGame();
        SpawnManager& spawner = DefaultSpawner();
        for (int i = 0; i < 5; ++i) spawner.SpawnPuzzles(GameMode::Sudoku, spawner.SpawnModeNormal());
        std::vector<std::string> dealt;
        for (const auto& tray : trays) {
            for (const std::string& d : Describe(tray)) dealt.push_back(d);
        }
        runs.push_back(dealt);
        // Without this the second run would also describe the trays of the first and the lists
        // would differ in length.
        trays.clear();
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(SpawnManagerTest, TheGoalBlockChanceFollowsTheLevelPlayed) {
    SpawnManager& spawner = MakeSpawner(
        {Single}, [](SpawnManager& s) { s._goalProbability = std::make_shared<FloatValueSO>(0.25f); });
    // The pairs test both ends of each band: 1 to 9, 10 to 29 and 30 to 99 have fixed chances, and
    // from 100 on the configured 0.25 applies.
    const std::vector<std::pair<int, float>> chances = {{1, 0.9f},  {9, 0.9f},  {10, 0.6f},   {29, 0.6f},
                                                        {30, 0.5f}, {99, 0.5f}, {100, 0.25f}, {420, 0.25f}};
    for (const auto& [level, chance] : chances)
        EXPECT_FLOAT_EQ(spawner.GoalBlockChance(level), chance) << level;
}

// Three Random slots in a level whose star goal wants more stars: a tray gets one star block with the
// level's chance, and never more than one.
TEST_F(SpawnManagerTest, GoalBlocksArePlantedIntoNewPiecesWithTheLevelsChance) {
    for (const auto& [level, chance] :
         std::vector<std::pair<int, float>>{{5, 0.9f}, {29, 0.6f}, {99, 0.5f}}) {
        SCOPED_TRACE(level);
        RestartGame();
        SpawnManager& spawner = DefaultSpawner();
        GoalSystem& goals = GoalSystem::Instance();
        Game().StartLevel(1);  // a goal of three stars
        // Reports a board without blocks to the goal system, so the stars placed by the level no
        // longer cover the goal and new ones are wanted.
        goals.HandleBlocksLoaded({}, 9);
        // The chance is taken from the level id in the save, not from the level that was started.
        // It is set after StartLevel so that the start cannot replace it.
        SaveManager::Instance().Save().LastPlayLevelId = level;
        // Starting the level already dealt a tray, which must not be counted.
        ClearTrays();

        constexpr int Trays = 400;
        int planted = 0;
        for (int t = 0; t < Trays; ++t) {
            spawner.SpawnPuzzles(GameMode::Level, std::vector<SpawnMode>{R, R, R});
            int stars = 0;
            // Slots are dereferenced unchecked, which holds because Random slots are filled
            // whatever the board looks like.
            for (const auto& piece : trays.back()) {
                for (const auto& block : piece->Blocks())
                    stars += block->BlockType() == BlockType::Star ? 1 : 0;
            }
            EXPECT_LE(stars, 1);
            planted += stars;
            ClearTrays();
        }
        // With 400 trays and a chance of 0.5 the share typically strays by about 0.025, the root
        // of 0.25 / 400. A margin of 0.06 allows for that and still tells 0.9, 0.6 and 0.5 apart.
        EXPECT_NEAR(static_cast<double>(planted) / Trays, chance, 0.06);
    }
}

TEST_F(SpawnManagerTest, NoGoalBlockIsPlantedWhenNoGoalWantsOneOrInTheEndlessGame) {
    SpawnManager& spawner = MakeSpawner(
        {Single}, [](SpawnManager& s) { s._goalProbability = std::make_shared<FloatValueSO>(1.f); });
    GoalSystem::Instance();
    Game().StartLevel(1);  // its board holds the three stars the goal needs
    // At level 100 the configured chance of 1 applies, so a missing star below cannot be bad luck.
    SaveManager::Instance().Save().LastPlayLevelId = 100;
    ClearTrays();
    // Counts over all recorded trays. The first block is enough because Single has just one, and
    // an empty slot is tested before it is read.
    const auto stars = [this] {
        int n = 0;
        for (const auto& tray : trays) {
            for (const auto& piece : tray) n += piece && piece->Blocks()[0]->BlockType() == BlockType::Star;
        }
        return n;
    };
    // The stars on the board already cover the goal, so none is planted even at a chance of 1.
    for (int i = 0; i < 20; ++i) spawner.SpawnPuzzles(GameMode::Level, std::vector<SpawnMode>{R, R, R});
    EXPECT_EQ(stars(), 0);
    GoalSystem::Instance().HandleBlocksLoaded({}, 9);  // the stars are gone: more are wanted
    // Stars are wanted now, but Sudoku mode plants none.
    for (int i = 0; i < 20; ++i) spawner.SpawnPuzzles(GameMode::Sudoku, std::vector<SpawnMode>{R, R, R});
    EXPECT_EQ(stars(), 0);
    spawner.SpawnPuzzles(GameMode::Level, std::vector<SpawnMode>{R, R, R});
    // A chance of 1 with three open slots still gives a single star, since a tray gets at most
    // one.
    EXPECT_EQ(stars(), 1);
}

TEST_F(SpawnManagerTest, AResumedEndlessGameGetsItsSavedBoardAndTrayBack) {
    Save& save = SaveManager::Instance().Save();
    save.IsSudokuTutorialFinished = true;
    // Together with the finished tutorial this sends StartSudokuGame down the resume path, which
    // reads the saved board and tray.
    save.IsSudokuNewGame = false;
    save.SpawnCount = 4;
    BlockData plain;
    plain.X = 2;
    plain.Y = 3;
    plain.Type = BlockType::Normal;
    BlockData iced;
    iced.X = 8;
    iced.Y = 8;
    iced.Type = BlockType::Magnet;
    iced.CoverType = CoverType::Ice;
    iced.CoverLayers = 2;
    // The two blocks belong at indexes 3 * 9 + 2 = 29 and 8 * 9 + 8 = 80 of the loaded board.
    save.RemainingBlocksInSudokuMode = {plain, iced};
    BlockData star;
    star.Type = BlockType::Star;
    // Bar2 (id 1) dealt in its second form and turned back since: it returns in the form it was dealt in.
    save.RemainingPuzzlesInSudokuMode = {PuzzleData{1, 0, 1, {star, plain}}, std::nullopt,
                                         PuzzleData{0, 0, 0, {}}};
    DefaultSpawner();

    Game().StartSudokuGame();
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_EQ(widths[0], 9);
    const auto& cells = boards[0];
    ASSERT_EQ(cells.size(), 81u);
    EXPECT_EQ(std::count_if(cells.begin(), cells.end(), [](const auto& c) { return static_cast<bool>(c); }),
              2);
    // The cell is asserted before it is read, as an empty handle here would otherwise be
    // dereferenced.
    ASSERT_TRUE(cells[3 * 9 + 2]);
    EXPECT_EQ(cells[3 * 9 + 2]->BlockType(), BlockType::Normal);
    ASSERT_TRUE(cells[8 * 9 + 8]);
    EXPECT_EQ(cells[8 * 9 + 8]->BlockType(), BlockType::Magnet);
    EXPECT_EQ(cells[8 * 9 + 8]->CoverLayer(), 2);
    // The board must hold the very block that the event announced, not a second one made from the
    // same data.
    EXPECT_EQ(ChessBoard::Instance().Grids()[3 * 9 + 2].Block, cells[3 * 9 + 2]);

    ASSERT_EQ(trays.size(), 1u);
    // The missing middle entry comes back as an empty slot, so the pieces keep their places in the
    // tray.
    EXPECT_EQ(Describe(trays[0]), (std::vector<std::string>{"Bar2/1", "-", "Single/0"}));
    // Saved block data is matched to the piece's blocks by position: the star first, then the
    // plain one.
    EXPECT_EQ(trays[0][0]->Blocks()[0]->BlockType(), BlockType::Star);
    EXPECT_EQ(trays[0][0]->Blocks()[1]->BlockType(), BlockType::Normal);
    EXPECT_EQ(save.SpawnCount, 4);  // a resumed game keeps counting its refills
}

TEST_F(SpawnManagerTest, AResumedGameWithoutASavedTrayIsDealtTheNormalRules) {
    // The two rule sets differ so that the tray shows which was used: Placeable can only deal
    // Single on this board, while Random could also deal Bar2.
    SpawnManager& spawner = MakeSpawner({Single, Bar2}, [](SpawnManager& s) {
        s._spawnModeNormal = {P, P, P};
        s._spawnModeEarly = {R, R, R};
    });
    Save& save = SaveManager::Instance().Save();
    save.IsSudokuTutorialFinished = true;
    BlockData filled;
    filled.Type = BlockType::Normal;
    for (int i = 0; i < 81; ++i) {
        // Index 40 is x = 4, y = 4, the one free cell, where only a single block fits.
        if (i == 40) continue;
        filled.X = i % 9;
        filled.Y = i / 9;
        save.RemainingBlocksInSudokuMode.push_back(filled);
    }
    // The last argument says whether the game is new. With false the saved board is loaded, and as
    // no tray was saved one is dealt.
    spawner.OnLevelStart(-1, GameMode::Sudoku, false);
    ASSERT_EQ(trays.size(), 1u);
    EXPECT_EQ(Describe(trays[0]), (std::vector<std::string>{"Single/0", "Single/0", "Single/0"}));
}

TEST_F(SpawnManagerTest, ALevelStartsOnItsOwnBoardWithAFreshTray) {
    DefaultSpawner();
    // Starts above zero so that the reset to 0 at the end is visible.
    SaveManager::Instance().Save().SpawnCount = 9;
    Game().StartLevel(1);
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_EQ(widths[0], 9);
    int blocks = 0, stars = 0;
    for (const auto& c : boards[0]) {
        blocks += c ? 1 : 0;
        // The handle is tested before the block is read, because most cells of this board are
        // empty.
        stars += c && c->BlockType() == BlockType::Star ? 1 : 0;
    }
    EXPECT_EQ(blocks, 11);
    EXPECT_EQ(stars, 3);
    EXPECT_TRUE(boards[0][0]);  // the file's bottom row (its Y 8) is the board's row 0
    ASSERT_EQ(trays.size(), 1u);
    EXPECT_EQ(trays[0].size(), 3u);
    EXPECT_EQ(SaveManager::Instance().Save().SpawnCount, 0);
}

// After the tutorial the board keeps what the last step left; the new game deals its first tray with the
// early rules and loads no board.
TEST_F(SpawnManagerTest, ANewEndlessGameDealsTheEarlyRulesWithoutABoard) {
    // Here the early rules are the strict ones, so a full tray of Single pieces proves that they
    // were used and not the normal ones.
    SpawnManager& spawner = MakeSpawner({Single, Bar2, Square2, Bar3}, [](SpawnManager& s) {
        s._spawnModeEarly = {P, P, P};
        s._spawnModeNormal = {R, R, R};
    });
    // Loaded straight into the board, not through the spawner. The pieces dealt later must fit
    // this one free cell, which shows that the new game left the board alone.
    FillBoardExcept(9, {{4, 4}});
    SaveManager::Instance().Save().IsSudokuTutorialFinished = true;
    SaveManager::Instance().Save().SpawnCount = 3;
    // From here on, an entry could only come from OnLevelStart.
    boards.clear();
    spawner.OnLevelStart(-1, GameMode::Sudoku, true);
    EXPECT_TRUE(boards.empty());
    ASSERT_EQ(trays.size(), 1u);
    EXPECT_EQ(Describe(trays[0]), (std::vector<std::string>{"Single/0", "Single/0", "Single/0"}));
    EXPECT_EQ(SaveManager::Instance().Save().SpawnCount, 0);
}

TEST_F(SpawnManagerTest, ANewEndlessGameAfterANarrowerLevelIsPlayedNineWide) {
    DefaultSpawner();
    SaveManager::Instance().Save().IsSudokuTutorialFinished = true;
    // Leaves a board of 8 * 8 = 64 cells behind. A new endless game announces no board of its own,
    // so the width has to be put back to 9 separately, or pieces would be placed on the narrow
    // one.
    Game().StartLevel(2);  // 8 wide
    EXPECT_EQ(ChessBoard::Instance().BoardWidth(), 8);
    Game().ExitCurrentLevel(true);
    Game().StartSudokuGame();
    EXPECT_EQ(ChessBoard::Instance().BoardWidth(), 9);
    // Width and cell count must change together: 9 * 9 = 81.
    EXPECT_EQ(ChessBoard::Instance().Grids().size(), 81u);
}
