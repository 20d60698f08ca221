/*
 * Turns the player's save record into JSON text and back, and moves a freshly read record into a
 * live one. Reading expects damaged text: members are taken one by one, numbers are clamped, lists
 * are cut to their capacity and unusable entries are dropped, so one bad member does not cost the
 * rest. The helpers in the unnamed namespace do this for counters, trays, the endless board and
 * claims. A new field needs a line in ToJson, PopulateFromJson and ReplaceWith alike.
 */
#include "data/Save.h"

#include <algorithm>
#include <limits>
#include <span>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/util/Json.h"
#include "engine/util/Log.h"
#include "gameplay/DataManager.h"

using Ornath::Data::BlockData;
using Ornath::Data::Level;

// One false entry per gift day from the start, the same length that PopulateFromJson fits a loaded
// list to.
Save::Save() : DailyLoginGifts(DailyGiftDays, false) {}

std::string Save::ToJson() const {
    // ordered_json keeps the members in the order they are added here; plain json would sort them
    // by name.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["IsSudokuTutorialFinished"] = IsSudokuTutorialFinished;
    out["LastGotDailyFreeCoinsTime"] = LastGotDailyFreeCoinsTime;
    out["IsBoughtRemoveAds"] = IsBoughtRemoveAds;
    nlohmann::ordered_json gifts = nlohmann::ordered_json::array();
    for (const bool g : DailyLoginGifts) gifts.push_back(g);
    out["DailyLoginGifts"] = std::move(gifts);
    out["LastGetDailyGiftTime"] = LastGetDailyGiftTime;
    out["LastFreeDrawTime"] = LastFreeDrawTime;
    out["CoinCount"] = _coinCount.ToJson();
    out["RefreshCount"] = _refreshCount.ToJson();
    out["RotateCount"] = _rotateCount.ToJson();
    out["Credits"] = _credits.ToJson();
    out["LastPlayLevelId"] = LastPlayLevelId;
    out["LastPassedLevelId"] = LastPassedLevelId;
    if (LevelData) {
        Level fileForm = *LevelData;  // the live level keeps its board orientation
        // PopulateFromJson makes the same call after reading, so the two conversions have to stay
        // paired or a reloaded board comes back in the wrong orientation.
        DataManager::ConvertMinusYToPlusYAxis(fileForm);
        out["LevelData"] = fileForm.ToJson();
    } else {
        // Null is not an object, so reading it back leaves the target's LevelData untouched.
        out["LevelData"] = nullptr;
    }
    out["RemainingPuzzlesInLevelMode"] = PuzzleData::ListToJson(RemainingPuzzlesInLevelMode);
    out["IsSudokuNewGame"] = IsSudokuNewGame;
    out["Score"] = Score;
    out["HighestScore"] = HighestScore;
    nlohmann::ordered_json blocks = nlohmann::ordered_json::array();
    for (const BlockData& b : RemainingBlocksInSudokuMode) blocks.push_back(b.ToJson());
    out["RemainingBlocksInSudokuMode"] = std::move(blocks);
    out["RemainingPuzzlesInSudokuMode"] = PuzzleData::ListToJson(RemainingPuzzlesInSudokuMode);
    out["IsSoundEffectOn"] = IsSoundEffectOn;
    out["IsMusicOn"] = IsMusicOn;
    out["SpawnCount"] = SpawnCount;
    // Without this member ReadClaims leaves its target alone, so only a record that starts without
    // claims comes out of such a text without them.
    if (!Claims.empty()) out["Claims"] = Claims;
    // Text that is not valid UTF-8 (a damaged date string, say) is written with replacement characters
    // rather than failing the whole save.
    return out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace {

namespace js = engine::json;

constexpr int kIntMax = std::numeric_limits<int>::max();

// A counter's {"value": N}, clamped into 0..int max: a count never goes negative, and a number past the
// end of the range reads as the end rather than as nothing.
void ReadCounter(const nlohmann::json& doc, std::string_view key,
                 Tovric::Runtime::CallbackValue<int>& counter) {
    // A missing member leaves the counter as it was. Otherwise {"value": -5} reads as 0 and
    // {"value": 3000000000} as 2147483647.
    const nlohmann::json* member = js::Member(doc, key);
    if (!member) return;
    int value = counter.Value();
    if (js::ReadClamped(*member, "value", value, 0, kIntMax)) counter.SetValue(value, false);
}

// The list under `key` cut to `capacity` entries, saying once when the file held more.
std::span<const nlohmann::json> ListUpTo(const nlohmann::json& doc, std::string_view key, size_t capacity,
                                         std::string_view what) {
    const nlohmann::json* member = js::Member(doc, key);
    // A missing member and one that is not a list both read as no entries.
    if (!member || !member->is_array()) return {};
    if (member->size() > capacity) {
        engine::Log::Warning("Saved {} holds {} entries; only the first {} are read", what, member->size(),
                             capacity);
    }
    // The span is a view into the document, not a copy, so the document has to outlive it.
    return js::FirstElements(*member, capacity);
}

// A tray keeps one entry per slot; anything that is not an object is an empty slot.
void ReadSlots(const nlohmann::json& doc, std::string_view key, std::string_view what,
               std::vector<std::optional<PuzzleData>>& out) {
    const nlohmann::json* member = js::Member(doc, key);
    // The check comes before the clear, so a missing tray keeps the slots that `out` already
    // holds.
    if (!member || !member->is_array()) return;
    out.clear();
    for (const nlohmann::json& element : ListUpTo(doc, key, Save::TraySlots, what)) {
        if (!element.is_object()) {
            // The empty entry holds its place: a piece, a null and a piece read as three slots
            // with the middle one empty. Skipping the null would move the last piece into the
            // second slot.
            out.emplace_back(std::nullopt);
            continue;
        }
        PuzzleData slot = PuzzleData::FromJson(element);
        for (BlockData& cube : slot.BlocksData) Level::ClampBlockNumbers(cube);
        out.emplace_back(std::move(slot));
    }
}

// The endless board is 9 wide: entries off it, or on a cell already taken, are dropped (one line with a
// count, as a damaged file may repeat one bad entry many times).
void CheckSudokuBoard(std::vector<BlockData>& blocks) {
    constexpr int w = Save::SudokuBoardWidth;
    // One flag per cell, row after row: the cell at X 3, Y 2 has index 3 + 9 * 2 = 21.
    std::vector<bool> taken(static_cast<size_t>(w * w), false);
    std::vector<BlockData> kept;
    int skipped = 0;
    std::string first;
    for (BlockData b : blocks) {
        // The range tests must stay ahead of the lookup. A block at (-1, 0) would index before the
        // start, and one at (9, 0) would land on index 9, which belongs to (0, 1).
        if (b.X < 0 || b.Y < 0 || b.X >= w || b.Y >= w || taken[static_cast<size_t>(b.X + w * b.Y)]) {
            if (skipped++ == 0) first = fmt::format("({}, {})", b.X, b.Y);
            continue;
        }
        // The first block on a cell wins; a later one there is counted as skipped.
        taken[static_cast<size_t>(b.X + w * b.Y)] = true;
        Level::ClampBlockNumbers(b);
        kept.push_back(b);
    }
    if (skipped == 1) {
        engine::Log::Warning("Saved endless board: block at {} is off the board or on a taken cell; skipped",
                             first);
    } else if (skipped > 1) {
        engine::Log::Warning(
            "Saved endless board: {} blocks are off the board or on taken cells (the first at {}); skipped",
            skipped, first);
    }
    blocks = std::move(kept);
}

// Claims are short names: entries that are not, repeats and whatever lies beyond the list's room are
// dropped (with one line for all) before anything is kept.
void ReadClaims(const nlohmann::json& doc, std::vector<std::string>& claims) {
    const nlohmann::json* member = engine::json::Member(doc, "Claims");
    if (!member || !member->is_array()) return;
    claims.clear();
    size_t dropped = 0;
    for (const nlohmann::json& entry : *member) {
        // A pointer into the document, so an overlong string is not copied just to be turned down.
        // Null stands for an entry that is not a string.
        const std::string* claim = entry.is_string() ? entry.get_ptr<const std::string*>() : nullptr;
        // The null test has to come first. The length is in bytes, not characters, and the search
        // for repeats never scans more than MaxClaims names, because the room is checked before
        // it.
        const bool fits = claim && !claim->empty() && claim->size() <= Save::MaxClaimLength &&
                          claims.size() < Save::MaxClaims &&
                          std::find(claims.begin(), claims.end(), *claim) == claims.end();
        if (fits) {
            claims.push_back(*claim);
        } else {
            ++dropped;
        }
    }
    if (dropped > 0)
        engine::Log::Warning("Saved claims: {} entries were not claims, repeated or beyond {}; dropped",
                             dropped, Save::MaxClaims);
}

}  // namespace

// Returns false only for text that does not parse or is not an object, and then no field has been
// changed. True means the record was readable, not that each member in it was good.
bool Save::PopulateFromJson(std::string_view text) {
    engine::Result<nlohmann::json> parsed = js::ParseDocument(text);
    if (!parsed) {
        engine::Log::Warning("The save record is {}", parsed.error());
        return false;
    }
    if (!parsed.value().is_object()) return false;
    const nlohmann::json& doc = parsed.value();

    js::Read(doc, "IsSudokuTutorialFinished", IsSudokuTutorialFinished);
    js::Read(doc, "LastGotDailyFreeCoinsTime", LastGotDailyFreeCoinsTime);
    js::Read(doc, "IsBoughtRemoveAds", IsBoughtRemoveAds);
    if (const nlohmann::json* gifts = js::Member(doc, "DailyLoginGifts"); gifts && gifts->is_array()) {
        js::Read(doc, "DailyLoginGifts", DailyLoginGifts, DailyGiftDays);
        // Compares the file's own length, because the list just read may already have been cut.
        if (gifts->size() != static_cast<size_t>(DailyGiftDays)) {
            engine::Log::Warning("Saved daily gifts hold {} days instead of {}; fitted to {}", gifts->size(),
                                 DailyGiftDays, DailyGiftDays);
        }
        // Days missing at the end are filled in as false, so the list has DailyGiftDays entries
        // whatever the file held.
        DailyLoginGifts.resize(DailyGiftDays, false);
    }
    js::Read(doc, "LastGetDailyGiftTime", LastGetDailyGiftTime);
    js::Read(doc, "LastFreeDrawTime", LastFreeDrawTime);
    ReadCounter(doc, "CoinCount", _coinCount);
    ReadCounter(doc, "RefreshCount", _refreshCount);
    ReadCounter(doc, "RotateCount", _rotateCount);
    ReadCounter(doc, "Credits", _credits);
    // Level ids stay clear of the end of the range, so "the next level" is always a number; the save
    // manager brings them into the shipped levels once it knows them.
    js::ReadClamped(doc, "LastPlayLevelId", LastPlayLevelId, -1, MaxLevelId);
    js::ReadClamped(doc, "LastPassedLevelId", LastPassedLevelId, 0, MaxLevelId);
    if (const nlohmann::json* level = js::Member(doc, "LevelData"); level && level->is_object()) {
        std::optional<Level> read = Level::FromJson(*level);
        // The level is checked while still in the file's orientation and converted only once it
        // has passed.
        if (read && read->Sanitize("Saved level")) {
            DataManager::ConvertMinusYToPlusYAxis(*read);
            LevelData = std::make_shared<Level>(std::move(*read));
        } else {
            // A damaged level clears the one held before, unlike a null or missing member, which
            // leaves it in place.
            LevelData.reset();  // the level starts afresh from its resource
        }
    }
    ReadSlots(doc, "RemainingPuzzlesInLevelMode", "level tray", RemainingPuzzlesInLevelMode);
    js::Read(doc, "IsSudokuNewGame", IsSudokuNewGame);
    js::ReadClamped(doc, "Score", Score, 0, kIntMax);
    js::ReadClamped(doc, "HighestScore", HighestScore, 0, kIntMax);
    if (const nlohmann::json* blocks = js::Member(doc, "RemainingBlocksInSudokuMode");
        blocks && blocks->is_array()) {
        RemainingBlocksInSudokuMode.clear();
        for (const nlohmann::json& b : ListUpTo(doc, "RemainingBlocksInSudokuMode",
                                                SudokuBoardWidth * SudokuBoardWidth, "endless board")) {
            // Entries that are not objects are left out rather than kept as gaps, as each block
            // carries its own X and Y. They still use up room: the cut to 81 entries comes first,
            // so an 82nd is not read even when earlier ones were unusable.
            if (b.is_object()) RemainingBlocksInSudokuMode.push_back(BlockData::FromJson(b));
        }
        // Runs on the finished list, since finding two blocks on one cell takes all of them
        // together.
        CheckSudokuBoard(RemainingBlocksInSudokuMode);
    }
    ReadSlots(doc, "RemainingPuzzlesInSudokuMode", "endless tray", RemainingPuzzlesInSudokuMode);
    js::Read(doc, "IsSoundEffectOn", IsSoundEffectOn);
    js::Read(doc, "IsMusicOn", IsMusicOn);
    js::ReadClamped(doc, "SpawnCount", SpawnCount, 0, MaxSpawnCount);
    ReadClaims(doc, Claims);
    return true;
}

// Copies field by field into the existing object, so that references to this record and its
// counters, such as those the items' Counter() returns, stay valid. The strings and lists are
// moved out of `fresh`, which is not meant to be used afterwards.
void Save::ReplaceWith(Save&& fresh) {
    IsSudokuTutorialFinished = fresh.IsSudokuTutorialFinished;
    LastGotDailyFreeCoinsTime = std::move(fresh.LastGotDailyFreeCoinsTime);
    IsBoughtRemoveAds = fresh.IsBoughtRemoveAds;
    DailyLoginGifts = std::move(fresh.DailyLoginGifts);
    LastGetDailyGiftTime = std::move(fresh.LastGetDailyGiftTime);
    LastFreeDrawTime = std::move(fresh.LastFreeDrawTime);
    _coinCount.SetValue(fresh._coinCount.Value(), false);
    _refreshCount.SetValue(fresh._refreshCount.Value(), false);
    _rotateCount.SetValue(fresh._rotateCount.Value(), false);
    _credits.SetValue(fresh._credits.Value(), false);
    LastPlayLevelId = fresh.LastPlayLevelId;
    LastPassedLevelId = fresh.LastPassedLevelId;
    // Code still holding the earlier shared pointer keeps the old level alive, but that level is
    // no longer the one ToJson writes.
    LevelData = std::move(fresh.LevelData);
    RemainingPuzzlesInLevelMode = std::move(fresh.RemainingPuzzlesInLevelMode);
    IsSudokuNewGame = fresh.IsSudokuNewGame;
    Score = fresh.Score;
    HighestScore = fresh.HighestScore;
    RemainingBlocksInSudokuMode = std::move(fresh.RemainingBlocksInSudokuMode);
    RemainingPuzzlesInSudokuMode = std::move(fresh.RemainingPuzzlesInSudokuMode);
    IsSoundEffectOn = fresh.IsSoundEffectOn;
    IsMusicOn = fresh.IsMusicOn;
    SpawnCount = fresh.SpawnCount;
    Claims = std::move(fresh.Claims);
}
