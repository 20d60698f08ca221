#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "MenusTestFixture.h"
#include "engine/storage/FileIO.h"

using namespace menus_test;

namespace {

class UILoadingTest : public MenusTestFixture {
protected:
    engine::CanvasGroup* Group() { return menus.loading->GetComponent<engine::CanvasGroup>(); }
    float Bar() { return menus.loading->_progressBar->value(); }

    // Loads level files written for the test: id -> file text.
    void LoadFiles(const std::map<int, std::string>& files) {
        engine::TempDir root;
        const std::filesystem::path folder = root.path() / "Data" / "FilterLevels";
        std::filesystem::create_directories(folder);
        for (const auto& [id, text] : files)
            ASSERT_TRUE(
                engine::WriteFileAtomic(folder / ("Level_" + std::to_string(id) + ".json"), text).ok());
        engine::Resources::SetRoot(root.path());
        DataManager::Instance().LoadAllLevels();
        engine::Resources::SetRoot({});
    }
};

}  // namespace

TEST_F(UILoadingTest, TheBarFollowsTheLoadingAndTheScreenFadesOutWhenTheLastLevelIsIn) {
    EXPECT_TRUE(Shown(Group()));
    std::vector<float> seen;
    DataManager::Instance().OnLevelDataLoading.Add([&](float, bool) { seen.push_back(Bar()); });
    UseLevels(4);
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.f}));
    EXPECT_EQ(Alpha(Group()), 1.f);
    EXPECT_FALSE(Group()->interactable);
    Run(0.25);
    EXPECT_TRUE(Hidden(Group()));
}

// The loader always ends with its loaded event, also when it never reports a last level: the screen must
// not stay over the game then.
TEST_F(UILoadingTest, ALoadingThatNeverReachesItsLastLevelStillUncoversTheGame) {
    const std::string level =
        engine::ReadTextFile(engine::Resources::Resolve("Data/FilterLevels/Level_1")).value();
    const std::vector<std::map<int, std::string>> cases{
        {},                                              // no level files at all
        {{1, level}, {2, "{ not a level"}, {3, level}},  // a damaged file ends the list early
    };
    for (const auto& files : cases) {
        SCOPED_TRACE(files.size());
        menus.loading->gameObject().SetActive(false);
        menus.loading->gameObject().SetActive(true);
        ASSERT_TRUE(Shown(Group()));
        LoadFiles(files);
        Run(0.25);
        EXPECT_TRUE(Hidden(Group()));
    }
}
