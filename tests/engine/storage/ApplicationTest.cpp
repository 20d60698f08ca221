/*
 * Checks the data folder kept by Application and the settings store that belongs to it. Both are
 * shared by the whole process: SetDataPath switches the folder, and Prefs then returns the store
 * for it. The fixture works in a temporary folder and goes back to the earlier path after each
 * test.
 */
#include "engine/storage/Application.h"

#include <gtest/gtest.h>

#include "engine/storage/FileIO.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ApplicationTest : public ::testing::Test {
  protected:
    // Runs before _dir is destroyed, so Application has left the temporary folder by the time it
    // is deleted.
    void TearDown() override { Application::SetDataPath(_previous); }

    fs::path _previous = Application::DataPath();
    TempDir _dir;
};

TEST_F(ApplicationTest, SetDataPathCreatesTheFolderAndPrefsLiveInIt) {
    // Neither level exists yet, so SetDataPath has to create both.
    const fs::path data = _dir.path() / "user" / "ornath";
    Application::SetDataPath(data);
    EXPECT_EQ(Application::DataPath(), data);
    EXPECT_TRUE(fs::is_directory(data));

    SettingsStore& prefs = Application::Prefs();
    EXPECT_EQ(prefs.File(), data / "settings.json");
    EXPECT_EQ(&Application::Prefs(), &prefs);  // one store per folder
}

TEST_F(ApplicationTest, SwitchingFoldersSavesPendingSettingsAndLoadsTheNewFolder) {
    const fs::path first = _dir.path() / "first";
    const fs::path second = _dir.path() / "second";
    // The second folder is filled first, so that coming back to it later shows whether its own
    // settings are loaded.
    Application::SetDataPath(second);
    Application::Prefs().SetString("who", "second");
    ASSERT_TRUE(Application::Prefs().Save());

    Application::SetDataPath(first);
    Application::Prefs().SetString("who", "first");  // not saved explicitly

    Application::SetDataPath(second);
    EXPECT_EQ(Application::Prefs().GetString("who"), "second");
    // A separate store reads the file itself, which proves that leaving the folder wrote the
    // pending value to disk.
    EXPECT_EQ(SettingsStore(first / "settings.json").GetString("who"), "first");

    Application::SetDataPath(second);  // the same folder again keeps the store and its pending changes
    Application::Prefs().SetInt("pending", 1);
    Application::SetDataPath(second);
    // Had the same path reopened or saved the store, the unsaved change would be gone or no longer
    // pending.
    EXPECT_TRUE(Application::Prefs().IsDirty());
}

TEST(ApplicationDefaultsTest, DefaultFolderIsNamedForTheGameUnderTheTemporaryFolder) {
    const fs::path folder = Application::DefaultDataPath();
    EXPECT_EQ(folder.filename(), "ornath-blocks-data");
    EXPECT_EQ(folder.parent_path(), fs::temp_directory_path());
}

}  // namespace
}  // namespace engine
