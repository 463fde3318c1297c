/*
 * Runs a table of server texts, then a few doubles, through two readers of an amount: one gives an
 * exact decimal, the other a double. Text that is malformed, or a value outside the signed 64-bit
 * range, yields an empty result, not a clamped or partly read one.
 */
#include "app/core/ServerAmount.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace hv {
namespace {

TEST(ServerAmount, ChipsAndCoinsTakeOnlyWhatFitsInSixtyFourSignedBits) {
    struct Case {
        const char* text;
        std::optional<const char*> chips; // what Chips reads, or nothing
        std::optional<double> coins;
    };
    const Case cases[] = {
        {"1,234,567", "1234567", 1234567},
        {" 1500.7 ", "1500.7", 1500.7},
        {"-25", "-25", -25},
        {"9223372036854775807", "9223372036854775807", std::nullopt}, // as a double it rounds up to 2^63
        {"9007199254740992", "9007199254740992", 9007199254740992.0},
        {"9223372036854775808", std::nullopt, std::nullopt},
        {"-9223372036854775809", std::nullopt, std::nullopt},
        {"1e999", std::nullopt, std::nullopt},
        {"1e5", std::nullopt, 100000}, // only coins are read with an exponent
        {"99999999999999999999999999999", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"NaN", std::nullopt, std::nullopt},
        {"12 chips", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto chips = ServerAmount::Chips(c.text, "test");
        // Has to end the test on a mismatch, since the next line dereferences the expected text
        // whenever a value was read.
        ASSERT_EQ(chips.has_value(), c.chips.has_value());
        if (chips) EXPECT_EQ(chips->ToString(), *c.chips);
        EXPECT_EQ(ServerAmount::Coins(c.text, "test"), c.coins);
    }
    // 9223372036854775808.0 is 2^63, one more than the largest signed 64-bit value, so it is the
    // smallest positive whole number refused.
    for (double number : {HUGE_VAL, -HUGE_VAL, std::nan(""), 9223372036854775808.0, -1e300}) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(ServerAmount::Chips(number, "test"));
        EXPECT_FALSE(ServerAmount::Coins(number, "test"));
    }
    EXPECT_EQ(ServerAmount::Chips(2500000.0, "test"), Decimal(2500000));
    EXPECT_EQ(ServerAmount::Coins(-340.5, "test"), -340.5);
}

} // namespace
} // namespace hv
