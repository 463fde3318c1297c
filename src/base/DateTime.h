#pragma once
// DateTime: a calendar date and wall-clock time to the millisecond, with its offset from UTC.
//
// Contract:
//  - Instants are milliseconds since 1970-01-01 00:00 UTC; Utc/Local turn one into fields, ToUnixMilliseconds
//    takes the fields as they stand (no zone applied), and ToInstant undoes the offset.
//  - Format reads a pattern as follows; names are English and do not depend on the machine's locale:
//      d dd ddd dddd   day of month, day with two digits, "Mon", "Monday"
//      M MM MMM MMMM   month, two digits, "Jan", "January"
//      y yy yyy yyyy   year modulo 100, two digits, at least three, at least four (yyyyy: five)
//      h hh H HH       hour on the 12-hour clock (1..12), on the 24-hour clock
//      m mm s ss       minutes, seconds
//      f..fffffff      fractions of a second (digits past the milliseconds are zeros);
//      F..FFFFFFF      the same without trailing zeros (and without a '.' before nothing)
//      t tt            "A"/"P", "AM"/"PM"
//      z zz zzz K      offset "+2", "+02", "+02:00"; K gives "Z" for UTC
//      '...' "..."     literal text; \x the character x; %x the one-letter pattern x
//    Every other character stands for itself.
//  - ParseDateTime reads "yyyy-MM-dd[(T| )HH:mm[:ss[.f...]]][Z|(+|-)HH[:]mm]"; anything else gives nothing.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hv {

struct DateTime {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int offsetMinutes = 0; // local time minus UTC
    bool isUtc = true;

    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000; // 100 ns ticks from year 1 to 1970

    static int64_t NowUnixMilliseconds();
    static DateTime Utc(int64_t unixMilliseconds);
    static DateTime Local(int64_t unixMilliseconds);
    static DateTime LocalNow() { return Local(NowUnixMilliseconds()); }
    static DateTime FromTicks(int64_t ticks); // fields as they stand, taken as UTC

    int64_t ToUnixMilliseconds() const; // the fields as they stand, as if they were UTC
    int64_t ToInstant() const { return ToUnixMilliseconds() - int64_t{offsetMinutes} * 60'000; }
    int64_t Ticks() const { return ToUnixMilliseconds() * kTicksPerMillisecond + kTicksAtUnixEpoch; }
    int DayOfWeek() const; // 0 = Sunday
    DateTime AddMilliseconds(int64_t milliseconds) const;

    std::string Format(std::string_view pattern) const;

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

/// The pattern of the usual date-and-time text: "12/5/2026 3:04:05 PM".
inline constexpr std::string_view kGeneralDateTimePattern = "M/d/yyyy h:mm:ss tt";

std::optional<DateTime> ParseDateTime(std::string_view text);
/// The abbreviation of the machine's time zone at that instant ("CET", "UTC").
std::string LocalZoneName(int64_t unixMilliseconds);

} // namespace hv
