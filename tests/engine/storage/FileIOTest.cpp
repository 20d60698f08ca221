/*
 * Checks the file helpers that protect saved data: replacing a file as a whole, clearing leftover
 * temporaries, reading text and moving a damaged file aside. A write goes to a temporary file that
 * is then renamed over the target, so tests compare both the target's bytes and the folder
 * listing. Failures are forced with ScopedWriteFault, which sets a fault for as long as the guard
 * lives.
 */
#include "engine/storage/FileIO.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/ScopedTimeZone.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace std::string_literals;

// Sorted because a directory iterator promises no order, and the tests compare the whole list.
std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Reads without the helper under test and in binary mode, so a comparison sees exactly what is on
// disk.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Content with a NUL, newlines of both kinds and non-ASCII bytes, so any text-mode translation shows.
const std::string kOld = "{\"CoinCount\":{\"value\":120}}\r\n\0tail\xC3\xA9"s;

class WriteFileAtomicTest : public ::testing::Test {
  protected:
    TempDir _dir;
    // Built from _dir, so it has to be declared after it.
    fs::path _file = _dir.path() / "save.Ornath";
};

TEST_F(WriteFileAtomicTest, ReplacesTheFileAndLeavesNothingElse) {
    ASSERT_TRUE(WriteFileAtomic(_file, kOld));
    EXPECT_EQ(Bytes(_file), kOld);

    const std::string replacement(100000, 'x');
    ASSERT_TRUE(WriteFileAtomic(_file, replacement));
    EXPECT_EQ(Bytes(_file), replacement);

    // An empty write after a long one shows that nothing of the old content is left behind.
    ASSERT_TRUE(WriteFileAtomic(_file, ""));
    EXPECT_EQ(Bytes(_file), "");
    EXPECT_EQ(Listing(_dir.path()), std::vector<std::string>{"save.Ornath"});
}

TEST_F(WriteFileAtomicTest, TemporaryFilesLeftByACrashAreClearedWhenTheFolderIsTaken) {
    // The names an older build and this one give their temporaries.
    std::ofstream(_dir.path() / "save.Ornath.tmp") << "half a save from a crashed run";
    std::ofstream(_dir.path() / "settings.json.a1B2c3.tmp") << "{\"half";
    ASSERT_TRUE(WriteFileAtomic(_file, kOld));
    EXPECT_EQ(Bytes(_file), kOld);
    // The write above left both leftovers alone; removing them is this call's job, and it returns
    // how many it deleted.
    EXPECT_EQ(RemoveStaleTemporaries(_dir.path()), 2);
    EXPECT_EQ(Listing(_dir.path()), std::vector<std::string>{"save.Ornath"});
    // A folder that does not exist counts as nothing to remove, not as an error.
    EXPECT_EQ(RemoveStaleTemporaries(_dir.path() / "missing"), 0);
}

// Two writers of one file (two games on one folder once did this): with one temporary name between them,
// a rename could publish one writer's record followed by the other's tail.
TEST_F(WriteFileAtomicTest, TwoWritersOfOneFileNeverPublishAMixedFile) {
    const std::string first(100000, 'a');
    // Differs from the first text in both letter and length, so any mixture of the two equals
    // neither.
    const std::string second = std::string(60000, 'b') + "}";
    ASSERT_TRUE(WriteFileAtomic(_file, first));
    // Both threads add to it. Failures are counted here and checked after the joins, on the main
    // thread.
    std::atomic<int> failedWrites{0};
    auto writer = [&](const std::string& content) {
        for (int i = 0; i < 40; ++i) {
            if (!WriteFileAtomic(_file, content)) ++failedWrites;
        }
    };
    std::thread a(writer, first), b(writer, second);
    int mixed = 0;
    for (int i = 0; i < 1000; ++i) {
        // Reads while the writers are busy. Each read opens the file by name and must get one
        // complete version, old or new.
        const std::string now = Bytes(_file);
        if (now != first && now != second) ++mixed;
    }
    a.join();
    b.join();
    EXPECT_EQ(mixed, 0);
    EXPECT_EQ(failedWrites.load(), 0);
    const std::string last = Bytes(_file);
    // Which writer finishes last depends on scheduling, so either content is right.
    EXPECT_TRUE(last == first || last == second);
    EXPECT_EQ(Listing(_dir.path()), std::vector<std::string>{"save.Ornath"}) << "no temporary is left";
}

// Runs the same checks once per fault, with the files and folder of the plain fixture.
class InterruptedWriteTest : public WriteFileAtomicTest, public ::testing::WithParamInterface<WriteFault> {};

TEST_P(InterruptedWriteTest, LeavesTheOldFileByteIdenticalAndNoTemporaryFile) {
    ASSERT_TRUE(WriteFileAtomic(_file, kOld));
    {
        // Set only after the first write has succeeded, and limited to this block so that the
        // write at the end is unaffected.
        ScopedWriteFault fault(GetParam());
        const Result<void> written = WriteFileAtomic(_file, std::string(50000, 'n'));
        EXPECT_FALSE(written.ok());
        // The message has to name the folder, so that a user can tell which file failed.
        EXPECT_NE(written.error().find(_dir.path().string()), std::string::npos) << written.error();
    }
    EXPECT_EQ(Bytes(_file), kOld);
    // The failed write must also clean up its own temporary.
    EXPECT_EQ(Listing(_dir.path()), std::vector<std::string>{"save.Ornath"});

    // The fault was only for the guard's lifetime.
    ASSERT_TRUE(WriteFileAtomic(_file, "after"));
    EXPECT_EQ(Bytes(_file), "after");
}

TEST_P(InterruptedWriteTest, CreatesNothingWhenThereWasNoFile) {
    ScopedWriteFault fault(GetParam());
    // With no earlier file, a failed write must leave the folder as empty as it was.
    EXPECT_FALSE(WriteFileAtomic(_file, "new"));
    EXPECT_TRUE(Listing(_dir.path()).empty());
}

// These are the faults up to and including the rename, where the old file must survive. A failed
// folder sync comes later and has a test of its own. The function below turns each fault into a
// readable test name.
INSTANTIATE_TEST_SUITE_P(Faults, InterruptedWriteTest,
                         ::testing::Values(WriteFault::PartialWrite, WriteFault::FileSync,
                                           WriteFault::Rename),
                         [](const ::testing::TestParamInfo<WriteFault>& info) -> std::string {
                             switch (info.param) {
                                 case WriteFault::PartialWrite:
                                     return "PartialWrite";
                                 case WriteFault::FileSync:
                                     return "FileSync";
                                 case WriteFault::Rename:
                                     return "Rename";
                                 default:
                                     return "Other";
                             }
                         });

TEST_F(WriteFileAtomicTest, AFailedFolderSyncAfterTheRenameStillReportsTheNewContent) {
    ASSERT_TRUE(WriteFileAtomic(_file, kOld));
    LogCapture log;
    ScopedWriteFault fault(WriteFault::DirectorySync);
    // After the rename readers already see the new content, so reporting failure would be
    // misleading; the problem goes to the log as a warning instead.
    EXPECT_TRUE(WriteFileAtomic(_file, "new"));
    EXPECT_EQ(Bytes(_file), "new");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "save.Ornath"));
}

TEST_F(WriteFileAtomicTest, FailsCleanlyWhenTheTargetCannotBeWritten) {
    // A parent folder that does not exist is not created, and an empty path is refused as well.
    EXPECT_FALSE(WriteFileAtomic(_dir.path() / "missing-folder" / "save.Ornath", "x"));
    EXPECT_FALSE(WriteFileAtomic(fs::path(), "x"));

    // A folder with something in it takes the target's name, and a file cannot be renamed over it.
    // The folder must keep its content, and no temporary may stay beside it.
    fs::create_directory(_dir.path() / "occupied");
    std::ofstream(_dir.path() / "occupied" / "keep") << "k";
    const Result<void> written = WriteFileAtomic(_dir.path() / "occupied", "x");
    EXPECT_FALSE(written);
    EXPECT_EQ(Bytes(_dir.path() / "occupied" / "keep"), "k");
    EXPECT_EQ(Listing(_dir.path()), std::vector<std::string>{"occupied"});
}

TEST(ScopedWriteFaultTest, NestedGuardsRestoreTheOuterFault) {
    EXPECT_EQ(WriteFaultInjector::Current(), WriteFault::None);
    {
        ScopedWriteFault outer(WriteFault::Rename);
        {
            ScopedWriteFault inner(WriteFault::FileSync);
            EXPECT_EQ(WriteFaultInjector::Current(), WriteFault::FileSync);
        }
        // The inner guard puts back the fault it found, not None, so guards have to end in reverse
        // order, as block scope makes them do.
        EXPECT_EQ(WriteFaultInjector::Current(), WriteFault::Rename);
    }
    EXPECT_EQ(WriteFaultInjector::Current(), WriteFault::None);
}

TEST(ReadTextFileTest, ReadsBytesAndReportsWhatIsMissing) {
    TempDir dir;
    ASSERT_TRUE(WriteFileAtomic(dir.path() / "a", kOld));
    const Result<std::string> read = ReadTextFile(dir.path() / "a");
    ASSERT_TRUE(read);
    EXPECT_EQ(read.value(), kOld);

    const Result<std::string> missing = ReadTextFile(dir.path() / "b");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error().find("b"), std::string::npos);
    // Trying to read a folder gives an error, not an empty text.
    EXPECT_FALSE(ReadTextFile(dir.path()));  // a folder is not a text file

    EXPECT_TRUE(FileExists(dir.path() / "a"));
    EXPECT_FALSE(FileExists(dir.path() / "b"));
    EXPECT_FALSE(FileExists(dir.path()));
}

class MoveAsideTest : public ::testing::Test {
  protected:
    // With local time fixed to UTC, the stamp in the file name does not depend on the machine's
    // time zone.
    ScopedTimeZone _zone{"UTC0"};
    TempDir _dir;
    fs::path _file = _dir.path() / "settings.json";
    // A clock that stands still makes the names predictable. The extra half second shows that
    // fractions are dropped: 14:07:09.5 becomes 140709.
    ManualWallClock _clock{std::chrono::sys_days{std::chrono::year{2024} / 3 / 5} + 14h + 7min + 9s + 500ms};
};

TEST_F(MoveAsideTest, RenamesBesideTheFileWithALocalTimeStamp) {
    ASSERT_TRUE(WriteFileAtomic(_file, kOld));
    const Result<fs::path> moved = MoveAside(_file, _clock);
    ASSERT_TRUE(moved) << moved.error();
    EXPECT_EQ(moved.value(), _dir.path() / "settings.json.damaged-20240305-140709");
    EXPECT_EQ(Bytes(moved.value()), kOld);
    EXPECT_FALSE(FileExists(_file));
}

TEST_F(MoveAsideTest, NeverOverwritesAnEarlierDamagedCopy) {
    std::vector<fs::path> copies;
    // The clock does not move between rounds, so all three moves want the same name; the later
    // ones get -1 and -2 appended.
    for (const char* content : {"first", "second", "third"}) {
        ASSERT_TRUE(WriteFileAtomic(_file, content));
        const Result<fs::path> moved = MoveAside(_file, _clock);
        ASSERT_TRUE(moved) << moved.error();
        copies.push_back(moved.value());
    }
    EXPECT_EQ(copies[1].filename(), "settings.json.damaged-20240305-140709-1");
    EXPECT_EQ(copies[2].filename(), "settings.json.damaged-20240305-140709-2");
    // Each copy keeps the content of its own round, so no move replaced an earlier copy.
    EXPECT_EQ(Bytes(copies[0]), "first");
    EXPECT_EQ(Bytes(copies[1]), "second");
    EXPECT_EQ(Bytes(copies[2]), "third");
}

TEST_F(MoveAsideTest, AMissingFileIsAnError) {
    EXPECT_FALSE(MoveAside(_file, _clock));
    // The failed move leaves no empty file behind.
    EXPECT_TRUE(Listing(_dir.path()).empty());
}

}  // namespace
}  // namespace engine
