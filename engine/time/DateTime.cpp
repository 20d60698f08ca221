/*
 * Converts between clock times and local date-time text, and counts calendar days between two
 * times. Parsing runs in three stages: ReadFields() checks the shape with a Cursor, InRange()
 * checks the numbers against the calendar, and mktime() applies the local time zone. Formatting
 * and day counting go the other way, through LocalFields().
 */
#include "engine/time/DateTime.h"

#include <cerrno>
#include <ctime>

#include <fmt/format.h>

namespace engine {

namespace {

using Clock = std::chrono::system_clock;

std::optional<std::tm> LocalFields(Clock::time_point time) {
    // Rounds down also before 1970: half a second before the epoch becomes -1, where a plain cast
    // would give 0.
    const std::time_t seconds =
        static_cast<std::time_t>(std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count());
    std::tm fields{};
    if (localtime_r(&seconds, &fields) == nullptr) return std::nullopt;
    return fields;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

class Cursor {
  public:
    explicit Cursor(std::string_view text) : _text(text) {}

    bool AtEnd() const { return _pos == _text.size(); }
    // The '\0' at the end matches no digit or separator, so callers need no end check of their
    // own.
    char Peek() const { return AtEnd() ? '\0' : _text[_pos]; }

    bool Eat(char c) {
        if (Peek() != c) return false;
        ++_pos;
        return true;
    }

    // Between minDigits and maxDigits decimal digits (no sign).
    std::optional<int> Number(size_t minDigits, size_t maxDigits) {
        int value = 0;
        size_t count = 0;
        // Stops at maxDigits and leaves further digits unread: for "12345-01-01" the year is 1234
        // and the '5' then fails as a separator. At most 9 digits are asked for, which fits an
        // int.
        while (count < maxDigits && Peek() >= '0' && Peek() <= '9') {
            value = value * 10 + (Peek() - '0');
            ++_pos;
            ++count;
        }
        if (count < minDigits) return std::nullopt;
        return value;
    }

  private:
    std::string_view _text;
    size_t _pos = 0;
};

struct Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// Accepts a date alone, with the time left at 00:00:00, or a date and time, such as "2024-3-5" or
// "2024/03/05 7:08". Both separators must match, so "2024-03/05" is refused.
std::optional<Fields> ReadFields(std::string_view text) {
    Cursor in(Trim(text));
    Fields f;
    const auto year = in.Number(4, 4);
    const char separator = in.Peek();
    if (!year || (separator != '-' && separator != '/')) return std::nullopt;
    in.Eat(separator);
    const auto month = in.Number(1, 2);
    if (!month || !in.Eat(separator)) return std::nullopt;
    const auto day = in.Number(1, 2);
    if (!day) return std::nullopt;
    f.year = *year;
    f.month = *month;
    f.day = *day;
    if (in.AtEnd()) return f;

    if (!in.Eat('T')) {
        if (!in.Eat(' ')) return std::nullopt;
        while (in.Eat(' ')) {
        }
    }
    const auto hour = in.Number(1, 2);
    if (!hour || !in.Eat(':')) return std::nullopt;
    const auto minute = in.Number(2, 2);
    if (!minute) return std::nullopt;
    f.hour = *hour;
    f.minute = *minute;
    if (in.Eat(':')) {
        const auto second = in.Number(2, 2);
        if (!second) return std::nullopt;
        f.second = *second;
        // A fraction must have 1 to 9 digits but is then dropped: "07:08:09.5" gives second 9.
        if (in.Eat('.') && !in.Number(1, 9)) return std::nullopt;
    }
    // Leftover text is refused, so a zone such as "Z" or "+02:00" is not silently ignored.
    if (!in.AtEnd()) return std::nullopt;
    return f;
}

bool InRange(const Fields& f) {
    if (f.year < 1 || f.month < 1 || f.month > 12 || f.day < 1) return false;
    // The month is known to be 1 to 12 by now. The last day follows leap years: 29 February passes
    // for 2024 but not for 2023.
    const std::chrono::year_month_day_last last{std::chrono::year{f.year} /
                                                std::chrono::month{unsigned(f.month)} / std::chrono::last};
    if (unsigned(f.day) > unsigned(last.day())) return false;
    return f.hour <= 23 && f.minute <= 59 && f.second <= 59;
}

}  // namespace

// Gives an empty string when the time cannot be converted. Parts of a second are cut off, and
// ParseDateTime() can read the result.
std::string FormatDateTime(Clock::time_point time) {
    const std::optional<std::tm> t = LocalFields(time);
    if (!t) return {};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t->tm_year + 1900, t->tm_mon + 1, t->tm_mday,
                       t->tm_hour, t->tm_min, t->tm_sec);
}

std::optional<Clock::time_point> ParseDateTime(std::string_view text) {
    const std::optional<Fields> f = ReadFields(text);
    if (!f || !InRange(*f)) return std::nullopt;
    std::tm fields{};
    fields.tm_year = f->year - 1900;
    fields.tm_mon = f->month - 1;
    fields.tm_mday = f->day;
    fields.tm_hour = f->hour;
    fields.tm_min = f->minute;
    fields.tm_sec = f->second;
    fields.tm_isdst = -1;  // let the time-zone rules decide whether daylight saving applies
    errno = 0;
    const std::time_t seconds = std::mktime(&fields);
    // -1 is also a real time, one second before the epoch, so only errno, cleared beforehand,
    // marks a failure.
    if (seconds == static_cast<std::time_t>(-1) && errno != 0) return std::nullopt;
    // The clock counts in fine ticks and spans only a few centuries; a date beyond it would wrap.
    constexpr auto kLimit = std::chrono::floor<std::chrono::seconds>(Clock::duration::max()).count() - 86400;
    // Tested before the conversion to clock ticks, which would overflow. With nanosecond ticks the
    // limit is about 292 years either side of 1970, so the year 2500 is refused.
    if (seconds > kLimit || seconds < -kLimit) return std::nullopt;
    return Clock::time_point{std::chrono::seconds{seconds}};
}

// Counts midnights, not hours: 23:59 to 00:01 the next day is 1, and so is a day shortened by a
// clock change. The result is negative when `b` is on an earlier date, and 0 if either time cannot
// be converted.
int DaysBetween(Clock::time_point a, Clock::time_point b) {
    const std::optional<std::tm> from = LocalFields(a);
    const std::optional<std::tm> to = LocalFields(b);
    if (!from || !to) return 0;
    const auto date = [](const std::tm& t) {
        return std::chrono::sys_days{std::chrono::year{t.tm_year + 1900} /
                                     std::chrono::month{unsigned(t.tm_mon + 1)} /
                                     std::chrono::day{unsigned(t.tm_mday)}};
    };
    return static_cast<int>((date(*to) - date(*from)).count());
}

}  // namespace engine
