#pragma once
// Dates the game stores as text. One fixed form whatever the device's language or region:
// "yyyy-MM-dd HH:mm:ss", 24-hour, whole seconds, in UTC. UTC keeps a stored expiry exact across
// daylight-saving changes and time-zone moves; only moving the device clock itself moves it.
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace platform {

// Drops the fraction of a second.
std::string formatDate(WallTime t);
// Exactly the form formatDate writes; anything else (blanks, other separators, 24:00, 31 April) gives
// nullopt.
std::optional<WallTime> parseDate(std::string_view text);

// A date as a device's regional settings write it, kept by older versions of the game: month first, then
// day and year, a blank and the time with seconds, in 12-hour form with AM or PM ("1/2/2025 3:04:05 PM") or
// in 24-hour form ("01/02/2025 15:04:05"). Read as UTC, the game's time. Anything else gives nullopt.
std::optional<WallTime> parseRegionalDate(std::string_view text);

// "yyyy-MM-ddTHH:mm:ssZ", the UTC form scripts write a moment in; anything else gives nullopt.
std::optional<WallTime> parseIsoUtc(std::string_view text);
// "yyyyMMddTHHmmssZ": a moment inside a file name.
std::string fileStamp(WallTime t);

double totalSeconds(WallDuration d);
double totalMinutes(WallDuration d);
double totalHours(WallDuration d);

// A span as clock components, each truncated towards zero and carrying the span's sign: 1 day 23 h 5 min 9.7
// s gives {1, 23, 5, 9}; -90 s gives {0, 0, -1, -30}.
struct SpanParts {
    long long days;
    int hours;
    int minutes;
    int seconds;
};
SpanParts spanParts(WallDuration d);

}  // namespace platform
