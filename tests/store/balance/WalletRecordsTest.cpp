// The balance and wallet records: what each entry point gives for nothing, which members stay nothing, and how
// numbers, flags and empty texts read.
#include "store/balance/BalanceInfo.h"
#include "store/balance/Currency.h"
#include "store/balance/DepositLimits.h"
#include "store/balance/DisplayInfoMap.h"
#include "store/balance/Wallet.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

// Feeds short JSON texts to the parsers of the balance records and checks the results member by
// member, without an engine. Text that holds no object with members gives no record at all, while
// an object with members gives a record whose absent parts stay unset. Wallet chips and deposit
// limits turn amounts into numbers, with 0 for what cannot be read; profile limits and coins keep
// the text as it was sent. Callers therefore have to check the record first and then its optional
// parts.
TEST(WalletRecords, TextThatIsNoObjectWithMembersGivesNothing) {
    // The texts differ in kind: nothing, an object without members, an empty and a filled array,
    // malformed text and a bare number. "{}" is valid JSON and still gives no record.
    for (const char* text : {"", "{}", "[]", "[1]", "not json", "7"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Wallet::Parse(std::string_view(text)));
        EXPECT_FALSE(BalanceData::Parse(std::string_view(text)));
        EXPECT_FALSE(DepositLimits::Parse(std::string_view(text)));
        EXPECT_FALSE(Currency::Parse(std::string_view(text)));
        EXPECT_FALSE(DisplayInfoMap::Parse(std::string_view(text)));
        // In these three types ToJson reads: it takes text and returns a record, unlike
        // Currency::ToJson, which writes one.
        EXPECT_FALSE(LoyaltyBalanceInfo::ToJson(text));
        EXPECT_FALSE(LimitationInfo::ToJson(text));
        EXPECT_FALSE(BalanceInfo::ToJson(text));
    }
}

TEST(WalletRecords, AWalletReadsEachPartOnlyWhenItIsThere) {
    // Amounts arrive as text here: "125000" becomes the number 125000, "lots" becomes 0, and
    // `purchased` stays the text "25000".
    auto wallet = Wallet::Parse(std::string_view(R"({
        "chips": {"balance": "125000", "purchased": "25000", "bonusBalance": "lots"},
        "currency": {"code": "EUR", "symbol": ""},
        "coins": {"balance": "40"}})"));
    ASSERT_TRUE(wallet);
    ASSERT_TRUE(wallet->Chips);
    EXPECT_DOUBLE_EQ(wallet->Chips->Balance, 125000);
    EXPECT_EQ(wallet->Chips->ChipsPurchased, "25000");
    EXPECT_DOUBLE_EQ(wallet->Chips->BonusFundBalance, 0) << "no number reads 0";
    // An absent part is unset rather than a record full of zeros, so a caller can tell "no funds"
    // from "funds of 0".
    EXPECT_FALSE(wallet->Funds);
    ASSERT_TRUE(wallet->CurrencyInfo);
    EXPECT_EQ(wallet->CurrencyInfo->CurrencyCode, "EUR");
    EXPECT_FALSE(wallet->CurrencyInfo->CurrencySymbol) << "an empty symbol stays nothing";
    // The writer leaves an unset symbol out instead of writing it as an empty text.
    EXPECT_EQ(wallet->CurrencyInfo->ToJson().Dump(), R"({"code":"EUR"})");
    ASSERT_TRUE(wallet->LoyaltyCoin);
    EXPECT_EQ(wallet->LoyaltyCoin->Balance, "40");

    // The balance is a bare number this time, and it reads the same way as one sent as text.
    auto funds = Wallet::Parse(std::string_view(R"({"funds": {"balance": 5}})"));
    ASSERT_TRUE(funds && funds->Funds);
    EXPECT_DOUBLE_EQ(funds->Funds->Balance, 5);
    EXPECT_FALSE(funds->Funds->ChipsPurchased) << "a missing purchased part stays nothing";
    EXPECT_FALSE(funds->Chips || funds->CurrencyInfo || funds->LoyaltyCoin);
}

TEST(WalletRecords, DepositLimitsReadEmptyTextsAsNothingSetAndKeepEachPeriodApart) {
    // The expected amounts stand in the order min, max, day, week, month. In the second row only
    // `perWeek` holds a number, so 7 must appear in the fourth place and 0 in the others; a mix-up
    // of periods would move it.
    struct Case {
        const char* json;
        bool allowed;
        double min, max, day, week, month;
    } cases[] = {
        {R"({"allowed": "true", "limitMin": "10", "limitMax": "500", "perDay": "50", "perWeek": "200",
             "perMonth": "700"})",
         true, 10, 500, 50, 200, 700},
        {R"({"allowed": "", "limitMin": "", "perWeek": "7"})", false, 0, 0, 0, 7, 0},
        {R"({"allowed": "false", "perMonth": 30})", false, 0, 0, 0, 0, 30},
        {R"({"allowed": true, "perDay": "x"})", true, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto limits = DepositLimits::Parse(std::string_view(c.json));
        ASSERT_TRUE(limits);
        EXPECT_EQ(limits->Allowed, c.allowed);
        EXPECT_DOUBLE_EQ(limits->DpLimitMin, c.min);
        EXPECT_DOUBLE_EQ(limits->DpLimitMax, c.max);
        EXPECT_DOUBLE_EQ(limits->PerDay, c.day);
        EXPECT_DOUBLE_EQ(limits->PerWeek, c.week);
        EXPECT_DOUBLE_EQ(limits->PerMonth, c.month);
    }
}

TEST(WalletRecords, ProfileLimitsAndCoinsKeepTheirTexts) {
    auto limit = LimitationInfo::ToJson(R"({"allowed": "true", "limitMax": "900", "perWeek": "", "perMonth": "3"})");
    ASSERT_TRUE(limit);
    EXPECT_TRUE(limit->Allowed);
    EXPECT_EQ(limit->LimitMax, "900");
    EXPECT_EQ(limit->PerWeek, "") << "an empty text is kept as it is";
    EXPECT_EQ(limit->PerMonth, "3");
    EXPECT_FALSE(limit->LimitMin);
    EXPECT_FALSE(limit->PerDay);
    EXPECT_FALSE(LimitationInfo::ToJson(R"({"limitMin": "1"})")->Allowed) << "a missing flag is false";

    // One unknown member is enough to count as an object with members, so a record comes back with
    // its balance unset.
    auto coins = LoyaltyBalanceInfo::ToJson(R"({"other": 1})");
    ASSERT_TRUE(coins);
    EXPECT_FALSE(coins->Balance);

    // `arg1` is left out between two others to show that a gap does not shift the texts after it.
    auto texts = DisplayInfoMap::Parse(std::string_view(R"({"arg0": "2X", "arg2": "Double chips"})"));
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->Arg0, "2X");
    EXPECT_FALSE(texts->Arg1);
    EXPECT_EQ(texts->Arg2, "Double chips");

    // A currency with nothing set writes "{}", which Currency::Parse in turn reads as no currency.
    EXPECT_EQ(Currency().ToJson().Dump(), "{}");

    auto roll = AnimateBalance::Parse(Json::Parse(R"({"aplay": "true"})"));
    ASSERT_TRUE(roll);
    EXPECT_TRUE(roll->PlayAnimation);
    EXPECT_FALSE(roll->PlaySound) << "no sound unless asked";
    // The overload that takes parsed JSON follows the same rule as the text parsers: no members,
    // no record.
    EXPECT_FALSE(AnimateBalance::Parse(Json::MakeObject()));
}

} // namespace
} // namespace hv
