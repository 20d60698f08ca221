/*
 * Checks that DataFolderLock gives a folder to one holder at a time, and that the hold ends with
 * the object or with the process. The cases are a rival in the same process, a holder in another
 * process that is killed, and a folder that cannot be locked.
 */
#include "engine/storage/DataFolderLock.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "support/TempDir.h"

namespace engine {
namespace {

TEST(DataFolderLockTest, ASecondLockOnTheSameFolderIsRefusedUntilTheFirstGoes) {
    TempDir dir;
    {
        DataFolderLock first(dir.path());
        ASSERT_TRUE(first.IsHeld()) << first.Reason();
        // Both locks are in one process, so a kind of lock owned by the process as a whole, such
        // as a classic fcntl record lock, would not be refused here.
        DataFolderLock second(dir.path());
        EXPECT_EQ(second.GetState(), DataFolderLock::State::InUse);
        EXPECT_NE(second.Reason().find("is in use by another game"), std::string::npos) << second.Reason();

        TempDir other;
        EXPECT_TRUE(DataFolderLock(other.path()).IsHeld()) << "another folder is free";

        // The hold passes to moved, so it now lasts as long as that object.
        DataFolderLock moved = std::move(first);
        EXPECT_EQ(DataFolderLock(dir.path()).GetState(), DataFolderLock::State::InUse) << "moving keeps it";
    }
    EXPECT_TRUE(DataFolderLock(dir.path()).IsHeld());
    // The lock file stays behind after release; its presence alone does not mean that the folder
    // is taken.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / DataFolderLock::kFileName));
}

TEST(DataFolderLockTest, TheSystemReleasesTheLockWhenTheHolderDiesWithoutCleaningUp) {
    TempDir dir;
    // The child reports through this pipe once it has tried to take the lock; without it the
    // parent could look too early.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child stays inside this block and never returns into the test framework, so it cannot
    // run further tests.
    if (child == 0) {
        DataFolderLock held(dir.path());
        const char c = held.IsHeld() ? 'y' : 'n';
        (void)!::write(ready[1], &c, 1);
        ::pause();  // killed below, never returns
        ::_exit(0);
    }
    char c = 0;
    // Blocks until the child has written its answer.
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    EXPECT_EQ(c, 'y');
    EXPECT_EQ(DataFolderLock(dir.path()).GetState(), DataFolderLock::State::InUse);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // A killed process runs no destructors, so the system alone can have freed the lock. The
    // waitpid before this makes sure the child is gone.
    EXPECT_TRUE(DataFolderLock(dir.path()).IsHeld()) << "a killed game leaves the folder free";
}

TEST(DataFolderLockTest, AFolderThatCannotHoldALockFileIsReportedNotLockable) {
    TempDir dir;
    // The folder is not created for the lock, so opening the file fails; this is reported apart
    // from a folder in use.
    const DataFolderLock lock(dir.path() / "missing");
    EXPECT_EQ(lock.GetState(), DataFolderLock::State::NotLockable);
    EXPECT_NE(lock.Reason().find("cannot open"), std::string::npos) << lock.Reason();
}

}  // namespace
}  // namespace engine
