#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// Dates stored as text are local time in the form "yyyy-MM-dd HH:mm:ss" with invariant (ASCII) digits,
// whatever the device's locale.
namespace engine {

// Local time, seconds truncated toward the past.
std::string FormatDateTime(std::chrono::system_clock::time_point time);

// Reads a local date and time. Accepted, with optional surrounding whitespace:
//   "yyyy-MM-dd HH:mm:ss", "yyyy/MM/dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", seconds optional
//   ("HH:mm"), a fraction of a second after the seconds (ignored), and a date alone ("yyyy-MM-dd",
//   midnight). Month, day and hour may have one digit. The two date separators must match.
// Rejected: anything else, including time-zone suffixes, and fields out of range (month 13, day 32,
// 29 February outside leap years, hour 24, minute or second 60) and dates the system clock cannot
// hold (with nanosecond ticks roughly before 1678 or after 2261).
std::optional<std::chrono::system_clock::time_point> ParseDateTime(std::string_view text);

// b's local calendar date minus a's: 23:59 to 00:01 the next day is 1, and a week later at any hour
// is 7. Negative when b's date is earlier.
int DaysBetween(std::chrono::system_clock::time_point a, std::chrono::system_clock::time_point b);

}  // namespace engine
