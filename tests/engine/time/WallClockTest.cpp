/*
 * Checks the conversion between clock instants and local date text, the counting of calendar days,
 * and two clocks that do not follow the machine's time. Expected instants are built in UTC by one
 * helper, while formatting, parsing and day counting work in the local zone, so each of those
 * tests first pins the zone with a ScopedTimeZone that must live as long as the checks. Parsing is
 * driven by a table of accepted and rejected texts. The clock tests compare instants directly and
 * need no zone.
 */
#include "engine/time/WallClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "engine/core/Engine.h"
#include "support/ScopedTimeZone.h"

namespace engine {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// An instant given in UTC.
system_clock::time_point Utc(int y, unsigned m, unsigned d, hours h = 0h, minutes min = 0min,
                             seconds s = 0s) {
    // Pure calendar arithmetic on the UTC time line, untouched by the pinned zone. Nothing here
    // rejects a date that does not exist, so callers pass real ones.
    return sys_days{year{y} / month{m} / day{d}} + h + min + s;
}

class DateTimeUtcTest : public ::testing::Test {
  protected:
    // A member, so the zone holds for the whole test body; at offset zero, local text and UTC
    // figures are the same.
    ScopedTimeZone _zone{"UTC0"};
};

TEST_F(DateTimeUtcTest, FormatsWithFixedWidthDigitsAndTruncatesSubSeconds) {
    EXPECT_EQ(FormatDateTime(Utc(2024, 3, 5, 14h, 7min, 9s) + 999ms), "2024-03-05 14:07:09");
    EXPECT_EQ(FormatDateTime(Utc(1999, 12, 31, 23h, 59min, 59s)), "1999-12-31 23:59:59");
    // Half a second before the epoch. Rounding down gives 23:59:59, whereas cutting the count
    // toward zero would give 1970-01-01 00:00:00.
    EXPECT_EQ(FormatDateTime(Utc(1969, 12, 31, 23h, 59min, 59s) + 500ms), "1969-12-31 23:59:59");
}

TEST(DateTimeZoneTest, FormatAndParseUseLocalTime) {
    // POSIX zone strings count the offset west of UTC as positive, hence the minus sign for a zone
    // in the east. 22:30 plus five hours is 03:30 on the next day.
    ScopedTimeZone zone("XYZ-5");  // five hours east of UTC
    const auto instant = Utc(2024, 3, 5, 22h, 30min);
    EXPECT_EQ(FormatDateTime(instant), "2024-03-06 03:30:00");
    EXPECT_EQ(ParseDateTime("2024-03-06 03:30:00"), instant);
}

// One row of the parsing table: the input, and the text that the parsed instant must format back
// to.
struct ParseCase {
    const char* text;
    const char* formatted;  // nullptr: rejected
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of ParseCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

// The UTC fixture already derives from ::testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ParseDateTimeTest : public DateTimeUtcTest, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(ParseDateTimeTest, AcceptsTheKnownFormsAndRejectsTheRest) {
    const auto parsed = ParseDateTime(GetParam().text);
    if (GetParam().formatted == nullptr) {
        // The streamed message is evaluated when the expectation fails, that is when parsed holds
        // a value, so the dereference does not touch an empty result.
        EXPECT_FALSE(parsed) << "accepted: " << FormatDateTime(*parsed);
    } else {
        // ASSERT leaves the test here on an empty result; the next line dereferences it.
        ASSERT_TRUE(parsed);
        EXPECT_EQ(FormatDateTime(*parsed), GetParam().formatted);
    }
}

// Accepted rows show the tolerance: dash or slash used consistently, T or spaces before the time,
// one-digit month, day and hour, optional seconds, a dropped fraction and outer whitespace. A
// missing time means midnight. Where the clock counts nanoseconds in 64 bits it reaches about 292
// years either side of 1970, so 1700 and 2200 fit. Of the century years, 2000 has a 29 February
// because 400 divides it, and 1900 has none.
INSTANTIATE_TEST_SUITE_P(
    Forms, ParseDateTimeTest,
    ::testing::Values(
        ParseCase{"2024-03-05 14:07:09", "2024-03-05 14:07:09"},
        ParseCase{"2024/03/05 14:07:09", "2024-03-05 14:07:09"},
        ParseCase{"2024-03-05T14:07:09", "2024-03-05 14:07:09"},
        ParseCase{"2024-03-05", "2024-03-05 00:00:00"}, ParseCase{"2024-3-5 4:07:09", "2024-03-05 04:07:09"},
        ParseCase{"  2024-03-05 14:07:09\n", "2024-03-05 14:07:09"},
        ParseCase{"2024-03-05  14:07", "2024-03-05 14:07:00"},
        ParseCase{"2024-03-05 14:07:09.1234567", "2024-03-05 14:07:09"},
        ParseCase{"2024-02-29 23:59:59", "2024-02-29 23:59:59"},
        ParseCase{"2000-02-29", "2000-02-29 00:00:00"},
        ParseCase{"2200-01-01 00:00:00", "2200-01-01 00:00:00"},
        ParseCase{"1700-01-01 00:00:00", "1700-01-01 00:00:00"},
        ParseCase{"0001-01-01 00:00:00", nullptr},  // beyond the clock: would wrap around
        ParseCase{"9999-12-31 23:59:59", nullptr}, ParseCase{"", nullptr}, ParseCase{"   ", nullptr},
        ParseCase{"yesterday", nullptr}, ParseCase{"2024-13-01 00:00:00", nullptr},
        ParseCase{"2024-00-10", nullptr}, ParseCase{"2024-01-32", nullptr}, ParseCase{"2024-04-31", nullptr},
        ParseCase{"2024-01-00", nullptr}, ParseCase{"2023-02-29", nullptr}, ParseCase{"1900-02-29", nullptr},
        ParseCase{"2024-01-01 24:00:00", nullptr}, ParseCase{"2024-01-01 12:60:00", nullptr},
        ParseCase{"2024-01-01 12:00:60", nullptr}, ParseCase{"2024-01-01 12", nullptr},
        ParseCase{"2024-01-01 12:5", nullptr}, ParseCase{"2024-01-01 12:00:00Z", nullptr},
        ParseCase{"2024-01-01 12:00:00 junk", nullptr}, ParseCase{"2024-01-01 12:00:00.", nullptr},
        ParseCase{"2024/01-01", nullptr}, ParseCase{"24-01-01", nullptr}, ParseCase{"20240-01-01", nullptr},
        ParseCase{"2024-001-01", nullptr}, ParseCase{"-2024-01-01", nullptr},
        ParseCase{"2024-01-01T", nullptr}, ParseCase{"0000-01-01", nullptr}));

TEST_F(DateTimeUtcTest, FormatAndParseRoundTrip) {
    for (const auto instant :
         {Utc(2024, 3, 5, 14h, 7min, 9s), Utc(2031, 12, 31, 23h, 59min, 59s), Utc(1970, 1, 1)}) {
        // The quarter second is lost in the text, so parsing gives back the whole-second instant.
        // The epoch is among the cases: a time count of zero must not be taken for a failed parse.
        const std::string text = FormatDateTime(instant + 250ms);
        EXPECT_EQ(ParseDateTime(text), instant) << text;
    }
}

TEST_F(DateTimeUtcTest, DaysBetweenCountsCalendarDateChanges) {
    // Two minutes apart but on two dates, so the result is 1; the reversed pair below gives -1.
    EXPECT_EQ(DaysBetween(Utc(2024, 3, 5, 23h, 59min), Utc(2024, 3, 6, 0h, 1min)), 1);
    EXPECT_EQ(DaysBetween(Utc(2024, 3, 5, 0h), Utc(2024, 3, 5, 23h, 59min, 59s)), 0);
    EXPECT_EQ(DaysBetween(Utc(2024, 3, 6, 0h, 1min), Utc(2024, 3, 5, 23h, 59min)), -1);
    // Only 37 hours pass, yet the date changes twice: 28 to 29 February, then to 1 March.
    EXPECT_EQ(DaysBetween(Utc(2024, 2, 28, 12h), Utc(2024, 3, 1, 1h)), 2);  // leap day between
    EXPECT_EQ(DaysBetween(Utc(2023, 12, 31, 20h), Utc(2024, 1, 7, 3h)), 7);
}

TEST(DaysBetweenZoneTest, UsesTheLocalDateNotTwentyFourHourSpans) {
    {
        ScopedTimeZone zone("XYZ-5");
        // 18:00 and 20:00 UTC on one day fall on either side of local midnight.
        EXPECT_EQ(DaysBetween(Utc(2024, 3, 5, 18h), Utc(2024, 3, 5, 20h)), 1);
    }
    {
        // One hour east of UTC, two in summer, which starts on the last Sunday of March, the 31st
        // in 2024. The two instants below are 23 hours apart, so dividing the span by 24 hours
        // would give 0.
        ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
        // The local day of the spring change has 23 hours: 00:30 to 00:30 the next day is still one day.
        EXPECT_EQ(DaysBetween(Utc(2024, 3, 30, 23h, 30min), Utc(2024, 3, 31, 22h, 30min)), 1);
        EXPECT_EQ(FormatDateTime(Utc(2024, 3, 31, 22h, 30min)), "2024-04-01 00:30:00");
    }
}

TEST(ManualWallClockTest, MovesOnlyWhenTold) {
    ManualWallClock manual(Utc(2024, 3, 5));
    // Read through the interface while the test moves the concrete clock behind it.
    const IWallClock& clock = manual;
    EXPECT_EQ(clock.Now(), Utc(2024, 3, 5));
    manual.Advance(36h);
    EXPECT_EQ(clock.Now(), Utc(2024, 3, 6, 12h));
    // Setting may also go backwards, here by four years.
    manual.Set(Utc(2020, 1, 1));
    EXPECT_EQ(clock.Now(), Utc(2020, 1, 1));
}

TEST(GameTimeWallClockTest, MovesWithTheEnginesStepsAndNotWithRealTime) {
    const auto start = Utc(2024, 6, 11, 9h, 30min);
    const GameTimeWallClock clock(start);
    EXPECT_EQ(clock.Now(), start) << "no engine yet";
    {
        // The clock was built before this engine and is not told about it, so it has to find the
        // running engine by itself.
        Engine engine;
        EXPECT_EQ(clock.Now(), start);
        engine.Advance(90);  // a minute and a half of 1/60 s frames
        const auto afterSteps = clock.Now();
        // The calendar is a sum of thousands of frame lengths, so a small rounding drift is
        // allowed.
        EXPECT_LT(abs(afterSteps - (start + 90s)), 1ms);
        // However long the machine takes between frames, only a step moves the calendar.
        std::this_thread::sleep_for(20ms);
        // Exact equality holds because no step lies between the two readings.
        EXPECT_EQ(clock.Now(), afterSteps);
        engine.Step(1.0 / 60);
        EXPECT_GT(clock.Now(), afterSteps);
        // A scaled (paused) game still moves the calendar: it follows real, unscaled frame time.
        engine.time().timeScale = 0;
        const auto paused = clock.Now();
        engine.Advance(10);
        EXPECT_LT(abs(clock.Now() - (paused + 10s)), 1ms);
    }
    EXPECT_EQ(clock.Now(), start) << "the engine is gone";
}

}  // namespace
}  // namespace engine
