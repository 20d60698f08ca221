/*
 * Routes changes to the player's record through a load-first accessor and hands the whole record
 * to the text store as JSON after a change. Members that change state go through Record(), which
 * reads the file if that has not happened yet, while const members look straight at the record in
 * memory and see defaults until the load is done. Events of the game manager drive the level part;
 * the other calls come from outside. Grants add a layer on top: they copy the fields a reward may
 * touch, apply the change, write, and restore the copy if the write fails.
 */
#include "data/SaveManager.h"
#include "gameplay/GameManager.h"

#include <algorithm>
#include <climits>

#include "data/TextFileStore.h"
#include "engine/storage/Application.h"
#include "engine/storage/FileIO.h"
#include "engine/time/DateTime.h"
#include "engine/util/Log.h"
#include "engine/util/Saturating.h"
#include "foundation/LanguageManager.h"
#include "foundation/PointOutView.h"
#include "gameplay/DataManager.h"
#include "gameplay/Puzzle.h"
#include "gameplay/SpawnManager.h"

using Ornath::Data::BlockData;
using Ornath::Data::Level;

// The record starts with its defaults, so const readers have something to look at before the load,
// and a load that fails simply leaves these values in place.
SaveManager::SaveManager()
    : _save(std::make_unique<::Save>()), _clock(std::make_shared<engine::SystemWallClock>()) {}
SaveManager::~SaveManager() = default;

::Save& SaveManager::Save() {
    return Record();
}
const ::Save& SaveManager::Save() const {
    // A const call cannot load, so this shows defaults when it runs before Awake or any non-const
    // access.
    return *_save;
}

::Save& SaveManager::Record() {
    EnsureLoaded();
    return *_save;
}

void SaveManager::SetWallClock(std::shared_ptr<const engine::IWallClock> clock) {
    // A null clock is ignored, which keeps _clock non-null for the code that dereferences it.
    if (clock) _clock = std::move(clock);
}

void SaveManager::Awake() {
    EnsureLoaded();
}

// Each handler added here has its matching Remove in OnDisable, with the same object and method;
// keep the two lists in step.
void SaveManager::OnEnable() {
    GameManager& game = GameManager::Instance();
    game.OnGameLoaded.Add(this, &SaveManager::HandleGameLoaded);
    game.OnLevelDataSetup.Add(this, &SaveManager::HandleLevelDataSetup);
    game.OnLevelWin.Add(this, &SaveManager::HandleLevelWin);
}

void SaveManager::OnDisable() {
    // The game manager may already be gone at teardown; never create one just to unsubscribe.
    GameManager* game = GameManager::Stored();
    if (!game) return;
    game->OnGameLoaded.Remove(this, &SaveManager::HandleGameLoaded);
    game->OnLevelDataSetup.Remove(this, &SaveManager::HandleLevelDataSetup);
    game->OnLevelWin.Remove(this, &SaveManager::HandleLevelWin);
}

// ---- The file --------------------------------------------------------------------------------------------

void SaveManager::EnsureLoaded() {
    // The _loading flag stops recursion: ReadFile raises OnSaveUpdated and may call SaveToDisk,
    // and both can lead back here while the first read is still running.
    if (_loaded || _loading) return;
    _loading = true;
    ReadFile();
    _loading = false;
    _loaded = true;
}

void SaveManager::ReadFile() {
    std::string text;
    // A missing file is not a failure here: it arrives as empty text and is handled further down.
    // A failure means there is a file whose content must be kept.
    if (!TextFileStore::ReadText(saveFileName, text)) {
        SetAsideDamagedFile("could not be read");
        OnSaveUpdated.Invoke();
        return;
    }
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        // No file yet (or an empty one): there is nothing to lose, so the defaults go to disk now.
        _loaded = true;
        // SaveToDisk raises OnSaveUpdated itself, so this branch has no Invoke of its own; every
        // path through ReadFile announces the record once.
        SaveToDisk();
        return;
    }
    // Parsing goes into a separate record, so the live one and the listeners on its counters are
    // not touched until the text has been accepted.
    auto fresh = std::make_unique<::Save>();
    if (!fresh->PopulateFromJson(text)) {
        SetAsideDamagedFile("is not a save record");
        OnSaveUpdated.Invoke();
        return;
    }
    // The ids are corrected before the live record takes them over, so listeners see only
    // corrected ids. Nothing is written here; the file gets them with the next save.
    KeepLevelIdsInShippedLevels(*fresh);
    _save->ReplaceWith(std::move(*fresh));
    OnSaveUpdated.Invoke();
}

void SaveManager::KeepLevelIdsInShippedLevels(::Save& record) const {
    // Without level resources (a damaged install) the ids are kept: clamping to none would lose progress.
    const int shipped = DataManager::CountLevelFilesAt(DataManager::DefaultLevelPath);
    if (shipped <= 0) return;
    // With 100 levels shipped, a stored 120 becomes 100, while 100 or less stays as it is.
    if (record.LastPassedLevelId > shipped) {
        engine::Log::Warning("The save says level {} was passed, but there are {} levels; kept as {}",
                             record.LastPassedLevelId, shipped, shipped);
        record.LastPassedLevelId = shipped;
    }
    // -1 passes without a warning because ResetNewLevelGame stores it on purpose. With 100 levels
    // shipped, 0 and 101 both become -1.
    if (record.LastPlayLevelId != -1 && (record.LastPlayLevelId < 1 || record.LastPlayLevelId > shipped)) {
        engine::Log::Warning(
            "The save's last played level {} is not one of the {} levels; the next level starts new",
            record.LastPlayLevelId, shipped);
        record.LastPlayLevelId = -1;
    }
}

void SaveManager::SetAsideDamagedFile(const char* why) {
    const auto path = TextFileStore::PathOf(saveFileName);
    const engine::Result<std::filesystem::path> moved = engine::MoveAside(path, *_clock);
    if (moved) {
        engine::Log::Warning("The save file {} {}; kept as {} and the game goes on with a new save",
                             path.string(), why, moved.value().string());
        return;
    }
    // From here on SaveToDisk skips the write and answers false, so grants fail as well and put
    // their goods back.
    _writesBlocked = true;
    engine::Log::Error("The save file {} {} and could not be moved aside ({}); nothing is saved this run",
                       path.string(), why, moved.error());
}

bool SaveManager::SaveToDisk() {
    // Loading comes first, because a write before the read would replace the player's file with
    // defaults.
    EnsureLoaded();
    bool written = false;
    if (_writesBlocked) {
        engine::Log::WarningOnce("save-blocked", "Saving is off for this run: the damaged save file is kept");
    } else {
        written = TextFileStore::WriteText(saveFileName, _save->ToJson());
    }
    // Once the player has been told, later failures no longer raise the notice. Until then it
    // stays pending, and Update tries again each frame.
    if (!written && !_toldCannotSave) _cannotSaveNotice = true;
    TellCannotSave();
    OnSaveUpdated.Invoke();
    return written;
}

void SaveManager::Update() {
    TellCannotSave();
}

void SaveManager::TellCannotSave() {
    // The first failed write of a run may come before the tips overlay exists (the load writes the
    // defaults at once); the notice then waits for it.
    if (!_cannotSaveNotice || !Orvo::UI::PointOutView::Instance()) return;
    // Both flags change before the tip opens, so a call that comes back here while it opens finds
    // nothing left to tell.
    _cannotSaveNotice = false;
    _toldCannotSave = true;
    Orvo::UI::PointOutView::OpenTipsView(
        Orvo::Language::LanguageManager::Instance().GetTextByKey(CannotSaveText));
}

void SaveManager::LoadFromDisk() {
    if (_loaded) {
        OnSaveUpdated.Invoke();
        return;
    }
    // No Invoke is needed after a first load, since ReadFile has already announced the record.
    EnsureLoaded();
}

// ---- Coins and boosters ----------------------------------------------------------------------------------

void SaveManager::GetCoin(int amount, bool /*flag*/) {
    auto& coins = Record().CoinCount();
    coins.Value(engine::AddToCount(coins.Value(), amount));
    SaveToDisk();
}

bool SaveManager::UseCoin(int amount) {
    auto& coins = Record().CoinCount();
    // The payment is all or nothing: with 30 coins a price of 50 is refused and nothing is
    // written, while a price of 30 leaves 0.
    if (coins.Value() < amount) return false;
    coins.Value(engine::SubtractFromCount(coins.Value(), amount));
    SaveToDisk();
    return true;
}

bool SaveManager::CheckEnoughCoinToUse(int amount) const {
    // This only looks at the count and reserves nothing; UseCoin makes the same comparison again
    // when it takes the coins.
    return _save->CoinCount().Value() >= amount;
}

// The pointer leads into the live record and is null for a value outside the three reward types.
// Callers must test it; GetReward and UseReward then change no counter but still write.
Tovric::Runtime::CallbackValue<int>* SaveManager::CounterOf(RewardType type) {
    switch (type) {
        case RewardType::Coin:
            return &Record().CoinCount();
        case RewardType::Rotate:
            return &Record().RotateCount();
        case RewardType::Refresh:
            return &Record().RefreshCount();
    }
    return nullptr;
}

void SaveManager::GetReward(RewardType type, int amount) {
    if (auto* counter = CounterOf(type)) counter->Value(engine::AddToCount(counter->Value(), amount));
    SaveToDisk();
}

void SaveManager::UseReward(RewardType type, int amount) {
    if (auto* counter = CounterOf(type)) counter->Value(engine::SubtractFromCount(counter->Value(), amount));
    SaveToDisk();
}

void SaveManager::GetAdFreeCoins() {
    GetCoin(AdFreeCoins, false);
    SaveToDisk();
}

void SaveManager::GetFBLoginCoins() {
    GetCoin(FBLoginCoins, false);
    SaveToDisk();
}

void SaveManager::BuyRemoveAds() {
    Record().IsBoughtRemoveAds = true;
    SaveToDisk();
}

// ---- Level mode ------------------------------------------------------------------------------------------

bool SaveManager::IsLevelNewGame(int levelId) const {
    const ::Save& save = *_save;
    // After ResetNewLevelGame the last played id is -1, which equals no level id from 1 up, so
    // even an unfinished saved level counts as new.
    if (!save.LevelData || levelId != save.LastPlayLevelId) return true;
    // A level without goals also counts as new, because all_of answers true for an empty list.
    const auto& goals = save.LevelData->Goals;
    // A won board is never resumed.
    return std::all_of(goals.begin(), goals.end(),
                       [](const Ornath::Data::Goal& g) { return g.IsFinished(); });
}

void SaveManager::StartNewLevel(int levelId) {
    ::Save& save = Record();
    std::optional<Level> fresh;
    // When the level data cannot be had, the previous id, level and tray all stay together as they
    // were. On success the three change together, since a tray belongs to the level it was dealt
    // in.
    if (DataManager::Instance().TryGetLevelData(levelId, fresh)) {
        save.LastPlayLevelId = levelId;
        // A new Level object is made instead of overwriting the old one, so a holder of the
        // previous shared pointer does not see its level change underneath it.
        save.LevelData = std::make_shared<Level>(std::move(*fresh));
        save.RemainingPuzzlesInLevelMode.clear();
    }
    SaveToDisk();
}

void SaveManager::ResetNewLevelGame() {
    engine::Log::Info("Reset level save.");
    // Only the id is reset. The old level data stays in the record until another level replaces
    // it, but IsLevelNewGame no longer offers it for resuming.
    Record().LastPlayLevelId = -1;
    SaveToDisk();
}

void SaveManager::HandleLevelDataSetup(int levelId, GameMode /*mode*/, bool isNew) {
    // A resumed level must keep the saved board and goal counts, so fresh data is fetched only for
    // a new start.
    if (!isNew) return;
    ::Save& save = Record();
    if (save.LevelData && save.LastPlayLevelId == levelId) return;  // StartNewLevel has just made it
    std::optional<Level> fresh;
    if (!DataManager::Instance().TryGetLevelData(levelId, fresh)) return;
    save.LevelData = std::make_shared<Level>(std::move(*fresh));
    SaveToDisk();
}

void SaveManager::HandleLevelWin() {
    ::Save& save = Record();
    // Taking the larger id keeps progress when an earlier level is replayed: with 12 passed,
    // winning level 5 again leaves 12.
    save.LastPassedLevelId = std::max(save.LastPassedLevelId, save.LastPlayLevelId);
    SaveToDisk();
    // Raised after the record has changed, so listeners that read LastPassedLevelId already get
    // the new value.
    OnLevelProgressUpdate.Invoke();
}

// ---- Endless mode ----------------------------------------------------------------------------------------

void SaveManager::StartNewSudokuGame() {
    ::Save& save = Record();
    // From now on the endless game counts as running. HighestScore is left alone, as it outlives
    // the single game.
    save.IsSudokuNewGame = false;
    save.Score = 0;
    save.RemainingBlocksInSudokuMode.clear();
    save.RemainingPuzzlesInSudokuMode.clear();
    SaveToDisk();
}

void SaveManager::ResetNewSudokuGame() {
    engine::Log::Info("Reset sudoku save.");
    // Only the flag changes here; the old board, tray and score stay in the record until
    // StartNewSudokuGame clears them.
    Record().IsSudokuNewGame = true;
    SaveToDisk();
}

int SaveManager::ScoreBonus(int points) {
    // The thresholds are tested from the highest down, so the first match is the best tier: 20
    // points miss 36 and 27, pass 18 and earn 12. Above 36 the bonus stays at 64.
    if (points >= 36) return 64;
    if (points >= 27) return 33;
    if (points >= 18) return 12;
    if (points >= 9) return 1;
    return 0;
}

void SaveManager::GetScore(int points) {
    ::Save& save = Record();
    // The bonus is part of the gain: 27 points bring 33 more, so 60 are added to the score and
    // reported as gained. The addition saturates, so very large points do not wrap around.
    const int gained = engine::SaturatingAdd(points, ScoreBonus(points));
    save.Score = engine::AddToCount(save.Score, gained);
    // Equalling the record is not a new one. As HighestScore then follows the score, each further
    // gain in a record-breaking game raises OnNewRecordGot again.
    if (save.Score > save.HighestScore) {
        // Raised before HighestScore is updated, so a listener reading the record at this moment
        // still finds the old best.
        OnNewRecordGot.Invoke();
        save.HighestScore = save.Score;
    }
    SaveToDisk();
    OnScoreUpdated.Invoke(save.Score, save.HighestScore, gained);
}

// ---- Board and tray --------------------------------------------------------------------------------------

void SaveManager::SaveChessBoard(const std::vector<ChessBoardGrid>& cells, GameMode mode) {
    std::vector<BlockData> blocks;
    for (const ChessBoardGrid& cell : cells) {
        const Block* block = cell.Block.Get();
        // Empty cells are left out, so the list is sparse and each block must carry its own
        // position.
        if (!block) continue;
        BlockData data = block->GetBlockData();
        // The position comes from the cell rather than from the block's own data, so the saved
        // place is the one the board has it in.
        data.X = cell.Position.x;
        data.Y = cell.Position.y;
        blocks.push_back(data);
    }
    ::Save& save = Record();
    switch (mode) {
        case GameMode::Level:
            if (!save.LevelData) {
                engine::Log::Warning("No running level to store the board in.");
                // Without a level there is nowhere to put the blocks, so this leaves before the
                // write and the record stays as it was.
                return;
            }
            save.LevelData->AllBlock = std::move(blocks);
            break;
        case GameMode::Sudoku:
            save.RemainingBlocksInSudokuMode = std::move(blocks);
            break;
        default:
            return;
    }
    SaveToDisk();
}

// An empty list and no list mean different things: an empty list is a board without blocks, while
// nullopt, together with a width of -1, means there is no board to load. The blocks are returned
// as a copy, so changing them does not touch the record.
std::optional<std::vector<BlockData>> SaveManager::LoadChessBoard(int& width, GameMode mode) const {
    const ::Save& save = *_save;
    switch (mode) {
        case GameMode::Sudoku:
            width = ::Save::SudokuBoardWidth;
            return save.RemainingBlocksInSudokuMode;
        case GameMode::Level:
            if (save.LevelData) {
                width = save.LevelData->Width;
                return save.LevelData->AllBlock;
            }
            engine::Log::Error("There is no running level to load the chess board from.");
            width = -1;
            return std::nullopt;
        default:
            break;
    }
    engine::Log::Error("There are no game mode to load chess board.");
    width = -1;
    return std::nullopt;
}

// Returns a pointer into the live record, so edits through it change what the next save writes. It
// stays usable after a load, because ReplaceWith fills the same Save object rather than swapping
// it.
std::vector<std::optional<PuzzleData>>* SaveManager::RemainingPuzzles(GameMode mode) {
    ::Save& save = Record();
    switch (mode) {
        case GameMode::Sudoku:
            return &save.RemainingPuzzlesInSudokuMode;
        case GameMode::Level:
            return &save.RemainingPuzzlesInLevelMode;
        default:
            return nullptr;
    }
}

void SaveManager::SaveRemainingPuzzleOnTable(const std::vector<engine::Handle<Puzzle>>& pieces,
                                             GameMode mode) {
    std::vector<std::optional<PuzzleData>>* list = RemainingPuzzles(mode);
    if (!list) return;
    list->clear();
    for (const auto& slot : pieces) {
        const Puzzle* piece = slot.Get();
        if (!piece) {
            // The empty entry holds the slot's place: pieces in slots 0 and 2 are stored as piece,
            // null, piece, so the last one does not slide to slot 1.
            list->emplace_back(std::nullopt);
            continue;
        }
        PuzzleData data;
        data.Id = piece->Id();
        data.CurrentFormIndex = piece->CurrentFormIndex();
        data.OriginFormIndex = piece->OriginFormIndex();
        data.BlocksData = piece->GetBlocksData();
        list->emplace_back(std::move(data));
    }
    SaveToDisk();
}

// Each library is loaded on first use and then kept, so the returned pointer stays valid for the
// manager's lifetime. Level mode uses slot 1 and any other mode slot 0. A failed load is not
// remembered, so the next call tries again.
const PuzzleLibrary* SaveManager::LibraryFor(GameMode mode) {
    const size_t slot = mode == GameMode::Level ? 1 : 0;
    if (!_libraries[slot]) {
        engine::Result<PuzzleLibrary> loaded = PuzzleLibrary::Load(mode);
        if (!loaded) {
            engine::Log::Error("Saved trays cannot be checked: {}", loaded.error());
            return nullptr;
        }
        _libraries[slot] = std::move(loaded.value());
    }
    return &*_libraries[slot];
}

const std::vector<std::optional<PuzzleData>>* SaveManager::LoadRemainingPuzzleOnTable(GameMode mode) {
    std::vector<std::optional<PuzzleData>>* list = RemainingPuzzles(mode);
    if (!list) return nullptr;
    // If the library cannot be loaded, the tray is handed out unchecked rather than emptied, so a
    // resource failure does not cost the player the saved pieces.
    if (const PuzzleLibrary* library = LibraryFor(mode)) {
        for (auto& slot : *list) {
            if (!slot) continue;
            const PuzzleShape* shape = library->Find(slot->Id);
            if (!shape) {
                engine::Log::Warning(
                    "Saved tray piece {} is not in the piece library of {}; the slot is left empty", slot->Id,
                    library->Size());
                // The entry is emptied, not erased, to keep later pieces in their slots. The
                // change is made in the live record and reaches the file with the next save.
                slot.reset();
                continue;
            }
            const int forms = static_cast<int>(shape->Forms.size());
            // Valid indexes run from 0 to forms - 1: for a piece with 4 forms, 3 is kept, while 4
            // and -1 become 0.
            if (slot->OriginFormIndex < 0 || slot->OriginFormIndex >= forms) {
                engine::Log::Warning("Saved tray piece {} has form {} of {}; dealt in form 0 instead",
                                     slot->Id, slot->OriginFormIndex, forms);
                slot->OriginFormIndex = 0;
            }
            if (slot->CurrentFormIndex < 0 || slot->CurrentFormIndex >= forms) slot->CurrentFormIndex = 0;
        }
    }
    return list;
}

// ---- Tutorial and switches -------------------------------------------------------------------------------

bool SaveManager::IsTutorialFinished(GameMode mode) const {
    switch (mode) {
        case GameMode::Level:
            // Level mode has no tutorial flag in the record, so it always counts as finished.
            return true;
        case GameMode::Sudoku:
            return _save->IsSudokuTutorialFinished;
    }
    return false;
}

void SaveManager::FinishTutorial(GameMode mode) {
    if (mode == GameMode::Sudoku) Record().IsSudokuTutorialFinished = true;
    SaveToDisk();
}

void SaveManager::SwitchSound() {
    Record().IsSoundEffectOn = !Record().IsSoundEffectOn;
    SaveToDisk();
}

void SaveManager::SwitchMusic() {
    Record().IsMusicOn = !Record().IsMusicOn;
    SaveToDisk();
}

// ---- Grants: a claim and what it grants, in one write ----------------------------------------------------

namespace {

// Everything a grant may change, taken before it so that a write that fails can put it all back.
struct GrantedFields {
    // Only the fields copied here can be undone. A change passed to Grant that touches anything
    // else, such as the score or a board, would keep that change in memory after a failed write,
    // so a new kind of reward needs its field added here, in the constructor and in PutBack.
    int coins = 0;
    int refreshes = 0;
    int rotations = 0;
    int credits = 0;
    std::vector<bool> dailyLoginGifts;
    std::string lastGetDailyGiftTime;
    std::string lastGotDailyFreeCoinsTime;
    std::string lastFreeDrawTime;
    bool isBoughtRemoveAds = false;
    std::vector<std::string> claims;

    explicit GrantedFields(::Save& save)
        : coins(save.CoinCount().Value()),
          refreshes(save.RefreshCount().Value()),
          rotations(save.RotateCount().Value()),
          credits(save.Credits().Value()),
          dailyLoginGifts(save.DailyLoginGifts),
          lastGetDailyGiftTime(save.LastGetDailyGiftTime),
          lastGotDailyFreeCoinsTime(save.LastGotDailyFreeCoinsTime),
          lastFreeDrawTime(save.LastFreeDrawTime),
          isBoughtRemoveAds(save.IsBoughtRemoveAds),
          claims(save.Claims) {}

    // The counters are set through their existing holders, so references that others keep to them
    // remain valid.
    void PutBack(::Save& save) const {
        save.CoinCount().Value(coins);
        save.RefreshCount().Value(refreshes);
        save.RotateCount().Value(rotations);
        save.Credits().Value(credits);
        save.DailyLoginGifts = dailyLoginGifts;
        save.LastGetDailyGiftTime = lastGetDailyGiftTime;
        save.LastGotDailyFreeCoinsTime = lastGotDailyFreeCoinsTime;
        save.LastFreeDrawTime = lastFreeDrawTime;
        save.IsBoughtRemoveAds = isBoughtRemoveAds;
        save.Claims = claims;
    }
};

// Works on the record it is given and does not trigger a load, unlike CounterOf; Grant has already
// loaded by the time a change uses it.
Tovric::Runtime::CallbackValue<int>* CounterIn(::Save& save, RewardType type) {
    switch (type) {
        case RewardType::Coin:
            return &save.CoinCount();
        case RewardType::Rotate:
            return &save.RotateCount();
        case RewardType::Refresh:
            return &save.RefreshCount();
    }
    return nullptr;
}

}  // namespace

// Changes the record only and does not write, so several rewards can be combined inside one Grant
// and share its single write.
void SaveManager::AddReward(::Save& save, RewardType type, int amount) {
    Tovric::Runtime::CallbackValue<int>* counter = CounterIn(save, type);
    if (!counter) return;
    // The sum is formed in long long because an int could overflow before the clamp. A count at
    // INT_MAX plus 50 stays at INT_MAX, and 30 with an amount of -50 gives -20, which becomes 0.
    const long long sum = static_cast<long long>(counter->Value()) + amount;
    counter->Value(static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX)));
}

bool SaveManager::Grant(const std::function<bool(::Save&)>& change) {
    ::Save& save = Record();
    // The copy must be taken before the change runs. The change itself must not save: PutBack
    // restores memory only, so anything it had written would remain in the file after a refusal.
    const GrantedFields before(save);
    if (!change || !change(save)) {
        // A change may have altered something before answering false, so the copy is put back here
        // too. Nothing was written, so no event is needed.
        before.PutBack(save);
        return false;
    }
    if (SaveToDisk()) return true;
    before.PutBack(save);
    engine::Log::Warning("A grant could not be saved: nothing was granted and it can be claimed again");
    OnSaveUpdated.Invoke();  // the screens drop what the failed write announced
    return false;
}

bool SaveManager::GrantOnce(const std::string& claim, const std::function<void(::Save&)>& goods) {
    return Grant([&](::Save& save) {
        // The check runs inside the grant, after Record() has loaded the file, so claims from
        // earlier runs are seen. Longer names are refused because reading the file back cuts them,
        // and the shortened entry would no longer match the claim.
        if (claim.empty() || claim.size() > ::Save::MaxClaimLength || HasClaim(claim)) return false;
        // Entries beyond the limit would be dropped at the next load and their goods could then be
        // claimed twice, so a full list refuses new claims until ForgetClaim makes room.
        if (save.Claims.size() >= ::Save::MaxClaims) {
            engine::Log::Error("The save holds {} open claims; {} waits for room", save.Claims.size(), claim);
            return false;
        }
        save.Claims.push_back(claim);
        if (goods) goods(save);
        return true;
    });
}

bool SaveManager::HasClaim(const std::string& claim) const {
    const auto& claims = _save->Claims;
    return std::find(claims.begin(), claims.end(), claim) != claims.end();
}

// Once the entry is gone, GrantOnce accepts the same claim again, so this must wait until the
// outside mark can no longer ask for the goods.
void SaveManager::ForgetClaim(const std::string& claim) {
    auto& claims = Record().Claims;
    const auto found = std::find(claims.begin(), claims.end(), claim);
    if (found == claims.end()) return;
    claims.erase(found);
    SaveToDisk();
}

bool SaveManager::GrantCoins(int amount) {
    return Grant([amount](::Save& save) {
        AddReward(save, RewardType::Coin, amount);
        return true;
    });
}

bool SaveManager::GrantDailyGift(int& day, const std::function<int(int)>& coinsOfDay) {
    GetDailyLoginSituation();  // brings the cycle up to date first, as a claim does
    day = -1;
    if (IsGotDailyGiftToday()) return false;
    const std::string now = engine::FormatDateTime(Now());
    // The day is held in a local first, because the change can succeed and the write still fail;
    // the caller's day is set only once the grant is on disk.
    int claimed = -1;
    const bool granted = Grant([&](::Save& save) {
        auto& gifts = save.DailyLoginGifts;
        // The first unset flag is the next day: with the first two set, the index is 2 and day 3
        // is claimed. When all are set there is nothing to claim and the grant is refused.
        const auto open = std::find(gifts.begin(), gifts.end(), false);
        if (open == gifts.end()) return false;
        *open = true;
        claimed = static_cast<int>(open - gifts.begin()) + 1;
        save.LastGetDailyGiftTime = now;
        // Without a coinsOfDay function the day is still marked as claimed, with 0 coins.
        AddReward(save, RewardType::Coin, coinsOfDay ? coinsOfDay(claimed) : 0);
        return true;
    });
    if (granted) day = claimed;
    return granted;
}

bool SaveManager::GrantDailyFreeCoins() {
    if (!IsDailyGiftValid()) return false;
    const std::string now = engine::FormatDateTime(Now());
    return Grant([&now](::Save& save) {
        AddReward(save, RewardType::Coin, DailyFreeCoins);
        save.LastGotDailyFreeCoinsTime = now;
        return true;
    });
}

bool SaveManager::GrantDailyFreeDraw(const std::function<void(::Save&)>& prize) {
    // Brings the setting up to the saved time before the check, so a spin that reached only the
    // save file is not given a second time.
    CatchUpFreeDrawSetting();
    if (IsGotDailyFreeDrawToday()) return false;
    const std::string now = engine::FormatDateTime(Now());
    auto& prefs = engine::Application::Prefs();
    // Whether the key existed is remembered apart from its text, so a failed grant can remove a
    // key that was not there instead of leaving an empty one.
    const bool hadSetting = prefs.HasKey(LastFreeDrawTimeKey);
    const std::string setting = prefs.GetString(LastFreeDrawTimeKey);
    // Set before the write, so the screens that follow the write already see the spin as used.
    prefs.SetString(LastFreeDrawTimeKey, now);
    const bool granted = Grant([&](::Save& save) {
        save.LastFreeDrawTime = now;
        if (prize) prize(save);
        return true;
    });
    // Grant restores only the record, so the setting changed ahead of it has to be put back by
    // hand, or the player would lose the spin without a prize.
    if (!granted) {
        if (hadSetting) {
            prefs.SetString(LastFreeDrawTimeKey, setting);
        } else {
            prefs.DeleteKey(LastFreeDrawTimeKey);
        }
        return false;
    }
    // A failure here does not undo the grant: the prize and the time are already in the save file,
    // and CatchUpFreeDrawSetting copies the time over later.
    if (const engine::Result<void> kept = prefs.Save(); !kept)
        engine::Log::Warning("The free spin's time could not be stored ({}); the save keeps it",
                             kept.error());
    return true;
}

void SaveManager::CatchUpFreeDrawSetting() {
    const auto saved = engine::ParseDateTime(_save->LastFreeDrawTime);
    // An empty or unreadable time in the save gives nothing to catch up with, so the setting is
    // left alone.
    if (!saved) return;
    auto& prefs = engine::Application::Prefs();
    const auto stored = prefs.HasKey(LastFreeDrawTimeKey)
                            ? engine::ParseDateTime(prefs.GetString(LastFreeDrawTimeKey))
                            : std::nullopt;
    // The setting only moves forward: stored 10:00 against a saved 12:00 is replaced, while an
    // equal or later one is kept. A missing or unreadable setting counts as older.
    if (stored && *stored >= *saved) return;
    prefs.SetString(LastFreeDrawTimeKey, _save->LastFreeDrawTime);
    (void)prefs.Save();
}

// Checked at compile time, because a tray with more slots than TraySlots would lose its last
// pieces when the file is read back.
static_assert(::Save::TraySlots == static_cast<size_t>(SpawnManager::SlotCount),
              "a saved tray holds one entry per tray slot");
