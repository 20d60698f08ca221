#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../GameTestFixture.h"
#include "gameplay/DataManager.h"
#include "gameplay/LevelPreloader.h"

using namespace Ornath::Data;

namespace {

class LevelPreloaderTest : public GameTestFixture {
protected:
    struct StartUp {
        std::vector<Level> levels;
        std::vector<std::pair<float, bool>> progress;
        int loadedEvents = 0;
    };

    // The start-up load of `folder`, with the preloader given (or none) and the data manager's root at the
    // fixtures.
    StartUp Load(const std::string& folder, std::shared_ptr<LevelPreloader> preloader) {
        engine::Resources::SetRoot(Fixtures());
        DataManager& data = DataManager::Instance();
        data.levelPath = folder;
        data.SetPreloader(std::move(preloader));
        StartUp out;
        data.OnLevelDataLoading.Add([&](float p, bool done) { out.progress.emplace_back(p, done); });
        data.OnLevelDataLoaded.Add([&] { ++out.loadedEvents; });
        data.LoadAllLevels();
        data.OnLevelDataLoading.Clear();
        data.OnLevelDataLoaded.Clear();
        out.levels = data.Levels();
        return out;
    }
};

TEST_F(LevelPreloaderTest, StartUpFromThePreloadedFilesIsTheSameAsReadingThem) {
    for (const char* folder : {"Data/FilterLevels", "BadLevels", "NoSuchFolder"}) {
        SCOPED_TRACE(folder);
        const StartUp own = Load(folder, nullptr);
        logLines.clear();
        const StartUp preloaded = Load(folder, std::make_shared<LevelPreloader>(Fixtures(), folder));
        EXPECT_EQ(preloaded.levels, own.levels);
        EXPECT_EQ(preloaded.progress, own.progress);
        EXPECT_EQ(preloaded.loadedEvents, 1);
        if (std::string(folder) == "BadLevels") {
            EXPECT_TRUE(Logged("Level 1 did not load"));
        }
    }
    EXPECT_EQ(Load("Data/FilterLevels", nullptr).levels.size(), 3u);
}

TEST_F(LevelPreloaderTest, WhatWasReadElsewhereIsNotUsedAndIsHandedOverOnce) {
    LevelPreloader preloader(Fixtures(), "Data/FilterLevels");
    EXPECT_FALSE(preloader.Take(Fixtures(), "BadLevels"));  // another folder: the caller reads its own
    LevelPreloader again(Fixtures(), "Data/FilterLevels");
    EXPECT_FALSE(again.Take(Fixtures() / "Data", "Data/FilterLevels"));

    LevelPreloader once(Fixtures(), "Data/FilterLevels");
    const auto taken = once.Take(Fixtures(), "Data/FilterLevels");
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->fileCount, 3);
    ASSERT_EQ(taken->loaded.size(), 3u);
    EXPECT_EQ(taken->loaded[0].AllBlock[0].Y, 8);  // board orientation, as the start-up load keeps them
    EXPECT_FALSE(once.Take(Fixtures(), "Data/FilterLevels"));

    // A preloader for another folder leaves the data manager reading the one it is set to.
    const StartUp start = Load("Data/FilterLevels", std::make_shared<LevelPreloader>(Fixtures(), "BadLevels"));
    EXPECT_EQ(start.levels.size(), 3u);
    // Dropped before anything took it, it still ends its worker.
    { LevelPreloader unused(Fixtures(), "Data/FilterLevels"); }
}

}  // namespace
