/*
 * Checks how Resources turns a name into a file under its root folder, and which names it refuses.
 * The root is shared by the whole process, so the fixture points it at a temporary folder for each
 * test and puts the earlier one back. Tests fill that folder through Put and then ask by name. The
 * last test covers where the root comes from when none is set.
 */
#include "engine/resources/Resources.h"
#include "support/TestPaths.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override { Resources::SetRoot(_root.path()); }
    void TearDown() override { Resources::SetRoot(_previous); }

    void Put(const fs::path& relative, const std::string& content) {
        const fs::path file = _root.path() / relative;
        fs::create_directories(file.parent_path());
        // Binary mode keeps marks and line ends byte for byte. The stream is a temporary, so the
        // file is closed and complete when Put returns.
        std::ofstream(file, std::ios::binary) << content;
    }

    // Initialised when the fixture is constructed, before SetUp changes the root, so it holds the
    // value to restore.
    fs::path _previous = Resources::Root();
    TempDir _root;
};

TEST_F(ResourcesTest, LoadsTextByPathWithoutExtensionAndDropsTheByteOrderMark) {
    Put("Data/FilterLevels/Level_3.json", "\xEF\xBB\xBF{\"Id\": 3}\n");
    // The byte order mark here is in the middle of the text, where it is content and must survive.
    // The hex escape ends at the "i"; a following letter from a to f or a digit would be read as
    // part of it.
    Put("DataAssets/LanguageConfig.csv", "key,en\n\xEF\xBB\xBFinside stays\n");

    EXPECT_EQ(Resources::LoadText("Data/FilterLevels/Level_3"), "{\"Id\": 3}\n");
    EXPECT_EQ(Resources::LoadText("DataAssets/LanguageConfig"), "key,en\n\xEF\xBB\xBFinside stays\n");
    // Backslashes work as separators whatever the platform.
    EXPECT_EQ(Resources::LoadText("Data\\FilterLevels\\Level_3"), "{\"Id\": 3}\n");
    EXPECT_EQ(Resources::LoadText("Data/FilterLevels/Level_4"), std::nullopt);
    LogCapture log;
    EXPECT_EQ(Resources::LoadText(""), std::nullopt);
}

TEST_F(ResourcesTest, TriesTheExtensionsInOrderThenTheBareName) {
    Put("a.json", "json");
    Put("a.txt", "txt");
    Put("b.txt", "txt");
    Put("b.csv", "csv");
    Put("c.tsv", "tsv");
    Put("c", "bare");
    Put("d", "bare");
    Put("e.png", "image");
    fs::create_directories(_root.path() / "f.json");  // a folder is not a resource
    Put("f.txt", "txt");

    // The first names each have two candidates that show which is tried first: json before txt,
    // txt before csv, and tsv before the bare name.
    EXPECT_EQ(Resources::LoadText("a"), "json");
    EXPECT_EQ(Resources::LoadText("b"), "txt");
    EXPECT_EQ(Resources::LoadText("c"), "tsv");
    EXPECT_EQ(Resources::LoadText("d"), "bare");
    // The png file exists, but its extension is not among those tried, so the name finds nothing.
    EXPECT_EQ(Resources::LoadText("e"), std::nullopt);
    // The folder f.json is passed over and the search goes on to f.txt instead of stopping.
    EXPECT_EQ(Resources::LoadText("f"), "txt");
    EXPECT_EQ(Resources::LoadText("a.txt"), "txt");  // a name with its extension is found as a bare name

    EXPECT_EQ(Resources::Resolve("b"), _root.path() / "b.txt");
    EXPECT_TRUE(Resources::Exists("c"));
    EXPECT_FALSE(Resources::Exists("e"));
    EXPECT_TRUE(Resources::Resolve("e").empty());
}

TEST_F(ResourcesTest, RefusesPathsOutsideTheRootAndLogsEachOnce) {
    TempDir outside;
    std::ofstream(outside.path() / "secret.json") << "{}";
    const fs::path nested = _root.path() / "Data";
    fs::create_directories(nested);
    // With the root one level down, a path has to climb twice, out of Data and out of the
    // temporary folder, to reach the sibling folder. TearDown restores the root in any case.
    Resources::SetRoot(nested);
    // Every one of these names an existing file when taken literally.
    const std::string escapes[] = {
        "../../" + outside.path().filename().string() + "/secret",
        "x/../../../" + outside.path().filename().string() + "/secret",
        "..\\..\\" + outside.path().filename().string() + "\\secret",
        (outside.path() / "secret").string(),
    };

    LogCapture log;
    // The paths cover a plain climb, a climb hidden behind a folder name, backslashes and an
    // absolute path.
    for (const std::string& path : escapes) {
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        EXPECT_FALSE(Resources::Exists(path)) << path;
        EXPECT_TRUE(Resources::Resolve(path).empty()) << path;
    }
    // Twelve calls were made, three for each of four paths, yet each path is logged once.
    EXPECT_EQ(log.Count(LogLevel::Warning), std::size(escapes));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, escapes[0]));
}

TEST_F(ResourcesTest, DotsInsideANameAreNotAnEscape) {
    // Only a whole path segment of two dots means the parent folder; a name that merely begins
    // with dots is ordinary.
    Put("Data/..hidden..txt", "dots");
    Put("Data/v1.2.json", "version");
    EXPECT_EQ(Resources::LoadText("Data/..hidden."), "dots");
    // The ".2" is not taken for an extension, so json is still tried after it.
    EXPECT_EQ(Resources::LoadText("Data/v1.2"), "version");
}

TEST(ResourcesRootTest, DefaultRootComesFromTheEnvironmentOrTheBuild) {
    const char* saved = std::getenv("ORNATH_ASSETS");
    // Copied into a string because the pointer from getenv may not survive the setenv calls below.
    const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;

    ::setenv("ORNATH_ASSETS", "/opt/ornath/assets", 1);
    EXPECT_EQ(Resources::DefaultRoot(), "/opt/ornath/assets");
    ::setenv("ORNATH_ASSETS", "", 1);
    // A variable that is set but empty counts as not set.
    EXPECT_EQ(Resources::DefaultRoot(), engine::TestAssetsDir());
    ::unsetenv("ORNATH_ASSETS");
    EXPECT_EQ(Resources::DefaultRoot(), engine::TestAssetsDir());

    const fs::path before = Resources::Root();
    Resources::SetRoot("/somewhere");
    EXPECT_EQ(Resources::Root(), "/somewhere");
    Resources::SetRoot({});  // back to the default
    EXPECT_EQ(Resources::Root(), engine::TestAssetsDir());
    Resources::SetRoot(before);

    // If the variable was not set before, the unsetenv above has already restored that state.
    if (previous) ::setenv("ORNATH_ASSETS", previous->c_str(), 1);
}

}  // namespace
}  // namespace engine
