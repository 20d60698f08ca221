/*
 * Runs a settings store against a real file in a temporary folder and checks what reaches the disk
 * and what comes back. Most cases write through one store and read through another built on the
 * same path, so the value can only have come from the file. The damage cases plant the bytes
 * first, then look for the renamed copy in the same folder. Scopes matter here, because destroying
 * a store with pending changes also writes the file.
 */
#include "engine/storage/SettingsStore.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "engine/storage/FileIO.h"
#include "engine/util/Json.h"
#include "support/HostileJson.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line endings and odd bytes as they are on disk. A file that cannot be opened
// gives an empty string, so existence needs its own check.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Matches the name prefix only. The order is whatever the directory iteration gives, so callers
// check the count before they index.
std::vector<fs::path> DamagedCopies(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("settings.json.damaged-"))
            found.push_back(entry.path());
    }
    return found;
}

class SettingsStoreTest : public ::testing::Test {
  protected:
    // Has to stay declared before _file, which is built from it: members are initialised in
    // declaration order.
    TempDir _dir;
    fs::path _file = _dir.path() / "settings.json";
};

TEST_F(SettingsStoreTest, ValuesSurviveASaveAndReload) {
    {
        SettingsStore store(_file);
        store.SetInt("coins", -120);
        store.SetFloat("volume", 0.1f);
        store.SetString("Velkar-MusicInfo", "{\"bgOn\":true} \"quoted\" \xC3\xA9");
        store.SetString("empty", "");
        ASSERT_TRUE(store.Save());
    }
    SettingsStore reloaded(_file);
    EXPECT_EQ(reloaded.GetInt("coins"), -120);
    EXPECT_EQ(reloaded.GetFloat("volume"), 0.1f);  // exact: a float survives the round trip through double
    EXPECT_EQ(reloaded.GetString("Velkar-MusicInfo"), "{\"bgOn\":true} \"quoted\" \xC3\xA9");
    EXPECT_TRUE(reloaded.HasKey("empty"));
    EXPECT_EQ(reloaded.GetString("empty", "default"), "");
    // Loading is not a change. If it were, a store that was only read from would rewrite the file
    // when destroyed.
    EXPECT_FALSE(reloaded.IsDirty());
}

TEST_F(SettingsStoreTest, EachKeyKeepsItsTypeAndOtherTypesGiveTheDefault) {
    SettingsStore store(_file);
    store.SetInt("int", 7);
    store.SetFloat("float", 2.5f);
    store.SetString("string", "12");

    // No conversion takes place: "12" is not parsed, 2.5 is not cut to 2 and the int 7 is not
    // widened to 7.0. The default -1 differs from all of these, so a silent conversion would show.
    EXPECT_EQ(store.GetInt("string", -1), -1);
    EXPECT_EQ(store.GetInt("float", -1), -1);
    EXPECT_EQ(store.GetInt("missing", -1), -1);
    EXPECT_EQ(store.GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store.GetFloat("string", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("int", "d"), "d");
    EXPECT_EQ(store.GetString("float", "d"), "d");

    store.SetString("int", "now a string");  // a setter changes the key's type
    EXPECT_EQ(store.GetInt("int", -1), -1);
    EXPECT_EQ(store.GetString("int"), "now a string");
}

TEST_F(SettingsStoreTest, SettersWriteNothingUntilSaveAndTheDestructorSavesPendingChanges) {
    {
        SettingsStore store(_file);
        EXPECT_TRUE(store.Save());  // nothing changed: no file appears
        EXPECT_FALSE(FileExists(_file));

        store.SetInt("a", 1);
        EXPECT_TRUE(store.IsDirty());
        EXPECT_FALSE(FileExists(_file));
    }
    // Save was not called after SetInt, so only the destructor can have written this file.
    ASSERT_TRUE(FileExists(_file));
    EXPECT_EQ(SettingsStore(_file).GetInt("a"), 1);
}

TEST_F(SettingsStoreTest, DeletionsPersist) {
    {
        SettingsStore store(_file);
        store.SetInt("keep", 1);
        store.SetInt("drop", 2);
        ASSERT_TRUE(store.Save());
        store.DeleteKey("drop");
        store.DeleteKey("never-there");
        EXPECT_FALSE(store.HasKey("drop"));
        ASSERT_TRUE(store.Save());
    }
    {
        SettingsStore store(_file);
        EXPECT_TRUE(store.HasKey("keep"));
        EXPECT_FALSE(store.HasKey("drop"));
        // The save after this has to replace the old file even though no keys are left, or "keep"
        // would come back on the next load.
        store.DeleteAll();
        ASSERT_TRUE(store.Save());
    }
    EXPECT_FALSE(SettingsStore(_file).HasKey("keep"));
}

TEST_F(SettingsStoreTest, AFailedSaveKeepsTheOldFileAndTheChangesForARetry) {
    SettingsStore store(_file);
    store.SetInt("level", 3);
    ASSERT_TRUE(store.Save());
    // Taken after a good save, so these bytes hold level 3.
    const std::string before = Bytes(_file);

    store.SetInt("level", 4);
    {
        ScopedWriteFault fault(WriteFault::PartialWrite);
        EXPECT_FALSE(store.Save());
    }
    EXPECT_EQ(Bytes(_file), before);
    // Staying dirty is what makes the retry work: a Save with nothing changed succeeds without
    // writing, and the 4 would be lost.
    EXPECT_TRUE(store.IsDirty());

    ASSERT_TRUE(store.Save());
    // Read through a second store, because the first would answer 4 from memory whatever the file
    // holds.
    EXPECT_EQ(SettingsStore(_file).GetInt("level"), 4);
}

TEST_F(SettingsStoreTest, LoadsAFileWithAByteOrderMark) {
    // EF BB BF is the UTF-8 byte order mark. It stands before the JSON text and is not part of it.
    ASSERT_TRUE(WriteFileAtomic(_file, "\xEF\xBB\xBF{\"coins\": 5}"));
    EXPECT_EQ(SettingsStore(_file).GetInt("coins"), 5);
}

class DamagedSettingsTest : public SettingsStoreTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedSettingsTest, IsMovedAsideAndALaterSaveWritesAGoodFileBesideIt) {
    const std::string damaged = GetParam();
    ASSERT_TRUE(WriteFileAtomic(_file, damaged));

    LogCapture log;
    {
        SettingsStore store(_file);
        // One of the inputs does contain "volume": 1 before it breaks off. Nothing is salvaged
        // from it, so the default 9 comes back.
        EXPECT_FALSE(store.HasKey("volume"));
        EXPECT_EQ(store.GetInt("volume", 9), 9);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, _file.string()));

        const std::vector<fs::path> copies = DamagedCopies(_dir.path());
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(Bytes(copies[0]), damaged);
        EXPECT_FALSE(FileExists(_file));

        store.SetInt("volume", 1);
        ASSERT_TRUE(store.Save());
    }

    // Parsed directly and not through another store, which would move a bad file aside and answer
    // with defaults.
    const auto saved = json::Parse(Bytes(_file));
    ASSERT_TRUE(saved && saved->is_object());
    EXPECT_EQ((*saved)["volume"], 1);
    // Counted again after the save, which must neither overwrite the copy nor add a second one.
    const std::vector<fs::path> copies = DamagedCopies(_dir.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(Bytes(copies[0]), damaged);
}

// Valid JSON is not enough: an array, a number or a string at the top level counts as damage just
// like a truncated object.
INSTANTIATE_TEST_SUITE_P(Contents, DamagedSettingsTest,
                         ::testing::Values("{\"volume\": 1, \"music", "[1, 2, 3]", "42", "\"text\"", "",
                                           "\xFF\xFE{garbage"));

TEST_F(SettingsStoreTest, AFileNestedTooDeeplyIsMovedAsideByteForByte) {
    const std::string damaged =
        R"({"volume": 3, "deep": )" + hostile::NestedArrays(hostile::kDeepNesting) + "}";
    ASSERT_TRUE(WriteFileAtomic(_file, damaged));
    LogCapture log;
    {
        SettingsStore store(_file);
        EXPECT_FALSE(store.HasKey("volume"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "nested deeper than 64 levels"));
        store.SetInt("volume", 1);
        ASSERT_TRUE(store.Save());
    }
    const std::vector<fs::path> copies = DamagedCopies(_dir.path());
    ASSERT_EQ(copies.size(), 1u);
    // Compared inside EXPECT_TRUE, so a mismatch does not print two very long strings.
    EXPECT_TRUE(Bytes(copies[0]) == damaged);
    EXPECT_EQ(Bytes(_file), "{\"volume\":1}\n");
}

TEST_F(SettingsStoreTest, SavesAreCompactSoADeepValueDoesNotGrowTheFile) {
    // The enclosing object adds one level to the arrays, so the whole text reaches kMaxDepth and
    // still has to load.
    const std::string stored = R"({"deep":)" + hostile::NestedArrays(json::kMaxDepth - 1, "1") + R"(,"n":1})";
    ASSERT_TRUE(WriteFileAtomic(_file, stored));
    // Three rounds of load, change and save. The values 2, 3 and 4 have one digit each, so any
    // growth would come from formatting.
    for (int n = 2; n < 5; ++n) {
        SettingsStore store(_file);
        ASSERT_TRUE(store.HasKey("deep"));
        store.SetInt("n", n);
        ASSERT_TRUE(store.Save());
    }
    const std::string saved = Bytes(_file);
    EXPECT_EQ(saved.size(), stored.size() + 1);  // the same text and a closing newline
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 1);
}

TEST_F(SettingsStoreTest, ValuesThatJsonCannotHoldAreHandledWithoutLosingTheRest) {
    LogCapture log;
    {
        SettingsStore store(_file);
        store.SetInt("coins", 10);
        store.SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
        store.SetFloat("volume", std::numeric_limits<float>::infinity());
        // The byte FF never occurs in UTF-8, so this string cannot be written as it is. The save
        // still has to succeed and keep the key; the text that comes back is not checked.
        store.SetString("name", "bad \xFF byte");
        ASSERT_TRUE(store.Save());
        // JSON has no number for NaN or infinity, so the key is absent and the other values are
        // saved without it.
        EXPECT_FALSE(store.HasKey("volume"));
        EXPECT_GE(log.Count(LogLevel::Warning), 1u);
    }
    SettingsStore reloaded(_file);
    EXPECT_EQ(reloaded.GetInt("coins"), 10);
    EXPECT_TRUE(reloaded.HasKey("name"));
}

}  // namespace
}  // namespace engine
