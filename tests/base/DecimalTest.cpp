/*
 * Checks exact decimal arithmetic with up to 28 digits, where a number remembers its scale: 1.50
 * prints with its zero yet equals 1.5. Results too long for 28 digits lose decimal places by
 * rounding, while whole digits are never dropped: the operators throw and Parse gives no value.
 * Conversions from doubles, integers and JSON are covered at the end.
 */
#include "base/Decimal.h"
#include "base/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace hv {
namespace {

// Throws on text that does not parse, so a typing error in a test fails loudly instead of passing
// as some other number.
Decimal D(std::string_view text) {
    auto d = Decimal::Parse(text);
    if (!d) throw std::invalid_argument(std::string(text));
    return *d;
}

TEST(Decimal, ParseKeepsTheScale) {
    // The digits before the point count towards the 28 as well, so the case that begins with 1
    // keeps 27 places and not 28.
    const std::pair<const char*, const char*> cases[] = {
        {"1.50", "1.50"},
        {"  -0.05 ", "-0.05"},
        {"+12", "12"},
        {"-0", "0"},
        {"0.000", "0.000"},
        {".5", "0.5"},
        {"5.", "5"},
        {"1,234,567.10", "1234567.10"},
        {"1e3", "1000"},
        {"2.5E-3", "0.0025"},
        {"9999999999999999999999999999", "9999999999999999999999999999"},
        // Places past 28 are rounded half to even; a tail past the rounding digit counts.
        {"0.00000000000000000000000000025", "0.0000000000000000000000000002"},
        {"0.000000000000000000000000000251", "0.0000000000000000000000000003"},
        {"1.00000000000000000000000000005", "1.000000000000000000000000000"},
        {"1e-400", "0.0000000000000000000000000000"},
    };
    for (auto [text, expected] : cases) {
        SCOPED_TRACE(text);
        auto parsed = Decimal::Parse(text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->ToString(), expected);
    }
}

TEST(Decimal, ParseRejectsNonNumbersAndOverflow) {
    // 28 nines are the largest value; 1e28 needs a 29th digit and is refused.
    for (const char* text : {"", " ", "abc", "1.2.3", "1e", "--1", "1 2", ",5", "0x10", "10000000000000000000000000000",
                             "1e28", "1e999999999999"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Decimal::Parse(text).has_value());
    }
}

TEST(Decimal, ArithmeticKeepsScalesAndStaysExact) {
    // A sum takes the longer scale of the two: 1.10 + 2.2 has two places.
    EXPECT_EQ((D("1.10") + D("2.2")).ToString(), "3.30");
    EXPECT_EQ((D("0.1") + D("0.2")).ToString(), "0.3");
    EXPECT_EQ((D("1.00") - D("3")).ToString(), "-2.00");
    EXPECT_EQ((D("-1.5") - D("-1.5")).ToString(), "0.0");
    // A product adds the scales: one place and two places give three, so the zeros of -0.300 stay.
    EXPECT_EQ((D("1.5") * D("-0.20")).ToString(), "-0.300");
    // The quotient keeps the two places of 10.00, while 1 / 4 grows places until it is exact.
    // Endless quotients are rounded at 28 digits, which is why 2 / 3 ends in 7.
    EXPECT_EQ((D("10.00") / D("4")).ToString(), "2.50");
    EXPECT_EQ((D("1") / D("4")).ToString(), "0.25");
    EXPECT_EQ((D("1") / D("3")).ToString(), "0.3333333333333333333333333333");
    EXPECT_EQ((D("2") / D("3")).ToString(), "0.6666666666666666666666666667");
    EXPECT_EQ((D("-20") / D("3")).ToString(), "-6.666666666666666666666666667");
    EXPECT_EQ((D("1") / D("0.001")).ToString(), "1000");
    Decimal balance = D("100.00");
    balance -= D("0.25");
    // 99.75 times 2 keeps its two places, giving 199.50.
    balance *= 2;
    EXPECT_EQ(balance.ToString(), "199.50");
}

TEST(Decimal, WideResultsLosePlacesNotWholeDigits) {
    Decimal big = D("9999999999999999999999999999");
    // The exact product would have 56 places and is rounded to 28.
    EXPECT_EQ((D("0.1111111111111111111111111111") * D("0.1111111111111111111111111111")).ToString(),
              "0.0123456790123456790123456790");
    EXPECT_EQ((D("1.5") * D("99999999999999999999999999")).ToString(), "149999999999999999999999998.5");
    // The exact sum, 1.99... with 28 places, has 29 digits. Losing one place rounds it up to 2
    // with 27 zeros.
    EXPECT_EQ((D("0.9999999999999999999999999999") + D("1")).ToString(), "2.000000000000000000000000000");
    // Here the digit too many is a whole one, so rounding cannot help and the sum throws.
    EXPECT_THROW(big + D("1"), std::overflow_error);
    EXPECT_THROW(big * D("10"), std::overflow_error);
    EXPECT_THROW(big / D("0.1"), std::overflow_error);
    EXPECT_THROW(D("1") / D("0.00"), std::domain_error);
}

TEST(Decimal, ComparisonIgnoresScale) {
    EXPECT_EQ(D("1.5"), D("1.50"));
    EXPECT_LT(D("-2"), D("-1.99"));
    EXPECT_LT(D("-0.01"), D("0"));
    EXPECT_GT(D("10"), D("9.999"));
    // Zero has no sign, so -0.0 equals the default value.
    EXPECT_EQ(D("-0.0"), Decimal());
    EXPECT_LT(D("0.0000000000000000000000000001"), D("0.0000000000000000000000000002"));
}

TEST(Decimal, RoundingModes) {
    struct Case {
        const char* value;
        int places;
        const char* even;
        const char* away;
        const char* floor;
        const char* ceiling;
    };
    // 2.5 and 3.5 show half to even, which gives 2 and 4. 1.0051 lies past the half, so it rounds
    // up even there. Rounding 1.5 to three places adds no zeros, and -0.4 becomes 0 without a
    // minus.
    const Case cases[] = {
        {"2.5", 0, "2", "3", "2", "3"},
        {"3.5", 0, "4", "4", "3", "4"},
        {"-2.5", 0, "-2", "-3", "-3", "-2"},
        {"1.005", 2, "1.00", "1.01", "1.00", "1.01"},
        {"1.0051", 2, "1.01", "1.01", "1.00", "1.01"},
        {"-0.4", 0, "0", "0", "-1", "0"},
        {"9.995", 2, "10.00", "10.00", "9.99", "10.00"},
        {"1.5", 3, "1.5", "1.5", "1.5", "1.5"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.value);
        Decimal d = D(c.value);
        EXPECT_EQ(d.Round(c.places, Rounding::HalfToEven).ToString(), c.even);
        EXPECT_EQ(d.Round(c.places, Rounding::HalfAwayFromZero).ToString(), c.away);
        EXPECT_EQ(d.Round(c.places, Rounding::Floor).ToString(), c.floor);
        EXPECT_EQ(d.Round(c.places, Rounding::Ceiling).ToString(), c.ceiling);
    }
    // Truncate cuts towards zero; Floor would give -8.
    EXPECT_EQ(D("-7.9").Truncate().ToString(), "-7");
}

TEST(Decimal, DoublesAndIntegers) {
    EXPECT_EQ(Decimal::FromDouble(0.1).ToString(), "0.1");
    EXPECT_EQ(Decimal::FromDouble(2.0).ToString(), "2");
    // The nearest double to 1.005 is not exactly 1.005; the conversion must give the short number
    // that was meant, not the binary remainder.
    EXPECT_EQ(Decimal::FromDouble(1.005).ToString(), "1.005");
    EXPECT_EQ(Decimal::FromDouble(-1234567.891).ToString(), "-1234567.891");
    EXPECT_EQ(Decimal::FromDouble(1.0 / 3).ToString(), "0.333333333333333");
    // Values out of range and NaN give no value through the Try form.
    EXPECT_FALSE(Decimal::TryFromDouble(1e300).has_value());
    EXPECT_FALSE(Decimal::TryFromDouble(std::nan("")).has_value());
    EXPECT_DOUBLE_EQ(D("1234.5678").ToDouble(), 1234.5678);
    // The magnitude of INT64_MIN does not fit into an int64_t, so simply negating it would
    // overflow.
    EXPECT_EQ(Decimal(INT64_MIN).ToString(), "-9223372036854775808");
    EXPECT_EQ(Decimal(INT64_MIN).ToInt64(), INT64_MIN);
    EXPECT_EQ(Decimal::FromUnsigned(UINT64_MAX).ToString(), "18446744073709551615");
    EXPECT_THROW((void)Decimal::FromUnsigned(UINT64_MAX).ToInt64(), std::overflow_error);
    EXPECT_EQ(D("-12.99").ToInt64(), -12);
    // The first argument holds the digits and the second the places: 150 with 2 is 1.50.
    EXPECT_EQ(Decimal::FromParts(150, 2).ToString(), "1.50");
    EXPECT_EQ(D("1.500").Normalized().ToString(), "1.5");
}

TEST(Decimal, ReadFromJson) {
    Json root = Json::Parse(R"({"a":"1.50","b":12.10,"c":7,"d":"x","e":1e300})");
    EXPECT_EQ(root["a"].Dec().ToString(), "1.50");
    // The number's own text is used: by way of a double the last zero of 12.10 would be lost.
    EXPECT_EQ(root["b"].Dec().ToString(), "12.10");
    EXPECT_EQ(root["c"].Dec().ToString(), "7");
    // Text that is no number, a value out of range and a missing field all read as zero and do not
    // throw, so a caller who must tell them from a real 0 has to check first.
    EXPECT_TRUE(root["d"].Dec().IsZero());
    EXPECT_TRUE(root["e"].Dec().IsZero());
    EXPECT_TRUE(root["missing"].Dec().IsZero());
}

} // namespace
} // namespace hv
