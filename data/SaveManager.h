#pragma once
// The single owner of the player's state: holds the Save record, offers every operation that reads or
// changes it, writes the whole file after each change and raises OnSaveUpdated after every write attempt.
//
// The file is read when the manager is created (its Awake), before any behaviour's first frame, so no
// write can come before the load and replace a real save with defaults. A file that exists but cannot be
// read or parsed is moved aside, never overwritten, and the game goes on with defaults; should moving it
// fail, writes are refused for the rest of the run so the player's file survives.
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/RewardType.h"
#include "data/Save.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/time/WallClock.h"
#include "foundation/Singleton.h"
#include "gameplay/BlockData.h"
#include "gameplay/ChessBoardGrid.h"
#include "gameplay/GameMode.h"
#include "gameplay/PuzzleData.h"
#include "gameplay/PuzzleLibrary.h"

class Puzzle;

class SaveManager : public Singleton<SaveManager> {
public:
    static constexpr const char* SaveFileName = "save.Ornath";
    static constexpr const char* LastFreeDrawTimeKey = "SaveDataLastFreeDrawTime";
    static constexpr int AdFreeCoins = 50;
    static constexpr int DailyFreeCoins = 50;
    static constexpr int FBLoginCoins = 1000;
    // Told to the player (once a run) when the save file cannot be written.
    static constexpr const char* CannotSaveText = "Progress cannot be saved";

    std::string saveFileName = SaveFileName;

    SaveManager();
    ~SaveManager() override;

    ::Save& Save();
    const ::Save& Save() const;

    engine::Event<> OnSaveUpdated;
    engine::Event<int, int, int> OnScoreUpdated;  // score, highest score, gained
    engine::Event<> OnNewRecordGot;
    engine::Event<> OnLevelProgressUpdate;

    // "Now" for the daily rules; the system clock unless a test sets another.
    void SetWallClock(std::shared_ptr<const engine::IWallClock> clock);

    // ---- The file ----
    // Writes the whole record; answers whether it reached the disk. OnSaveUpdated follows in every case.
    // The first failure of a run (a damaged file that could not be moved aside, a read-only or full
    // folder) tells the player "Progress cannot be saved" in a tip, as soon as the tips overlay exists.
    bool SaveToDisk();
    // Reads the file once per run (at creation); a later call only announces the record again.
    void LoadFromDisk();
    bool IsLoaded() const { return _loaded; }
    // True once a damaged file could not be moved aside: writes would destroy it.
    bool AreWritesBlocked() const { return _writesBlocked; }

    // ---- Coins and boosters ----
    // Counters saturate: they stop at the largest int and never go below 0.
    void GetCoin(int amount, bool flag = false);
    bool UseCoin(int amount);
    bool CheckEnoughCoinToUse(int amount) const;
    void GetReward(RewardType type, int amount);
    // Callers check the count first; a count that would go below 0 stops at 0.
    void UseReward(RewardType type, int amount);
    void GetAdFreeCoins();
    void GetFBLoginCoins();
    void BuyRemoveAds();

    // ---- Daily free coins, login gift, free prize-wheel spin ----
    bool IsDailyGiftValid() const;
    void GetDailyFreeCoins();
    bool IsGotDailyGiftToday() const;
    std::vector<bool> GetDailyLoginSituation();
    // day: 1 to 7, or -1 when nothing was claimed.
    bool TryGetDailyGift(int& day);
    bool IsGotDailyFreeDrawToday() const;
    bool GetDailyFreeDraw();

    // ---- Level mode ----
    // New when there is no saved level, another level was played last, or the saved one is already won.
    bool IsLevelNewGame(int levelId) const;
    void StartNewLevel(int levelId);
    void ResetNewLevelGame();

    // ---- Endless mode ----
    void StartNewSudokuGame();
    void ResetNewSudokuGame();
    void GetScore(int points);
    static int ScoreBonus(int points);

    // ---- Board and tray ----
    void SaveChessBoard(const std::vector<ChessBoardGrid>& cells, GameMode mode);
    std::optional<std::vector<Ornath::Data::BlockData>> LoadChessBoard(int& width, GameMode mode) const;
    // One entry per slot in slot order; an empty or dead slot is a null entry.
    void SaveRemainingPuzzleOnTable(const std::vector<engine::Handle<Puzzle>>& pieces, GameMode mode);
    // The mode's tray list (null for another mode). Entries whose piece id is not in the mode's piece
    // library become empty slots, and a form index outside the piece's forms becomes 0, each with a log line.
    const std::vector<std::optional<PuzzleData>>* LoadRemainingPuzzleOnTable(GameMode mode);

    // ---- Tutorial and switches ----
    bool IsTutorialFinished(GameMode mode) const;
    void FinishTutorial(GameMode mode);
    void SwitchSound();
    void SwitchMusic();

    // ---- Handlers of the game manager's events ----
    void HandleGameLoaded() { LoadFromDisk(); }
    // Keeps the copy that StartNewLevel made, so the goals the goal system holds are the saved ones.
    void HandleLevelDataSetup(int levelId, GameMode mode, bool isNew);
    void HandleLevelWin();

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The saved tray of a mode; null for a mode that keeps none.
    std::vector<std::optional<PuzzleData>>* RemainingPuzzles(GameMode mode);
    ::Save& Record();
    void EnsureLoaded();
    void ReadFile();
    void SetAsideDamagedFile(const char* why);
    // A passed level past the shipped ones becomes the last one; a last played level that is not shipped
    // becomes -1 (the next start is new).
    void KeepLevelIdsInShippedLevels(::Save& record) const;
    void TellCannotSave();
    std::chrono::system_clock::time_point Now() const;
    // The local clock time since a stored date text; none for an empty or unreadable text, or a date
    // outside the years a claim can have been made in.
    std::optional<std::chrono::seconds> Since(const std::string& stored) const;
    Tovric::Runtime::CallbackValue<int>* CounterOf(RewardType type);
    const PuzzleLibrary* LibraryFor(GameMode mode);

    std::unique_ptr<::Save> _save;
    std::shared_ptr<const engine::IWallClock> _clock;
    std::array<std::optional<PuzzleLibrary>, 2> _libraries;
    bool _loaded = false;
    bool _loading = false;
    bool _writesBlocked = false;
    bool _cannotSaveNotice = false;
    bool _toldCannotSave = false;

public:
    // ---- Grants: a claim and what it grants, in one write ----
    // Whatever the player earns or buys goes to disk in the same write as its claim, made when the player
    // claims; bursts and count-ups only show it afterwards. When that write fails, the counters, the daily
    // claims and the claim list are put back as they were: nothing is granted and the claim stays open.
    static constexpr const char* FBLoginClaim = "FBLoginReward";

    // Applies `change` (which answers false to change nothing) and writes once; true when it is on disk.
    bool Grant(const std::function<bool(::Save&)>& change);
    // Grant with a one-time claim of the record's claim list: refused when the claim is already there.
    bool GrantOnce(const std::string& claim, const std::function<void(::Save&)>& goods);
    bool HasClaim(const std::string& claim) const;
    // Drops a claim whose outside mark is gone for good (one write).
    void ForgetClaim(const std::string& claim);
    bool GrantCoins(int amount);
    // The next day of the login gift claimed with its coins (`coinsOfDay` of the day, 1 to 7).
    bool GrantDailyGift(int& day, const std::function<int(int)>& coinsOfDay);
    // The 24-hour free coins with their claim time.
    bool GrantDailyFreeCoins();
    // Today's free wheel spin used, with the prize it won.
    bool GrantDailyFreeDraw(const std::function<void(::Save&)>& prize);
    // Adds to the counter of a reward type in `save`, stopping at the counter's limits.
    static void AddReward(::Save& save, RewardType type, int amount);

private:
    // The save is written before the stored setting of the free spin: a run that ended between the two
    // left the setting behind, and it catches up here.
    void CatchUpFreeDrawSetting();
};
