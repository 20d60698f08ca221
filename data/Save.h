#pragma once
// Everything the player keeps between runs, and its JSON form in "save.Ornath". The keys are written in the
// declaration order below; the four counters are written as {"value": N}.
//
// In memory the rows of LevelData's board are in board orientation (row 0 at the bottom); in the file they
// are in file orientation (row 0 at the top), as in the level files. ToJson flips a copy on the way out and
// PopulateFromJson flips on the way in, so the live record is never turned over. The endless board is in
// board orientation in both places.
#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/CallbackValue.h"
#include "gameplay/BlockData.h"
#include "gameplay/Level.h"
#include "gameplay/PuzzleData.h"

class Save {
public:
    static constexpr int DailyGiftDays = 7;
    static constexpr int SudokuBoardWidth = 9;
    // A saved tray holds one entry per tray slot; a longer list in the file is cut to this.
    static constexpr size_t TraySlots = 3;
    // The largest level id a record keeps, one short of the end of the range so the next id still fits.
    static constexpr int MaxLevelId = std::numeric_limits<int>::max() - 1;
    // The tray counts refills up from the stored count; past the first few only "many" matters, so a
    // stored count is kept far from the end of the range.
    static constexpr int MaxSpawnCount = std::numeric_limits<int>::max() / 2;

    Save();
    Save(const Save&) = delete;
    Save& operator=(const Save&) = delete;

    bool IsSudokuTutorialFinished = false;
    std::string LastGotDailyFreeCoinsTime;
    bool IsBoughtRemoveAds = false;
    std::vector<bool> DailyLoginGifts;
    std::string LastGetDailyGiftTime;
    std::string LastFreeDrawTime;
    Tovric::Runtime::CallbackValue<int>& CoinCount() { return _coinCount; }
    Tovric::Runtime::CallbackValue<int>& RefreshCount() { return _refreshCount; }
    Tovric::Runtime::CallbackValue<int>& RotateCount() { return _rotateCount; }
    Tovric::Runtime::CallbackValue<int>& Credits() { return _credits; }
    const Tovric::Runtime::CallbackValue<int>& CoinCount() const { return _coinCount; }
    const Tovric::Runtime::CallbackValue<int>& RefreshCount() const { return _refreshCount; }
    const Tovric::Runtime::CallbackValue<int>& RotateCount() const { return _rotateCount; }
    const Tovric::Runtime::CallbackValue<int>& Credits() const { return _credits; }
    int LastPlayLevelId = 1;
    int LastPassedLevelId = 0;
    // Shared with the goal system, which counts into these very goal records.
    std::shared_ptr<Ornath::Data::Level> LevelData;
    std::vector<std::optional<PuzzleData>> RemainingPuzzlesInLevelMode;
    bool IsSudokuNewGame = true;
    int Score = 0;
    int HighestScore = 0;
    std::vector<Ornath::Data::BlockData> RemainingBlocksInSudokuMode;
    std::vector<std::optional<PuzzleData>> RemainingPuzzlesInSudokuMode;
    bool IsSoundEffectOn = true;
    bool IsMusicOn = true;
    int SpawnCount = 0;
    // One-time claims whose goods are in this record but whose own mark lives elsewhere (the social login
    // reward, a store order not yet cleared from the purchase ledger), so the mark and the goods are one
    // write. Written as "Claims" after the other members, and only when it holds something; read back cut
    // to MaxClaims entries of at most MaxClaimLength characters.
    static constexpr size_t MaxClaims = 64;
    static constexpr size_t MaxClaimLength = 128;
    std::vector<std::string> Claims;

    // The whole record as one line of JSON, in file form.
    std::string ToJson() const;

    // Fills this record from file text. False, with the record unchanged, when the text is not a JSON
    // object (or nests deeper than the JSON helper allows); otherwise every member that is missing, null
    // or of the wrong kind keeps its value, and what the board relies on is checked: the level board
    // (width, blocks inside, one block per cell), the endless board, and seven daily-gift flags. Lists are
    // cut to what the record holds (three tray slots, a board's cells) before anything is built from
    // them, and numbers are clamped: counters, scores and the spawn count to 0 or more, level ids clear of
    // the end of the range. Meant for a fresh record (see ReplaceWith).
    bool PopulateFromJson(std::string_view text);

    // Takes over everything from a record read from disk. The counters keep their holders (others may
    // listen to them) and take the new values silently, as a load is not a change.
    void ReplaceWith(Save&& fresh);

private:
    Tovric::Runtime::CallbackValue<int> _coinCount{0};
    Tovric::Runtime::CallbackValue<int> _refreshCount{0};
    Tovric::Runtime::CallbackValue<int> _rotateCount{0};
    Tovric::Runtime::CallbackValue<int> _credits{0};
};
