/*
 * Checks how the player record is created, rolled over to a new day, saved and repaired, using a
 * hand-set clock and numbered ids. Each constructed store acts as one start of the game: it reads
 * the record left in the settings by the store before it, so a second start shows what was really
 * saved. Tests that run several cases clear or overwrite the stored record between them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <memory>
#include <regex>
#include <string>

#include "../GameTestFixture.h"
#include "engine/storage/Application.h"
#include "engine/storage/FileIO.h"
#include "services/PlayManStore.h"
#include "support/ScopedTimeZone.h"

namespace {

using namespace std::chrono_literals;

class PlayManStoreTest : public GameTestFixture {
protected:
    // One start of the game on the fixture's clock.
    std::unique_ptr<PlayManStore> Start() {
        // The ids count up, so "id1" in a check means that only the first record asked for one.
        // The lambda holds the fixture, so a store must not outlive its test.
        return std::make_unique<PlayManStore>(clock, [this] { return "id" + std::to_string(++ids); });
    }
    engine::SettingsStore& Prefs() { return engine::Application::Prefs(); }
    std::string Stored() { return Prefs().GetString(PlayManStore::SaveKey); }
    int ids = 0;
};

TEST_F(PlayManStoreTest, TheFirstStartMakesAndWritesANewRecord) {
    auto store = std::make_unique<PlayManStore>(clock, nullptr);  // the real id source
    EXPECT_TRUE(std::regex_match(store->GetUuid(), std::regex("[0-9a-f]{32}"))) << store->GetUuid();
    EXPECT_EQ(store->GetLoginDay(), 1);
    EXPECT_EQ(store->GetAdNumDay(), 0);
    EXPECT_FALSE(store->IsAdRemoved());
    EXPECT_FALSE(store->IsNewPlayer());
    EXPECT_EQ(store->Bean()->newTimeStr, "2024-03-10 10:00:00");
    EXPECT_EQ(store->Bean()->lastTimeStr, store->Bean()->newTimeStr);
    // Compares the exact text, so renaming, adding or reordering a member of the saved record
    // fails here.
    EXPECT_EQ(Stored(), R"({"uuid":")" + store->GetUuid() +
                            R"(","newTimeStr":"2024-03-10 10:00:00","lastTimeStr":"2024-03-10 10:00:00",)"
                            R"("isNew":false,"loginDay":1,"isRemoveAd":false,"vipLevel":0,"adNumDay":0})");
    // Written through to the settings file, not only held in memory.
    EXPECT_NE(ReadData(engine::Application::kSettingsFileName).find(PlayManStore::SaveKey),
              std::string::npos);
}

TEST_F(PlayManStoreTest, OnlyADifferentCalendarDateRollsTheRecordOver) {
    struct Case {
        const char* name;
        const char* first;
        const char* next;
        int loginDay;
        int adNumDay;
    };
    // Login days count days with a start, not days elapsed: a week away adds one, and so does a
    // clock set back. The three ads counted before survive only a start on the same date.
    const Case cases[] = {
        {"same day, later", "2024-03-10 08:00:00", "2024-03-10 23:59:59", 1, 3},
        {"just past midnight", "2024-03-10 23:59:00", "2024-03-11 00:01:00", 2, 0},
        {"a week later", "2024-03-10 10:00:00", "2024-03-17 09:00:00", 2, 0},
        {"clock set back a day", "2024-03-10 10:00:00", "2024-03-09 10:00:00", 2, 0},
    };
    for (const Case& c : cases) {
        Prefs().DeleteAll();
        clock->Set(At(c.first));
        {
            auto store = Start();
            for (int i = 0; i < 3; ++i) store->AddAdNumDay();
        }
        clock->Set(At(c.next));
        auto store = Start();
        EXPECT_EQ(store->GetLoginDay(), c.loginDay) << c.name;
        EXPECT_EQ(store->GetAdNumDay(), c.adNumDay) << c.name;
        // The id source would have answered "id2" by now, so this shows that the record was read
        // and not made anew.
        EXPECT_EQ(store->GetUuid(), "id1") << c.name;
        EXPECT_EQ(store->Bean()->lastTimeStr, engine::FormatDateTime(At(c.next))) << c.name;
        EXPECT_EQ(store->Bean()->newTimeStr, engine::FormatDateTime(At(c.first))) << c.name;
        // Starts the numbering again, so that the next case also expects "id1".
        ids = 0;
    }
}

// Login days are local calendar days, also on the days the clocks change for summer time: 23 real hours
// that reach the next local date count a day, 24.5 that stay on one local date do not.
TEST_F(PlayManStoreTest, LoginDaysFollowTheLocalDateAcrossAClockChange) {
    // A POSIX rule: one hour ahead of UTC, with summer time from the last Sunday in March to the
    // last Sunday in October, the dates used below.
    const engine::ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    struct Case {
        const char* first;
        const char* next;
        int loginDay;
    };
    for (const Case& c : {Case{"2024-03-30 23:30:00", "2024-03-31 23:30:00", 2},
                          Case{"2024-10-27 00:30:00", "2024-10-27 23:59:00", 1}}) {
        Prefs().DeleteAll();
        clock->Set(At(c.first));
        // The temporary store is gone at the end of this line; only the record it wrote carries
        // over.
        Start();
        clock->Set(At(c.next));
        EXPECT_EQ(Start()->GetLoginDay(), c.loginDay) << c.first << " to " << c.next;
    }
}

TEST_F(PlayManStoreTest, TheAdRemovalSurvivesANewStart) {
    Start()->SetRemoveAd(true);
    EXPECT_TRUE(Start()->IsAdRemoved());
}

TEST_F(PlayManStoreTest, SaveReplacesTheRecordWithTheOneReadBack) {
    auto store = Start();
    const std::shared_ptr<Orvo::PlayManBean> before = store->Bean();
    // Changed directly on the record, without a setter, so only the save that follows can make it
    // last.
    before->isRemoveAd = true;  // as the service facade does before saving
    store->Save();
    // Saving swaps in a new object. Code that keeps the old pointer still holds a valid record but
    // no longer sees changes, so it should ask for the record again after a save.
    EXPECT_NE(store->Bean(), before);
    EXPECT_TRUE(store->IsAdRemoved());
    store->AddAdNumDay();
    EXPECT_EQ(before->adNumDay, 0) << "an earlier record is a stale copy, still safe to read";
    EXPECT_EQ(store->GetAdNumDay(), 1);
}

TEST_F(PlayManStoreTest, AnUnreadableRecordIsKeptAsideAndANewOneStarts) {
    // Cut off in the middle of a value, so the text does not parse at all. That starts a new
    // record, unlike the damaged members in the next test.
    const std::string damaged = R"({"uuid":"keep","isRemoveAd":tr)";
    Prefs().SetString(PlayManStore::SaveKey, damaged);
    auto store = Start();
    EXPECT_EQ(store->GetUuid(), "id1");
    EXPECT_EQ(store->GetLoginDay(), 1);
    // The damaged text is kept unchanged under a second key, so the new record does not destroy
    // it.
    EXPECT_EQ(Prefs().GetString(std::string(PlayManStore::SaveKey) + PlayManStore::DamagedKeySuffix),
              damaged);
    EXPECT_TRUE(Logged("unreadable"));
    EXPECT_EQ(Start()->GetUuid(), "id1") << "the new record is the one kept from then on";
}

TEST_F(PlayManStoreTest, DamagedMembersOfAReadableRecordAreRepairedWithoutLosingTheRest) {
    struct Case {
        const char* name;
        const char* stored;
        const char* uuid;
        int loginDay;
        bool removed;
    };
    // In the second case the login day is a string and falls back to 1, then the stored date of
    // the day before adds one, giving 2. The third is valid JSON but no record, so everything
    // starts anew.
    const Case cases[] = {
        // An unreadable start time counts as no day change and is replaced by now.
        {"bad time", R"({"uuid":"u","lastTimeStr":"yesterday","loginDay":4,"isRemoveAd":true,"adNumDay":2})",
         "u", 4, true},
        // A record without an id gets one; members of the wrong kind keep their defaults.
        {"no id", R"({"uuid":"","loginDay":"four","isRemoveAd":true,"lastTimeStr":"2024-03-09 10:00:00"})",
         "id1", 2, true},
        {"not an object", R"([1,2,3])", "id1", 1, false},
    };
    for (const Case& c : cases) {
        Prefs().DeleteAll();
        ids = 0;
        Prefs().SetString(PlayManStore::SaveKey, c.stored);
        auto store = Start();
        EXPECT_EQ(store->GetUuid(), c.uuid) << c.name;
        EXPECT_EQ(store->GetLoginDay(), c.loginDay) << c.name;
        EXPECT_EQ(store->IsAdRemoved(), c.removed) << c.name;
        EXPECT_EQ(store->Bean()->lastTimeStr, "2024-03-10 10:00:00") << c.name;
    }
}

TEST_F(PlayManStoreTest, TheSharedInstanceIsMadeOnceWithTheClockSetBeforeItsFirstUse) {
    // Drops an instance that may already exist, since the clock and the id source only matter
    // before the first use.
    PlayManStore::ResetInstance();
    PlayManStore::SetWallClock(clock);
    PlayManStore::SetUuidSource([] { return std::string("shared"); });
    PlayManStore::Init();
    PlayManStore& store = PlayManStore::Instance();
    EXPECT_EQ(&PlayManStore::Instance(), &store);
    EXPECT_EQ(store.GetUuid(), "shared");
    EXPECT_EQ(store.Bean()->newTimeStr, "2024-03-10 10:00:00");

    // These settings are static and outlast the test, so they are put back for whatever runs next.
    PlayManStore::ResetInstance();
    PlayManStore::SetWallClock(nullptr);
    PlayManStore::SetUuidSource(nullptr);
}

}  // namespace

TEST_F(PlayManStoreTest, StoredDayCountsAreClampedAndNeverOverflow) {
    struct Case {
        const char* loginDay;
        const char* adNumDay;
        int sameDayLogin, nextDayLogin, adsAfterGrant;
    };
    // The largest int stays where it is instead of wrapping, and 1e12 is cut down to it. An ad
    // count of -5 is raised to 0 and becomes 1 after the grant; a login day of -3 is raised to 1
    // and becomes 2 the next day.
    for (const Case& c : {Case{"2147483647", "2147483647", INT_MAX, INT_MAX, INT_MAX},
                          Case{"1e12", "-5", INT_MAX, INT_MAX, 1}, Case{"-3", "0", 1, 2, 1}}) {
        SCOPED_TRACE(c.loginDay);
        // The counts are pasted in without quotes, so they are read as JSON numbers, even those
        // that fit no int.
        const std::string stored =
            std::string(R"({"uuid":"keep","lastTimeStr":"2024-03-10 08:00:00","loginDay":)") + c.loginDay +
            R"(,"adNumDay":)" + c.adNumDay + "}";
        Prefs().SetString(PlayManStore::SaveKey, stored);
        clock->Set(At("2024-03-10 10:00:00"));
        {
            auto store = Start();
            EXPECT_EQ(store->GetLoginDay(), c.sameDayLogin);
            store->AddAdNumDay();
            EXPECT_EQ(store->GetAdNumDay(), c.adsAfterGrant);
        }
        // Stored again because the first half saved its own changes; the next-day check has to
        // begin from the same damaged values.
        Prefs().SetString(PlayManStore::SaveKey, stored);
        clock->Set(At("2024-03-11 10:00:00"));
        EXPECT_EQ(Start()->GetLoginDay(), c.nextDayLogin);
        EXPECT_EQ(Start()->GetUuid(), "keep");
    }
}
