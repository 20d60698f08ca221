// The save record ("save.Ornath"), read as the game reads it at start: from the file in the data folder by a
// new SaveManager. Then the start's own questions, one round of the claims a player makes first, and a new
// start that must read exactly what the first one wrote.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/Save.h"
#include "data/SaveManager.h"
#include "engine/core/Engine.h"
#include "engine/storage/Application.h"
#include "engine/storage/FileIO.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"
#include "engine/util/Json.h"
#include "gameplay/PuzzleLibrary.h"
#include "support/FuzzSupport.h"

namespace fs = std::filesystem;
using ornath::fuzz::Fail;

namespace {

std::shared_ptr<engine::ManualWallClock> Clock() {
    static const auto clock =
        std::make_shared<engine::ManualWallClock>(*engine::ParseDateTime("2024-03-10 10:00:00"));
    return clock;
}

// A damaged save is kept beside the new one exactly as it was.
void CheckMovedAside(const fs::path& folder, std::string_view original) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind("save.Ornath.damaged-", 0) != 0) continue;
        const auto kept = engine::ReadTextFile(entry.path());
        FUZZ_CHECK(kept.ok() && kept.value() == original, "the damaged save was not kept byte for byte");
        return;
    }
    Fail("a damaged save was neither read nor moved aside");
}

// What the board and the tray rely on in a record the manager has read.
void CheckRecord(SaveManager& manager) {
    const Save& save = manager.Save();
    FUZZ_CHECK(static_cast<int>(save.DailyLoginGifts.size()) == Save::DailyGiftDays, "not seven gift days");
    std::vector<bool> taken(Save::SudokuBoardWidth * Save::SudokuBoardWidth, false);
    for (const auto& b : save.RemainingBlocksInSudokuMode) {
        FUZZ_CHECK(b.X >= 0 && b.Y >= 0 && b.X < Save::SudokuBoardWidth && b.Y < Save::SudokuBoardWidth,
                   "an endless block off the board");
        FUZZ_CHECK(!taken[b.X + Save::SudokuBoardWidth * b.Y], "two endless blocks on one cell");
        taken[b.X + Save::SudokuBoardWidth * b.Y] = true;
    }
    if (save.LevelData) {
        const int w = save.LevelData->Width;
        std::vector<bool> cells(static_cast<size_t>(w) * static_cast<size_t>(w), false);
        for (const auto& b : save.LevelData->AllBlock) {
            FUZZ_CHECK(b.X >= 0 && b.Y >= 0 && b.X < w && b.Y < w, "a level block off the board");
            FUZZ_CHECK(!cells[static_cast<size_t>(b.X + w * b.Y)], "two level blocks on one cell");
            cells[static_cast<size_t>(b.X + w * b.Y)] = true;
        }
    }
    static const engine::Result<PuzzleLibrary> libraries[2] = {PuzzleLibrary::Load(GameMode::Sudoku),
                                                               PuzzleLibrary::Load(GameMode::Level)};
    for (const GameMode mode : {GameMode::Sudoku, GameMode::Level}) {
        const auto& library = libraries[mode == GameMode::Sudoku ? 0 : 1];
        const auto* tray = manager.LoadRemainingPuzzleOnTable(mode);
        if (!tray || !library) continue;
        for (const auto& slot : *tray) {
            if (!slot) continue;
            const PuzzleShape* shape = library.value().Find(slot->Id);
            FUZZ_CHECK(shape != nullptr, "a tray piece that is not in the library");
            const int forms = static_cast<int>(shape->Forms.size());
            FUZZ_CHECK(slot->OriginFormIndex >= 0 && slot->OriginFormIndex < forms, "a form the piece lacks");
            FUZZ_CHECK(slot->CurrentFormIndex >= 0 && slot->CurrentFormIndex < forms, "a form the piece lacks");
        }
    }
}

// The questions the menus and the game ask of a loaded save.
void AskAsAStartDoes(SaveManager& manager) {
    (void)manager.IsDailyGiftValid();
    (void)manager.IsGotDailyGiftToday();
    (void)manager.GetDailyLoginSituation();
    (void)manager.IsGotDailyFreeDrawToday();
    (void)manager.IsLevelNewGame(manager.Save().LastPlayLevelId);
    for (const GameMode mode : {GameMode::Sudoku, GameMode::Level}) {
        int width = 0;
        (void)manager.LoadChessBoard(width, mode);
        (void)manager.IsTutorialFinished(mode);
    }
}

// The first claims of a session: a daily gift, the free spin, a placement that scores, a few coins.
void PlayARound(SaveManager& manager) {
    int day = -1;
    if (manager.IsDailyGiftValid()) (void)manager.TryGetDailyGift(day);
    if (!manager.IsGotDailyFreeDrawToday()) (void)manager.GetDailyFreeDraw();
    manager.GetScore(9);
    manager.GetCoin(10);
}

// The record must survive its own file: what it writes reads back as the same record.
void CheckRoundTrip(const Save& save) {
    const std::string written = save.ToJson();
    Save again;
    FUZZ_CHECK(again.PopulateFromJson(written), written.substr(0, 300));
    FUZZ_CHECK(again.ToJson() == written, written.substr(0, 300));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ornath::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = ornath::fuzz::AsText(data, size);
    const fs::path folder = ornath::fuzz::FreshDataFolder();
    ornath::fuzz::WriteFile(folder / SaveManager::SaveFileName, text);
    // The free spin's date is kept twice, in the record and in the settings, and the settings' copy is the
    // one the wheel asks: the record's text goes there too, as the game would have written it.
    if (const auto document = engine::json::Parse(text)) {
        if (const auto* date = engine::json::Member(*document, "LastFreeDrawTime"); date && date->is_string())
            engine::Application::Prefs().SetString(SaveManager::LastFreeDrawTimeKey, date->get<std::string>());
    }

    std::string afterPlay;
    {
        engine::Engine engine;
        SaveManager& manager = SaveManager::Instance();
        manager.SetWallClock(Clock());
        if (!engine::FileExists(folder / SaveManager::SaveFileName)) CheckMovedAside(folder, text);
        FUZZ_CHECK(!manager.AreWritesBlocked(), "writes blocked on a folder that can be written");
        AskAsAStartDoes(manager);
        CheckRecord(manager);
        CheckRoundTrip(manager.Save());
        PlayARound(manager);
        CheckRoundTrip(manager.Save());
        afterPlay = manager.Save().ToJson();
    }
    {
        engine::Engine engine;
        SaveManager& manager = SaveManager::Instance();
        manager.SetWallClock(Clock());
        FUZZ_CHECK(engine::FileExists(folder / SaveManager::SaveFileName), "the save written was moved aside");
        FUZZ_CHECK(manager.Save().ToJson() == afterPlay, "the next start read another record");
    }
    return 0;
}
