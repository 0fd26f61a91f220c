/*
 * Checks the text forms of dates, the splitting of time spans, and the clocks that tests can set
 * by hand. Formatting and parsing are held against each other through at(), which builds the
 * expected moment from calendar fields in UTC. Parsers return nullopt for text they do not accept.
 * A clock is either fixed, moving only through set, advance and tick, or follows the system, and
 * scopes and engines each give back what was there before them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/clock.h"
#include "platform/dates.h"
#include "platform/engine.h"

using namespace std::chrono;
using platform::formatDate;
using platform::parseDate;
using platform::WallClock;
using platform::WallTime;

namespace {
// Does not check its fields, so callers must pass a real date. The cast brings the sum of days and
// seconds to the clock's own resolution.
WallTime at(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return time_point_cast<platform::WallDuration>(sys_days{year{y} / mo / d} + hours{h} + minutes{mi} +
                                                   seconds{s});
}
}  // namespace

TEST(Dates, WrittenTextReadsBackToTheSameSecond) {
    const std::pair<WallTime, const char*> cases[] = {
        {at(1970, 1, 1, 0, 0, 0), "1970-01-01 00:00:00"},
        {at(2024, 2, 29, 23, 59, 59), "2024-02-29 23:59:59"},
        {at(2031, 12, 31, 7, 5, 3), "2031-12-31 07:05:03"},
        {at(1969, 12, 31, 23, 59, 59), "1969-12-31 23:59:59"},
    };
    // The 1969 row is the hard one: it is one second before zero, and 999 ms more makes it -1 ms.
    // Rounding toward zero would print 1970-01-01 00:00:00, so the formatter has to round down.
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(formatDate(time), text);
        EXPECT_EQ(parseDate(text), time) << text;
        // Fractions of a second are dropped, also before 1970.
        EXPECT_EQ(formatDate(time + milliseconds(999)), text);
    }
}

TEST(Dates, TheFormDoesNotDependOnTheTimeZone) {
    const char* previous = std::getenv("TZ");
    // Copied at once, because the setenv below may invalidate the pointer that getenv returned.
    const std::string keep = previous ? previous : "";
    ::setenv("TZ", "America/New_York", 1);
    ::tzset();
    // Both moments lie half an hour after New York changes its clocks, where a detour through
    // local time would most likely go wrong: the first follows a skipped hour, the second falls in
    // a repeated one.
    EXPECT_EQ(formatDate(at(2024, 3, 10, 7, 30, 0)), "2024-03-10 07:30:00");
    EXPECT_EQ(parseDate("2024-11-03 06:30:00"), at(2024, 11, 3, 6, 30, 0));
    // An unset variable is removed again, as setting it to empty text would not be the same.
    if (previous)
        ::setenv("TZ", keep.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

TEST(Dates, TextInAnyOtherFormDoesNotParse) {
    for (const char* text : {
             "",
             "garbage",
             "2024-02-30 10:00:00",  // no such day
             "2023-02-29 10:00:00",  // not a leap year
             "2024-04-31 10:00:00",
             "2024-13-01 10:00:00",
             "2024-00-10 10:00:00",
             "2024-01-01 24:00:00",
             "2024-01-01 12:60:00",
             "2024-01-01 12:00:60",
             "2024-01-01T12:00:00",
             "2024-1-01 12:00:00",
             " 2024-01-01 12:00:00",
             "2024-01-01 12:00:00 ",
             "2024-01-01 12:00:0x",
             "+024-01-01 12:00:00",
             "1/15/2024 3:04:05 PM",
             "15.01.2024 15:04:05",
             "9999-12-31 23:59:59",  // beyond what the clock can hold
         }) {
        // Rejected text gives nullopt, with no partial result. The inputs cover wrong ranges,
        // missing zeros, other separators, and stray characters before or after the date.
        EXPECT_EQ(parseDate(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(Dates, SpansSplitIntoClockComponents) {
    // Parts are cut toward zero and share the sign of the span: -90 s is -1 minute and -30
    // seconds, not -2 and 30. Fractions are dropped, so 9700 ms shows 9 seconds.
    const struct {
        platform::WallDuration span;
        platform::SpanParts parts;
    } cases[] = {
        {hours(47) + minutes(5) + milliseconds(9700), {1, 23, 5, 9}},
        {hours(23) + minutes(5) + seconds(9), {0, 23, 5, 9}},
        {minutes(1) + seconds(7), {0, 0, 1, 7}},
        {milliseconds(999), {0, 0, 0, 0}},
        {-seconds(90), {0, 0, -1, -30}},
        {-hours(25), {-1, -1, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto p = platform::spanParts(c.span);
        EXPECT_EQ(p.days, c.parts.days);
        EXPECT_EQ(p.hours, c.parts.hours);
        EXPECT_EQ(p.minutes, c.parts.minutes);
        EXPECT_EQ(p.seconds, c.parts.seconds);
    }
    // Totals keep the sign and the fraction that the parts above drop.
    EXPECT_DOUBLE_EQ(platform::totalMinutes(seconds(90)), 1.5);
    EXPECT_DOUBLE_EQ(platform::totalMinutes(-seconds(30)), -0.5);
    EXPECT_DOUBLE_EQ(platform::totalHours(minutes(1440)), 24.0);
    EXPECT_DOUBLE_EQ(platform::totalSeconds(milliseconds(1500)), 1.5);
}

TEST(Clocks, FixedClocksMoveOnlyByHandAndScopesRestoreThem) {
    const WallTime t = at(2024, 1, 1, 12, 0, 0);
    {
        platform::ScopedWallClock wall(t);
        platform::ScopedRealClock real(5.0);
        EXPECT_EQ(WallClock::now(), t);
        WallClock::advance(hours(24));
        EXPECT_EQ(formatDate(WallClock::now()), "2024-01-02 12:00:00");
        platform::RealClock::advance(0.25);
        EXPECT_EQ(platform::RealClock::now(), 5.25);
        {
            platform::ScopedWallClock inner(at(2030, 6, 1, 0, 0, 0));
            EXPECT_EQ(WallClock::now(), at(2030, 6, 1, 0, 0, 0));
        }
        // The outer scope gets back its advanced time, not the t it started with.
        EXPECT_EQ(WallClock::now(), t + hours(24));
    }
    EXPECT_FALSE(WallClock::fixed());
    EXPECT_FALSE(platform::RealClock::fixed());
    const double a = platform::RealClock::now();
    // Two reads may return the same value, so the check allows equality.
    EXPECT_LE(a, platform::RealClock::now());
}

TEST(Dates, ScriptMomentsAndFileStamps) {
    EXPECT_EQ(platform::parseIsoUtc("2025-01-02T00:01:00Z"), at(2025, 1, 2, 0, 1, 0));
    // Each text breaks one rule: a space for the T, no zone, an offset in place of Z, or a day
    // that does not exist.
    for (const char* text :
         {"2025-01-02 00:01:00", "2025-01-02T00:01:00", "2025-01-02T00:01:00+01:00", "2025-02-30T00:00:00Z"})
        EXPECT_EQ(platform::parseIsoUtc(text), std::nullopt) << text;
    EXPECT_EQ(platform::fileStamp(at(2024, 3, 5, 14, 7, 9)), "20240305T140709Z");
}

TEST(Dates, AFixedWallClockMovesOnWithTheFramesRealTime) {
    platform::ScopedWallClock wall(at(2025, 1, 1, 0, 0, 0));
    // One hour of frames at 60 per second, 216000 ticks. A sixtieth of a second has no exact
    // value, so a loss on each tick would add up. The text check fails if the clock falls short of
    // the hour, and the next one allows it less than 1 ms beyond.
    for (int i = 0; i < 3600 * 60; ++i)
        WallClock::tick(1.0 / 60.0);
    EXPECT_EQ(formatDate(WallClock::now()), "2025-01-01 01:00:00");
    EXPECT_LT(WallClock::now() - at(2025, 1, 1, 1, 0, 0), milliseconds(1));
    WallClock::useSystem();
    const auto before = WallClock::now();
    WallClock::tick(3600.0);  // the system clock is never moved by hand
    EXPECT_FALSE(WallClock::fixed());
    // Had the tick counted, the difference would be at least one hour.
    EXPECT_LT(WallClock::now() - before, hours(1));
}

TEST(Clocks, EachEngineKeepsItsOwnWallClock) {
    const WallTime t = at(2025, 1, 1, 0, 0, 0);
    {
        platform::Engine first;
        platform::ScopedEngine useFirst(first);
        // Sets the clock of the engine that is current, here first.
        WallClock::set(t);
        {
            platform::Engine second;
            platform::ScopedEngine useSecond(second);
            EXPECT_FALSE(WallClock::fixed());  // taken from the clock outside any engine
            WallClock::set(t + hours(5));
            WallClock::tick(1.0);
            EXPECT_EQ(WallClock::now(), t + hours(5) + seconds(1));
        }
        // Setting and ticking the second engine's clock left this one untouched.
        EXPECT_EQ(WallClock::now(), t);
        {
            platform::ScopedWallClock scoped(t - hours(1));
            EXPECT_EQ(WallClock::now(), t - hours(1));
        }
        // A scope inside an engine gives back the time set there, and does not return to the
        // system clock.
        EXPECT_EQ(WallClock::now(), t);
    }
    // What an engine set never reaches code running outside it.
    EXPECT_FALSE(WallClock::fixed());
}

TEST(Dates, TheRegionalFormOlderVersionsStoredStillReads) {
    // The month comes first. With AM or PM the hour runs from 1 to 12, where 12 AM is hour 0 and
    // 12 PM stays 12, so 3 PM reads as 15. Without a suffix the hour is taken on the 24-hour
    // clock.
    struct Case {
        const char* text;
        std::optional<WallTime> date;
    } cases[] = {
        {"1/2/2025 3:04:05 PM", at(2025, 1, 2, 15, 4, 5)},
        {"12/31/2024 12:00:00 AM", at(2024, 12, 31, 0, 0, 0)},
        {"12/31/2024 12:30:00 PM", at(2024, 12, 31, 12, 30, 0)},
        {"01/02/2025 15:04:05", at(2025, 1, 2, 15, 4, 5)},
        {"2/29/2024 11:59:59 PM", at(2024, 2, 29, 23, 59, 59)},
        {"2/29/2025 1:00:00 AM", std::nullopt},  // no such day
        {"1/2/2025 13:00:00 PM", std::nullopt},
        {"1/2/2025 0:00:00 AM", std::nullopt},
        {"1/2/25 3:04:05 PM", std::nullopt},
        {"1/2/2025 3:04 PM", std::nullopt},
        {"1/2/2025 3:04:05 pm", std::nullopt},
        {"2025-01-02 15:04:05", std::nullopt},  // the fixed form has its own reader
        {"", std::nullopt},
    };
    // The rejected rows show how strict the reader is: hour 0 or 13 with a suffix, a two-digit
    // year, missing seconds and a lowercase "pm" all give nullopt.
    for (const Case& c : cases)
        EXPECT_EQ(platform::parseRegionalDate(c.text), c.date) << c.text;
}
