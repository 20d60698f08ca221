// The daily rules (free coins, the login gift's 24- and 48-hour steps, the free prize-wheel spin) measured on
// the local clock across the changes to and from summer time, and stored dates that no claim can have.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../GameTestFixture.h"
#include "data/SaveManager.h"
#include "support/ScopedTimeZone.h"

using namespace std::chrono_literals;

namespace {

// Central European time: clocks go forward at 02:00 on 31 March 2024 and back at 03:00 on 27 October 2024.
constexpr const char* kZoneWithSummerTime = "CET-1CEST,M3.5.0,M10.5.0/3";

class SaveManagerDailyTest : public GameTestFixture {
protected:
    SaveManagerDailyTest() { M().SetWallClock(clock); }
    SaveManager& M() { return SaveManager::Instance(); }
    ::Save& S() { return M().Save(); }
    void SetNow(const char* local) { clock->Set(At(local)); }

    engine::ScopedTimeZone zone{kZoneWithSummerTime};
};

// A claim, and the local times just before and exactly at which the same rule allows the next one.
struct DayCase {
    const char* name;
    const char* claim;
    const char* justBefore;
    const char* again;
};

const DayCase kDayCases[] = {
    // Only 23 real hours lie between the two 10:00s, and 24.5 between 10:00 and 09:30 the next day in autumn.
    {"spring forward", "2024-03-30 10:00:00", "2024-03-31 09:59:59", "2024-03-31 10:00:00"},
    {"fall back", "2024-10-26 10:00:00", "2024-10-27 09:30:00", "2024-10-27 10:00:00"},
};

TEST_F(SaveManagerDailyTest, FreeCoinsComeBackAtTheSameLocalTimeAcrossAClockChange) {
    for (const DayCase& c : kDayCases) {
        SCOPED_TRACE(c.name);
        S().LastGotDailyFreeCoinsTime.clear();
        SetNow(c.claim);
        M().GetDailyFreeCoins();
        ASSERT_EQ(S().LastGotDailyFreeCoinsTime, c.claim);
        SetNow(c.justBefore);
        EXPECT_FALSE(M().IsDailyGiftValid());
        SetNow(c.again);
        EXPECT_TRUE(M().IsDailyGiftValid());
    }
}

TEST_F(SaveManagerDailyTest, TheFreeSpinComesBackAtTheSameLocalTimeAcrossAClockChange) {
    for (const DayCase& c : kDayCases) {
        SCOPED_TRACE(c.name);
        engine::Application::Prefs().DeleteKey(SaveManager::LastFreeDrawTimeKey);
        SetNow(c.claim);
        ASSERT_TRUE(M().GetDailyFreeDraw());
        SetNow(c.justBefore);
        EXPECT_TRUE(M().IsGotDailyFreeDrawToday());
        EXPECT_FALSE(M().GetDailyFreeDraw());
        SetNow(c.again);
        EXPECT_FALSE(M().IsGotDailyFreeDrawToday());
        EXPECT_TRUE(M().GetDailyFreeDraw());
    }
}

TEST_F(SaveManagerDailyTest, TheLoginGiftStepsAreLocalDaysAcrossAClockChange) {
    for (const DayCase& c : kDayCases) {
        SCOPED_TRACE(c.name);
        S().LastGetDailyGiftTime.clear();
        int day = 0;
        SetNow(c.claim);
        ASSERT_TRUE(M().TryGetDailyGift(day));
        ASSERT_EQ(day, 1);
        SetNow(c.justBefore);
        EXPECT_TRUE(M().IsGotDailyGiftToday());
        EXPECT_FALSE(M().TryGetDailyGift(day));
        SetNow(c.again);
        EXPECT_FALSE(M().IsGotDailyGiftToday());
        EXPECT_TRUE(M().TryGetDailyGift(day));
        EXPECT_EQ(day, 2);
    }
}

// The streak breaks 48 local hours after the last claim: 47.5 of them keep it even when 48.5 real hours
// have passed, and 48.5 of them break it even when only 47.5 real hours have.
TEST_F(SaveManagerDailyTest, TheStreakBreaksAfterTwoLocalDaysAcrossAClockChange) {
    struct Case {
        const char* name;
        const char* claim;
        const char* next;
        int day;
    };
    const Case cases[] = {
        {"spring, 48.5 local hours", "2024-03-30 10:00:00", "2024-04-01 10:30:00", 1},
        {"spring, 47.5 local hours", "2024-03-30 10:00:00", "2024-04-01 09:30:00", 2},
        {"autumn, 47.5 local hours", "2024-10-26 10:00:00", "2024-10-28 09:30:00", 2},
        {"autumn, 48.5 local hours", "2024-10-26 10:00:00", "2024-10-28 10:30:00", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        S().LastGetDailyGiftTime.clear();
        int day = 0;
        SetNow(c.claim);
        ASSERT_TRUE(M().TryGetDailyGift(day));
        ASSERT_EQ(day, 1);
        SetNow(c.next);
        EXPECT_TRUE(M().TryGetDailyGift(day));
        EXPECT_EQ(day, c.day);
    }
}

// A stored date that no claim can have (damaged, hand-edited, or from a clock centuries off) counts as no
// date: every daily rule grants, as for a text that is not a date at all, and nothing overflows.
TEST_F(SaveManagerDailyTest, ADateOutsideTheSaneYearsCountsAsNoDate) {
    SetNow("2024-06-11 09:30:00");
    for (const char* stored : {"1700-1-1", "1677-01-01 00:00:00", "1970-01-01 00:00:00", "1999-12-31 23:59:59",
                               "2201-01-01 00:00:00", "2261-12-31 23:59:59", "not a date"}) {
        SCOPED_TRACE(stored);
        S().LastGotDailyFreeCoinsTime = stored;
        EXPECT_TRUE(M().IsDailyGiftValid());
        S().LastGetDailyGiftTime = stored;
        S().DailyLoginGifts.assign(7, true);
        EXPECT_FALSE(M().IsGotDailyGiftToday());
        EXPECT_EQ(M().GetDailyLoginSituation(), std::vector<bool>(7, false));
        engine::Application::Prefs().SetString(SaveManager::LastFreeDrawTimeKey, stored);
        EXPECT_FALSE(M().IsGotDailyFreeDrawToday());
    }
    // The first and the last sane years still count.
    S().LastGotDailyFreeCoinsTime = "2024-06-11 09:00:00";
    EXPECT_FALSE(M().IsDailyGiftValid());
    S().LastGotDailyFreeCoinsTime = "2000-01-01 00:00:00";
    EXPECT_TRUE(M().IsDailyGiftValid());
    engine::Application::Prefs().SetString(SaveManager::LastFreeDrawTimeKey, "2200-12-31 23:59:59");
    EXPECT_TRUE(M().IsGotDailyFreeDrawToday()) << "a sane date in the future is a claim not yet a day old";
}

// The damaged files as found: "1700-1-1" in the settings and the save. The start reads them, and the free
// coins, the day's gift and the free spin are all there to take.
class SaveManagerFarDateFilesTest : public GameTestFixture {
protected:
    SaveManager& M() { return SaveManager::Instance(); }
    ::Save& S() { return M().Save(); }
};

TEST_F(SaveManagerFarDateFilesTest, AStartOnFilesWithADateFromSeventeenHundredGrantsEveryDailyReward) {
    for (const char* name : {"settings.json", "save.Ornath"})
        std::filesystem::copy_file(Fixtures() / "FarDates" / name, DataFile(name));
    M().SetWallClock(clock);  // the manager is made here and reads the files
    clock->Set(At("2024-06-11 09:30:00"));
    ASSERT_EQ(S().CoinCount().Value(), 10) << "the save was read";
    EXPECT_TRUE(M().IsDailyGiftValid());
    M().GetDailyFreeCoins();
    EXPECT_EQ(S().CoinCount().Value(), 10 + SaveManager::DailyFreeCoins);
    int day = 0;
    EXPECT_TRUE(M().TryGetDailyGift(day));
    EXPECT_EQ(day, 1) << "a streak whose last claim has no date starts again";
    EXPECT_TRUE(M().GetDailyFreeDraw());
    EXPECT_EQ(engine::Application::Prefs().GetString(SaveManager::LastFreeDrawTimeKey), "2024-06-11 09:30:00");
}

}  // namespace
