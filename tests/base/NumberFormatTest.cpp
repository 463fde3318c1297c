#include "base/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace hv {
namespace {

Decimal D(std::string_view text) { return Decimal::Parse(text).value(); }

TEST(NumberFormat, GroupedRoundsHalvesAwayFromZero) {
    EXPECT_EQ(FormatGrouped(int64_t{0}), "0");
    EXPECT_EQ(FormatGrouped(int64_t{999}), "999");
    EXPECT_EQ(FormatGrouped(int64_t{-1234567}), "-1,234,567");
    EXPECT_EQ(FormatGrouped(INT64_MIN), "-9,223,372,036,854,775,808");
    EXPECT_EQ(FormatGrouped(1234.5), "1,235");
    EXPECT_EQ(FormatGrouped(2.5), "3");
    EXPECT_EQ(FormatGrouped(-2.5), "-3");
    EXPECT_EQ(FormatGrouped(0.4), "0");
    EXPECT_EQ(FormatGrouped(1e30), "1,000,000,000,000,000,019,884,624,838,656");
    EXPECT_EQ(FormatGrouped(D("999999.50")), "1,000,000");
    EXPECT_EQ(FormatGrouped(D("-0.5")), "-1");
    EXPECT_EQ(FormatGrouped(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

TEST(NumberFormat, FixedPlaces) {
    EXPECT_EQ(FormatFixed(5.0, 2), "5.00");
    EXPECT_EQ(FormatFixed(1.005, 2), "1.01");
    EXPECT_EQ(FormatFixed(-0.125, 2), "-0.13");
    EXPECT_EQ(FormatFixed(1234567.891, 2), "1234567.89");
    EXPECT_EQ(FormatFixed(0.001, 2), "0.00");
    EXPECT_EQ(FormatFixed(D("2.5"), 0), "3");
    EXPECT_EQ(FormatFixed(D("1.50"), 3), "1.500");
    EXPECT_EQ(FormatDigits(5, 2), "05");
    EXPECT_EQ(FormatDigits(123, 2), "123");
    EXPECT_EQ(FormatDigits(-5, 3), "-005");
}

TEST(NumberFormat, GeneralShortestAndFloat) {
    const std::pair<double, const char*> general[] = {
        {0, "0"},
        {5, "5"},
        {12.5, "12.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {-1.5e20, "-1.5E+20"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.25e-7, "1.25E-07"},
    };
    for (auto [value, text] : general)
        EXPECT_EQ(FormatGeneral(value), text) << text;

    EXPECT_EQ(FormatShortest(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(FormatShortest(5.0), "5");
    EXPECT_EQ(FormatShortest(1e100), "1E+100");
    EXPECT_EQ(FormatShortest(-123.456), "-123.456");
    EXPECT_EQ(FormatShortest(std::numeric_limits<double>::infinity()), "Infinity");

    EXPECT_EQ(FormatFloat(12.5f), "12.5");
    EXPECT_EQ(FormatFloat(0.1f), "0.1");
    EXPECT_EQ(FormatFloat(37.4219999f), "37.422");
    EXPECT_EQ(FormatFloat(-122.0840575f), "-122.0841");
    EXPECT_EQ(FormatFloat(1234567.0f), "1234567");
    EXPECT_EQ(FormatFloat(12345678.0f), "1.234568E+07");
}

TEST(NumberFormat, MetricOfDouble) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},        {-5, "0"},          {999, "999"},       {999.5, "999.5"}, {1000, "1K"},
        {1234, "1.23K"}, {2500, "2.50K"},    {1500000, "1.50M"}, {3000000, "3M"},  {1999999, "2M"},
        {999999, "1M"},  {1994999, "1.99M"}, {2.5e9, "2.50B"},   {5e12, "5000B"},
    };
    for (auto [value, text] : cases)
        EXPECT_EQ(FormatMetric(value), text) << value;
    EXPECT_EQ(FormatMetric(std::nan("")), "0");
}

TEST(NumberFormat, MetricOfDecimalAndWholeText) {
    EXPECT_EQ(FormatMetric(D("1999999.99")), "2M");
    EXPECT_EQ(FormatMetric(D("1234.5")), "1.23K");
    EXPECT_EQ(FormatMetric(D("12.5")), "12.50");
    EXPECT_EQ(FormatMetric(D("12.001")), "12");
    EXPECT_EQ(FormatMetric(D("-4.5")), "-4.50");

    const std::pair<const char*, const char*> whole[] = {
        {"999", "999"}, {"1999", "1K"}, {"1500", "1K"}, {"2999999", "2M"}, {"1000000000", "1B"},
        {"12.5", "0"},  {"-4", "0"},    {"", "0"},      {"abc", "0"},      {"18446744073709551615", "18446744073B"},
    };
    for (auto [text, expected] : whole)
        EXPECT_EQ(FormatMetricWhole(text), expected) << text;
}

TEST(NumberFormat, ParseNumberTakesOnlyAWholeNumber) {
    EXPECT_EQ(ParseNumber(" 12.5 "), 12.5);
    EXPECT_EQ(ParseNumber("-3"), -3.0);
    for (const char* text : {"", "  ", "12px", "1,000", "x1"})
        EXPECT_FALSE(ParseNumber(text)) << text;
}

} // namespace
} // namespace hv
