/*
 * Converts moments to and from their text forms and splits spans into units. Writing starts at
 * formatDate, whose result fileStamp squeezes into file-name form. Reading ends in parseDate,
 * which holds the calendar and clock-range checks; parseRegionalDate and parseIsoUtc only recast
 * their input into its layout and pass it on. Fields are taken as UTC throughout, with no zone
 * conversion, and the functions share no state.
 */
#include "platform/dates.h"

#include <cstdio>

namespace platform {

using namespace std::chrono;

std::string formatDate(WallTime t) {
    // Flooring, not truncating, keeps the time of day non-negative before 1970: half a second
    // before the epoch becomes 1969-12-31 23:59:59.
    const auto secs = floor<seconds>(t);
    const auto day = floor<days>(secs);
    const year_month_day ymd{day};
    const hh_mm_ss<seconds> tod{secs - day};
    // WallTime spans a few centuries around 1970, so the year always has four digits.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(tod.hours().count()), static_cast<int>(tod.minutes().count()),
                  static_cast<int>(tod.seconds().count()));
    return text;
}

namespace {
// Reads exactly count digits at pos. The range must lie within text, since no bound is tested
// here; on failure out holds a partial value.
bool digits(std::string_view text, size_t pos, size_t count, int& out) {
    out = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}
}  // namespace

std::optional<WallTime> parseDate(std::string_view text) {
    // The length is tested first, so the fixed positions here and in digits stay inside the text.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    int y, mo, d, h, mi, s;
    if (!digits(text, 0, 4, y) || !digits(text, 5, 2, mo) || !digits(text, 8, 2, d) ||
        !digits(text, 11, 2, h) || !digits(text, 14, 2, mi) || !digits(text, 17, 2, s)) {
        return std::nullopt;
    }
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // ok() covers only the date, so the time needs its own limits. Negative values cannot occur,
    // as digits refuses a sign.
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    const sys_seconds at = sys_days{ymd} + hours{h} + minutes{mi} + seconds{s};
    // Outside the clock's range the conversion would overflow.
    if (at < ceil<seconds>(WallTime::min()) || at > floor<seconds>(WallTime::max())) return std::nullopt;
    return time_point_cast<WallDuration>(at);
}

namespace {
// Reads 1 to maxCount digits at pos, moving pos past them.
bool number(std::string_view text, size_t& pos, size_t maxCount, int& out) {
    size_t count = 0;
    out = 0;
    // Stopping at maxCount leaves surplus digits for the next check: in "123/" a limit of 2 reads
    // 12, then expect finds 3 instead of the slash and fails.
    while (pos < text.size() && count < maxCount && text[pos] >= '0' && text[pos] <= '9') {
        out = out * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    return count > 0;
}
bool expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}
}  // namespace

std::optional<WallTime> parseRegionalDate(std::string_view text) {
    size_t pos = 0;
    int mo, d, y, h, mi, s;
    if (!number(text, pos, 2, mo) || !expect(text, pos, '/') || !number(text, pos, 2, d) ||
        !expect(text, pos, '/')) {
        return std::nullopt;
    }
    // number accepts shorter runs, so the width is measured to refuse a year such as 25.
    const size_t yearAt = pos;
    if (!number(text, pos, 4, y) || pos - yearAt != 4 || !expect(text, pos, ' ') ||
        !number(text, pos, 2, h) || !expect(text, pos, ':') || !number(text, pos, 2, mi) ||
        !expect(text, pos, ':') || !number(text, pos, 2, s)) {
        return std::nullopt;
    }
    const std::string_view rest = text.substr(pos);
    if (rest == " AM" || rest == " PM") {
        if (h < 1 || h > 12) return std::nullopt;
        // The remainder turns 12 into 0 before the afternoon is added: 12 AM gives 0, 12 PM gives
        // 12, 3 PM gives 15.
        h = h % 12 + (rest == " PM" ? 12 : 0);
    } else if (!rest.empty()) {
        return std::nullopt;
    }
    char fixed[32];
    // Padding restores parseDate's fixed widths. Values such as month 13 or hour 24 pass through
    // here and are refused there.
    std::snprintf(fixed, sizeof fixed, "%04d-%02d-%02d %02d:%02d:%02d", y, mo, d, h, mi, s);
    return parseDate(fixed);
}

std::optional<WallTime> parseIsoUtc(std::string_view text) {
    if (text.size() != 20 || text[10] != 'T' || text[19] != 'Z') return std::nullopt;
    std::string fixed(text.substr(0, 19));
    fixed[10] = ' ';
    return parseDate(fixed);
}

std::string fileStamp(WallTime t) {
    std::string text = formatDate(t);  // "yyyy-MM-dd HH:mm:ss"
    std::erase(text, '-');
    std::erase(text, ':');
    // With the dashes gone the date fills indexes 0 to 7, so the blank sits at 8.
    text[8] = 'T';
    return text + "Z";
}

double totalSeconds(WallDuration d) {
    return duration<double>(d).count();
}
double totalMinutes(WallDuration d) {
    // The ratio is the unit's length in seconds; the double keeps fractions, so 90 s gives 1.5.
    return duration<double, std::ratio<60>>(d).count();
}
double totalHours(WallDuration d) {
    return duration<double, std::ratio<3600>>(d).count();
}

SpanParts spanParts(WallDuration d) {
    const long long s = duration_cast<seconds>(d).count();  // truncates towards zero
    // Integer division and remainder also truncate towards zero, so the parts share one sign:
    // -3661 s gives {0, -1, -1, -1}.
    return {s / 86400, static_cast<int>(s / 3600 % 24), static_cast<int>(s / 60 % 60),
            static_cast<int>(s % 60)};
}

}  // namespace platform
