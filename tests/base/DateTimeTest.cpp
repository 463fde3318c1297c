/*
 * Checks the split of a moment into calendar fields, its formatting by pattern, local time and the
 * parsing of server dates. Nearly all of it starts from one fixed afternoon, so the expected texts
 * can be compared with each other.
 */
#include "base/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace hv {
namespace {

// 2026-03-07 15:04:05.078 UTC, a Saturday.
constexpr int64_t kAfternoon = 1772895845078;

TEST(DateTime, UtcFieldsAndBack) {
    DateTime t = DateTime::Utc(kAfternoon);
    EXPECT_EQ(t.year, 2026);
    EXPECT_EQ(t.month, 3);
    EXPECT_EQ(t.day, 7);
    EXPECT_EQ(t.hour, 15);
    EXPECT_EQ(t.minute, 4);
    EXPECT_EQ(t.second, 5);
    EXPECT_EQ(t.millisecond, 78);
    // Days count from Sunday as 0, so Saturday is 6.
    EXPECT_EQ(t.DayOfWeek(), 6);
    EXPECT_EQ(t.ToUnixMilliseconds(), kAfternoon);
    // Moments before 1970 round down: -1 is the last millisecond of 1969, not a negative fraction
    // of 1970.
    EXPECT_EQ(DateTime::Utc(-1).Format("yyyy-MM-dd HH:mm:ss.fff"), "1969-12-31 23:59:59.999");
    EXPECT_EQ(DateTime::Utc(951782400000).Format("yyyy-MM-dd ddd"), "2000-02-29 Tue");
    EXPECT_EQ(DateTime::FromTicks(t.Ticks()), t);
    EXPECT_EQ(DateTime::Utc(0).Ticks(), DateTime::kTicksAtUnixEpoch);
    // 15:04 plus nine hours is 00:04 on the next day.
    EXPECT_EQ(t.AddMilliseconds(9LL * 3'600'000).Format("dd HH"), "08 00");
}

TEST(DateTime, PatternsTheClientUses) {
    DateTime t = DateTime::Utc(kAfternoon);
    // "f" writes every digit asked for, "F" drops zeros at the end: 78 ms is 0780 as ffff but 078
    // as FFFF. Quoted or escaped text is copied as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"dd:HH:mm:fff", "07:15:04:078"},
        {"hh:mm:ss.fff tt", "03:04:05.078 PM"},
        {"hh_mm_ss_fff_tt", "03_04_05_078_PM"},
        {"yyyy-MM-dd HH:mm:ss", "2026-03-07 15:04:05"},
        {"dd/MM/yyyy, hh:mm:ss", "07/03/2026, 03:04:05"},
        {"MMM dd, yyyy @hh:mm tt", "Mar 07, 2026 @03:04 PM"},
        {"ddd,MMM dd,yyyy'/' hh:mm tt", "Sat,Mar 07,2026/ 03:04 PM"},
        {"dddd d MMMM yy", "Saturday 7 March 26"},
        {"h:m:s t", "3:4:5 P"},
        {"ss.FFF|ss.FFFF|ffff", "05.078|05.078|0780"},
        {"'at' \\h \"HH\" %d", "at h HH 7"},
        {"zzz K", "+00:00 Z"},
    };
    for (auto [pattern, text] : cases)
        EXPECT_EQ(t.Format(pattern), text) << pattern;
    // Fifteen hours earlier it is 00:04, which the 12-hour clock writes as 12.
    EXPECT_EQ(DateTime::Utc(kAfternoon - 15LL * 3'600'000).Format("h tt|ss.FFF"), "12 AM|05.078");
    // With no milliseconds left FFF writes nothing, and the dot before it goes too.
    EXPECT_EQ(DateTime::Utc(kAfternoon - 78).Format("ss.FFF"), "05");
    EXPECT_EQ(t.Format(kGeneralDateTimePattern), "3/7/2026 3:04:05 PM");
}

TEST(DateTime, LocalTimeFollowsTheZone) {
    // In this POSIX form "-1" means one hour east of Greenwich. The setting holds for the whole
    // process, and tzset makes the C library read it.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    DateTime winter = DateTime::Local(kAfternoon);
    EXPECT_EQ(winter.Format("HH:mm zzz K"), "16:04 +01:00 +01:00");
    EXPECT_EQ(winter.ToInstant(), kAfternoon);
    // ToInstant gives the true moment. ToUnixMilliseconds reads the local fields as if they were
    // UTC, so 16:04 comes out an hour later.
    EXPECT_EQ(winter.ToUnixMilliseconds(), kAfternoon + 3'600'000);
    EXPECT_EQ(LocalZoneName(kAfternoon), "CET");
    // A hundred days on is 15 June, in summer time: 15:04 UTC is 17:04 there.
    int64_t summer = kAfternoon + 100LL * 86'400'000;
    EXPECT_EQ(DateTime::Local(summer).Format("HH z"), "17 +2");
    EXPECT_EQ(LocalZoneName(summer), "CEST");
}

TEST(DateTime, ParsesServerDates) {
    auto t = ParseDateTime("2026-03-07T15:04:05.078Z");
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->ToInstant(), kAfternoon);
    // 17:04 at +02:00 is 15:04 UTC, and the fourth digit of the fraction is dropped.
    auto offset = ParseDateTime("2026-03-07 17:04:05.0781+02:00");
    ASSERT_TRUE(offset.has_value());
    EXPECT_EQ(offset->ToInstant(), kAfternoon);
    auto day = ParseDateTime("2026-03-07");
    ASSERT_TRUE(day.has_value());
    EXPECT_EQ(day->Format("yyyy MM dd HH"), "2026 03 07 00");
    // West of Greenwich the offset is added: 15:04 plus 1:30 is 16:34 UTC.
    auto west = ParseDateTime("2026-03-07T15:04-0130");
    auto utc = ParseDateTime("2026-03-07T16:34Z");
    ASSERT_TRUE(west.has_value());
    ASSERT_TRUE(utc.has_value());
    EXPECT_EQ(west->ToInstant(), utc->ToInstant());
    // 2026 is no leap year, so 29 February fails; fields need all their digits, and nothing may
    // follow the date.
    for (const char* bad : {"", "2026-3-7", "2026-02-29", "2026-13-01", "2026-03-07T25:00", "2026-03-07T10:00:00.",
                            "2026-03-07 x", "2026-03-07T10:00+2"})
        EXPECT_FALSE(ParseDateTime(bad).has_value()) << bad;
}

} // namespace
} // namespace hv
