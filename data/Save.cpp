#include "data/Save.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/util/Json.h"
#include "engine/util/Log.h"
#include "gameplay/DataManager.h"

using Ornath::Data::BlockData;
using Ornath::Data::Level;

Save::Save() : DailyLoginGifts(DailyGiftDays, false) {}

std::string Save::ToJson() const {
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
        DataManager::ConvertMinusYToPlusYAxis(fileForm);
        out["LevelData"] = fileForm.ToJson();
    } else {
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
    if (!Claims.empty()) out["Claims"] = Claims;
    // Text that is not valid UTF-8 (a damaged date string, say) is written with replacement characters
    // rather than failing the whole save.
    return out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace {

void ReadCounter(const nlohmann::json& doc, std::string_view key,
                 Tovric::Runtime::CallbackValue<int>& counter) {
    if (const nlohmann::json* member = engine::json::Member(doc, key)) counter.ReadJson(*member);
}

void ReadSlots(const nlohmann::json& doc, std::string_view key, std::vector<std::optional<PuzzleData>>& out) {
    const nlohmann::json* member = engine::json::Member(doc, key);
    if (member && member->is_array()) out = PuzzleData::ListFromJson(*member);
}

// The endless board is 9 wide: entries off it, or on a cell already taken, are dropped.
void CheckSudokuBoard(std::vector<BlockData>& blocks) {
    std::vector<bool> taken(static_cast<size_t>(Save::SudokuBoardWidth * Save::SudokuBoardWidth), false);
    std::vector<BlockData> kept;
    for (const BlockData& b : blocks) {
        const int w = Save::SudokuBoardWidth;
        if (b.X < 0 || b.Y < 0 || b.X >= w || b.Y >= w || taken[static_cast<size_t>(b.X + w * b.Y)]) {
            engine::Log::Warning(
                "Saved endless board: block at ({}, {}) is off the board or on a taken cell; skipped", b.X,
                b.Y);
            continue;
        }
        taken[static_cast<size_t>(b.X + w * b.Y)] = true;
        kept.push_back(b);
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
        const std::string* claim = entry.is_string() ? entry.get_ptr<const std::string*>() : nullptr;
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

bool Save::PopulateFromJson(std::string_view text) {
    namespace js = engine::json;
    const std::optional<nlohmann::json> parsed = js::Parse(text);
    if (!parsed || !parsed->is_object()) return false;
    const nlohmann::json& doc = *parsed;

    js::Read(doc, "IsSudokuTutorialFinished", IsSudokuTutorialFinished);
    js::Read(doc, "LastGotDailyFreeCoinsTime", LastGotDailyFreeCoinsTime);
    js::Read(doc, "IsBoughtRemoveAds", IsBoughtRemoveAds);
    if (js::Read(doc, "DailyLoginGifts", DailyLoginGifts) &&
        static_cast<int>(DailyLoginGifts.size()) != DailyGiftDays) {
        engine::Log::Warning("Saved daily gifts hold {} days instead of {}; fitted to {}",
                             DailyLoginGifts.size(), DailyGiftDays, DailyGiftDays);
        DailyLoginGifts.resize(DailyGiftDays, false);
    }
    js::Read(doc, "LastGetDailyGiftTime", LastGetDailyGiftTime);
    js::Read(doc, "LastFreeDrawTime", LastFreeDrawTime);
    ReadCounter(doc, "CoinCount", _coinCount);
    ReadCounter(doc, "RefreshCount", _refreshCount);
    ReadCounter(doc, "RotateCount", _rotateCount);
    ReadCounter(doc, "Credits", _credits);
    js::Read(doc, "LastPlayLevelId", LastPlayLevelId);
    js::Read(doc, "LastPassedLevelId", LastPassedLevelId);
    if (const nlohmann::json* level = js::Member(doc, "LevelData"); level && level->is_object()) {
        std::optional<Level> read = Level::FromJson(*level);
        if (read && read->Sanitize("Saved level")) {
            DataManager::ConvertMinusYToPlusYAxis(*read);
            LevelData = std::make_shared<Level>(std::move(*read));
        } else {
            LevelData.reset();  // the level starts afresh from its resource
        }
    }
    ReadSlots(doc, "RemainingPuzzlesInLevelMode", RemainingPuzzlesInLevelMode);
    js::Read(doc, "IsSudokuNewGame", IsSudokuNewGame);
    js::Read(doc, "Score", Score);
    js::Read(doc, "HighestScore", HighestScore);
    if (const nlohmann::json* blocks = js::Member(doc, "RemainingBlocksInSudokuMode");
        blocks && blocks->is_array()) {
        RemainingBlocksInSudokuMode.clear();
        for (const nlohmann::json& b : *blocks) {
            if (b.is_object()) RemainingBlocksInSudokuMode.push_back(BlockData::FromJson(b));
        }
        CheckSudokuBoard(RemainingBlocksInSudokuMode);
    }
    ReadSlots(doc, "RemainingPuzzlesInSudokuMode", RemainingPuzzlesInSudokuMode);
    js::Read(doc, "IsSoundEffectOn", IsSoundEffectOn);
    js::Read(doc, "IsMusicOn", IsMusicOn);
    js::Read(doc, "SpawnCount", SpawnCount);
    ReadClaims(doc, Claims);
    return true;
}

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
