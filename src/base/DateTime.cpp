/*
 * Converts between millisecond counts and calendar fields, formats the fields by a letter pattern
 * and parses ISO-like text. Utc, Local, FromTicks and AddMilliseconds end in Fields, which splits
 * a count into whole days and the rest and leaves the date to CivilFromDays; DaysFromCivil goes
 * the other way. Fields does no zone work, so Local shifts the count by the offset beforehand.
 * Format walks the pattern and asks Field for the text of a run of letters, while ParseDateTime
 * reads from left to right with Number and Take, which move a shared position.
 */
#include "base/DateTime.h"

#include "base/NumberFormat.h"

#include <array>
#include <chrono>
#include <ctime>

namespace hv {
namespace {

constexpr int64_t kMillisecondsPerDay = 86'400'000;
constexpr std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<const char*, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day comes last, where it shifts no later month.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are moved down first to keep yearOfEra
    // within 0 to 399.
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yearOfEra = y - era * 400;
    // The fraction gives the days before a month counted from March: 0 for March, 31 for April, 61
    // for May.
    int64_t dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01,
    // so the latter comes out as 0.
    return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(int64_t days, DateTime& out) {
    days += 719468;
    int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    int64_t dayOfEra = days - era * 146097;
    // The leap days are taken out before dividing by 365; otherwise the last days of a cycle would
    // fall into the following year.
    int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    int64_t mp = (5 * dayOfYear + 2) / 153;
    out.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    // mp counts months from March, so 10 and 11 are January and February, and the year line adds
    // back the one that DaysFromCivil took off.
    out.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    out.year = static_cast<int>(yearOfEra + era * 400 + (out.month <= 2));
}

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

DateTime Fields(int64_t milliseconds, int offsetMinutes, bool isUtc) {
    DateTime t;
    // Rounding down keeps inDay from going negative before 1970: -1 gives day -1 and 86,399,999
    // ms, which is 23:59:59.999 on 1969-12-31.
    int64_t days = FloorDiv(milliseconds, kMillisecondsPerDay);
    int64_t inDay = milliseconds - days * kMillisecondsPerDay;
    CivilFromDays(days, t);
    t.hour = static_cast<int>(inDay / 3'600'000);
    t.minute = static_cast<int>(inDay / 60'000 % 60);
    t.second = static_cast<int>(inDay / 1000 % 60);
    t.millisecond = static_cast<int>(inDay % 1000);
    t.offsetMinutes = offsetMinutes;
    t.isUtc = isUtc;
    return t;
}

std::tm LocalTm(int64_t unixMilliseconds) {
    std::time_t seconds = static_cast<std::time_t>(FloorDiv(unixMilliseconds, 1000));
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return tm;
}

std::string Offset(int minutes, int letters) {
    // The sign is taken from the whole offset, as the hours may be 0: -30 gives "-00:30" with
    // three letters. 330 gives "+5", "+05" or "+05:30" for one, two or three letters.
    std::string sign = minutes < 0 ? "-" : "+";
    int magnitude = minutes < 0 ? -minutes : minutes;
    if (letters == 1) return sign + std::to_string(magnitude / 60);
    std::string text = sign + FormatDigits(magnitude / 60, 2);
    if (letters >= 3) text += ":" + FormatDigits(magnitude % 60, 2);
    return text;
}

std::string Fraction(int millisecond, int letters, bool trimZeros) {
    // The milliseconds are padded to seven digits and cut, not rounded: 45 becomes 0450000, so two
    // letters give "04". The cap in RunLength keeps the letters within those seven.
    std::string digits = (FormatDigits(millisecond, 3) + "0000").substr(0, static_cast<size_t>(letters));
    if (trimZeros)
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
    return digits;
}

// The text of `count` repeats of pattern letter `letter`, or nothing if it is not a pattern letter.
std::optional<std::string> Field(const DateTime& t, char letter, int count) {
    int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    auto twoOrOne = [&](int value) { return count >= 2 ? FormatDigits(value, 2) : std::to_string(value); };
    switch (letter) {
    case 'd':
        if (count >= 4) return kWeekdays[static_cast<size_t>(t.DayOfWeek())];
        if (count == 3) return std::string(kWeekdays[static_cast<size_t>(t.DayOfWeek())]).substr(0, 3);
        return twoOrOne(t.day);
    case 'M':
        if (count >= 4) return kMonths[static_cast<size_t>(t.month - 1)];
        if (count == 3) return std::string(kMonths[static_cast<size_t>(t.month - 1)]).substr(0, 3);
        return twoOrOne(t.month);
    case 'y':
        if (count <= 2) return count == 1 ? std::to_string(t.year % 100) : FormatDigits(t.year % 100, 2);
        return FormatDigits(t.year, count);
    case 'h':
        return twoOrOne(hour12);
    case 'H':
        return twoOrOne(t.hour);
    case 'm':
        return twoOrOne(t.minute);
    case 's':
        return twoOrOne(t.second);
    case 'f':
        return Fraction(t.millisecond, count, false);
    case 'F':
        return Fraction(t.millisecond, count, true);
    case 't':
        return std::string(t.hour < 12 ? "AM" : "PM").substr(0, count >= 2 ? 2 : 1);
    case 'z':
        return Offset(t.offsetMinutes, count);
    case 'K':
        return t.isUtc ? "Z" : Offset(t.offsetMinutes, 3);
    default:
        return std::nullopt;
    }
}

constexpr int kMaxFractionLetters = 7;

int RunLength(std::string_view pattern, size_t i) {
    size_t end = i;
    while (end < pattern.size() && pattern[end] == pattern[i])
        ++end;
    int count = static_cast<int>(end - i);
    // A longer run is split, and Format reads the remainder as a new field.
    if ((pattern[i] == 'f' || pattern[i] == 'F') && count > kMaxFractionLetters) return kMaxFractionLetters;
    return count;
}

// Reads exactly `width` digits at text[i].
std::optional<int> Number(std::string_view text, size_t& i, size_t width) {
    if (i + width > text.size()) return std::nullopt;
    int value = 0;
    for (size_t k = 0; k < width; ++k) {
        char c = text[i + k];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // The position moves only on success, so a failed read leaves it where it was.
    i += width;
    return value;
}

bool Take(std::string_view text, size_t& i, char c) {
    if (i < text.size() && text[i] == c) {
        ++i;
        return true;
    }
    return false;
}

int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

} // namespace

int64_t DateTime::NowUnixMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

DateTime DateTime::Utc(int64_t unixMilliseconds) { return Fields(unixMilliseconds, 0, true); }

DateTime DateTime::Local(int64_t unixMilliseconds) {
    int offsetMinutes = static_cast<int>(LocalTm(unixMilliseconds).tm_gmtoff / 60);
    // The instant is shifted to local wall-clock time, so Fields can split it as if it were UTC;
    // the offset is the one in force at that instant.
    return Fields(unixMilliseconds + int64_t{offsetMinutes} * 60'000, offsetMinutes, false);
}

DateTime DateTime::FromTicks(int64_t ticks) { return Utc(FloorDiv(ticks - kTicksAtUnixEpoch, kTicksPerMillisecond)); }

int64_t DateTime::ToUnixMilliseconds() const {
    int64_t days = DaysFromCivil(year, month, day);
    return days * kMillisecondsPerDay + int64_t{hour} * 3'600'000 + int64_t{minute} * 60'000 + int64_t{second} * 1000 +
           millisecond;
}

int DateTime::DayOfWeek() const {
    int64_t days = DaysFromCivil(year, month, day);
    constexpr int kThursday = 4; // 1970-01-01
    // The remainder of a negative day count can be negative, so 7 is added: day -1 gives (-1 + 7 +
    // 4) % 7 = 3, a Wednesday.
    return static_cast<int>(((days % 7) + 7 + kThursday) % 7);
}

DateTime DateTime::AddMilliseconds(int64_t milliseconds) const {
    // The offset is neither taken off nor looked up again: both conversions work on the fields as
    // they stand, so it carries over unchanged.
    return Fields(ToUnixMilliseconds() + milliseconds, offsetMinutes, isUtc);
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        if (c == '\'' || c == '"') {
            size_t close = pattern.find(c, i + 1);
            // An unclosed quote runs to the end of the pattern; i then passes the size and the
            // loop ends.
            if (close == std::string_view::npos) close = pattern.size();
            out += pattern.substr(i + 1, close - i - 1);
            i = close + 1;
            continue;
        }
        if (c == '\\' && i + 1 < pattern.size()) {
            out += pattern[i + 1];
            i += 2;
            continue;
        }
        if (c == '%' && i + 1 < pattern.size()) {
            if (auto text = Field(*this, pattern[i + 1], 1)) out += *text;
            i += 2;
            continue;
        }
        int count = RunLength(pattern, i);
        if (auto text = Field(*this, c, count)) {
            // With no fraction left to show, the point before it goes too: "ss.FFF" at 7 seconds
            // and 0 ms gives "07".
            if (c == 'F' && text->empty() && !out.empty() && out.back() == '.') out.pop_back();
            out += *text;
            i += static_cast<size_t>(count);
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    DateTime t;
    size_t i = 0;
    auto year = Number(text, i, 4);
    if (!year || !Take(text, i, '-')) return std::nullopt;
    auto month = Number(text, i, 2);
    if (!month || !Take(text, i, '-')) return std::nullopt;
    auto day = Number(text, i, 2);
    // The month is checked before DaysInMonth uses it as an array index.
    if (!day || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month)) return std::nullopt;
    t.year = *year;
    t.month = *month;
    t.day = *day;
    if (i < text.size() && (text[i] == 'T' || text[i] == ' ')) {
        ++i;
        auto hour = Number(text, i, 2);
        if (!hour || !Take(text, i, ':')) return std::nullopt;
        auto minute = Number(text, i, 2);
        if (!minute || *hour > 23 || *minute > 59) return std::nullopt;
        t.hour = *hour;
        t.minute = *minute;
        if (Take(text, i, ':')) {
            auto second = Number(text, i, 2);
            if (!second || *second > 59) return std::nullopt;
            t.second = *second;
            if (Take(text, i, '.')) {
                size_t start = i;
                int scale = 100;
                // The scale falls from 100 to 10, 1 and then 0, so ".5" gives 500 and digits after
                // the third add nothing.
                for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, scale /= 10)
                    t.millisecond += (text[i] - '0') * scale;
                if (i == start) return std::nullopt;
            }
        }
    }
    t.isUtc = false;
    if (Take(text, i, 'Z')) {
        t.isUtc = true;
    } else if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        int sign = text[i++] == '-' ? -1 : 1;
        auto hours = Number(text, i, 2);
        Take(text, i, ':');
        auto minutes = Number(text, i, 2);
        if (!hours || !minutes || *hours > 23 || *minutes > 59) return std::nullopt;
        // The sign covers hours and minutes: "-05:30" gives -330. The colon is optional, so
        // "-0530" reads the same.
        t.offsetMinutes = sign * (*hours * 60 + *minutes);
    }
    if (i != text.size()) return std::nullopt;
    return t;
}

std::string LocalZoneName(int64_t unixMilliseconds) {
    std::tm tm = LocalTm(unixMilliseconds);
    return tm.tm_zone ? tm.tm_zone : "";
}

} // namespace hv
