// The daily-bonus reply: which parts are there, which stay nothing, and how the streak's days and the wheel read.
#include "bonus/DailyBonusInfo.h"
#include "slots/records/SlotGameSpinResponse.h"
#include "store/balance/BalanceInfo.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

// A reply needs at least one member to count: `{}` parses as an object yet is turned down like the
// arrays, the bare string and the malformed text. The streamed text names the input that failed.
TEST(DailyBonusInfo, TextThatIsNoObjectWithMembersIsNoReply) {
    for (const char* text : {"", "{}", "[]", "[1]", "not json", "\"text\""})
        EXPECT_FALSE(DailyBonusInfo::JSONToDailyBonus(text)) << text;
}

// The reply mixes quoted and bare values, so the checks pin that both forms read alike: "1500" and
// 20 both come out as numbers, "true" and true both as flags. The amounts differ from part to
// part, so a value read from the wrong part or key shows up.
TEST(DailyBonusInfo, AFullReplyFillsEveryPart) {
    auto info = DailyBonusInfo::JSONToDailyBonus(R"({
        "chipsOffered": "1500", "coinsOffered": 20, "desc": "Day three",
        "chips": {"balance": "91500", "purchased": "0"},
        "soDays": ["3", 5],
        "gameBns": {"totWinAmt": "500", "maxWinAmt": "5000"},
        "loginBns": {"coins": "100", "coinsOffered": "300", "consecutiveDays": "3", "max": 7, "defaultDays": 1,
                     "multiplier": "x3",
                     "days": [{"day": 1, "desc": "Day 1"}, {}, {"day": 3, "current": "true", "specialOffer": true,
                              "multiplier": "x3", "multiplierValue": "3"}]},
        "lyltyBns": {"coins": 5, "coinsOffered": 50, "vipTier": "2", "vipTierVal": "4", "img": "tier.png"},
        "fbBns": {"coins": 1, "coinsOffered": 2, "max": 3, "conversion": "true", "fbconnect": false},
        "cases": {"coins": 7, "coinsOffered": 70},
        "vipPoints": {"coins": 8, "coinsOffered": 80},
        "lyltyCoinsBns": {"coins": 9, "coinsOffered": "90", "hvRank": "GOLD", "vipTier": 3, "hvRankName": "Gold",
                          "img": "card.png", "learnMore": "more.html"}})");
    // Stops the test here when there is no reply, since every check below dereferences it; the
    // later ASSERT lines guard their parts in the same way.
    ASSERT_TRUE(info);
    EXPECT_DOUBLE_EQ(info->ChipsOffered, 1500);
    EXPECT_DOUBLE_EQ(info->CoinsOffered, 20);
    EXPECT_EQ(info->Description, "Day three");
    ASSERT_TRUE(info->ChipsInfo);
    EXPECT_EQ(info->ChipsInfo->Balance, "91500");
    EXPECT_EQ(info->SODays, (std::vector<int>{3, 5}));
    ASSERT_TRUE(info->SlotGameSpinResponse);
    EXPECT_EQ(info->SlotGameSpinResponse->totWinAmt, "500");
    EXPECT_EQ(info->SlotGameSpinResponse->maxWinAmt, "5000");

    ASSERT_TRUE(info->LoginBonus);
    const LoginBonus& login = *info->LoginBonus;
    // The part carries both coins (100) and coinsOffered (300), so 300 shows which key is read.
    EXPECT_DOUBLE_EQ(login.CoinsOffered, 300);
    EXPECT_EQ(login.ConsecutiveDays, 3);
    EXPECT_EQ(login.Max, 7);
    EXPECT_EQ(login.DefaultDays, 1);
    EXPECT_EQ(login.LoginMultiplier, "x3");
    ASSERT_TRUE(login.LoginDaysList);
    // Three entries go in and the `{}` in the middle is dropped, so index 1 below is day 3, not
    // day 2. The size must hold before `at(0)` and `at(1)` are used.
    ASSERT_EQ(login.LoginDaysList->size(), 2u) << "the empty day is left out";
    const LoginDays& first = *login.LoginDaysList->at(0);
    EXPECT_EQ(first.DayDescription, "Day 1");
    EXPECT_FALSE(first.DayMultiplier);
    EXPECT_FALSE(first.isCurrentDay);
    const LoginDays& today = *login.LoginDaysList->at(1);
    // "current" comes quoted and "specialOffer" bare, and both must set their flags. Nothing in
    // this entry marks a maximum day, so that flag stays false.
    EXPECT_TRUE(today.isCurrentDay && today.isSpecialDay && !today.isMaxDay);
    EXPECT_DOUBLE_EQ(today.MultiplierValue, 3);
    EXPECT_DOUBLE_EQ(today.Day, 3);

    ASSERT_TRUE(info->LoyaltyBonus && info->FbBonus && info->Cases && info->VipPoints && info->TrellisBonus);
    EXPECT_DOUBLE_EQ(info->LoyaltyBonus->VipTier, 2);
    EXPECT_EQ(info->LoyaltyBonus->VipTierVal, 4);
    EXPECT_EQ(info->LoyaltyBonus->ImgUrl, "tier.png");
    EXPECT_TRUE(info->FbBonus->Conversion);
    EXPECT_FALSE(info->FbBonus->Fbconnect);
    EXPECT_DOUBLE_EQ(info->FbBonus->Max, 3);
    EXPECT_DOUBLE_EQ(info->Cases->CoinsOffered, 70);
    EXPECT_DOUBLE_EQ(info->VipPoints->CoinsOffered, 80) << "the VIP points have a part of their own";
    // This amount is compared as text, unlike the numeric CoinsOffered of the other parts.
    EXPECT_EQ(info->TrellisBonus->CoinsOffered, "90");
    EXPECT_EQ(info->TrellisBonus->HvRank, "GOLD");
    EXPECT_EQ(info->TrellisBonus->CardImage, "card.png");
    EXPECT_EQ(info->TrellisBonus->LearnMore, "more.html");

    // Filled by no reply.
    EXPECT_DOUBLE_EQ(info->ChipsBase, 0);
    // Stays 0 although the login part has consecutiveDays "3": that count goes only to the login
    // bonus, checked above.
    EXPECT_EQ(info->ConseqDays, 0);
    EXPECT_TRUE(info->VipTierValue.empty());
}

TEST(DailyBonusInfo, AbsentAndEmptyPartsAreNothingButTheLoyaltyCardsEmptyPart) {
    // One member is enough to make a reply, which leaves every other part absent.
    auto bare = DailyBonusInfo::JSONToDailyBonus(R"({"chipsOffered": "10"})");
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->SODays) << "no special-day list, not an empty one";
    EXPECT_FALSE(bare->Description);
    // One expectation covers all eight parts: a single one being present fails it.
    EXPECT_FALSE(bare->ChipsInfo || bare->SlotGameSpinResponse || bare->LoginBonus || bare->LoyaltyBonus ||
                 bare->FbBonus || bare->Cases || bare->VipPoints || bare->TrellisBonus);

    auto empty = DailyBonusInfo::JSONToDailyBonus(
        R"({"soDays": [], "loginBns": {}, "lyltyBns": {}, "fbBns": {}, "cases": {}, "vipPoints": {},
            "lyltyCoinsBns": {}})");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->SODays, std::vector<int>{}) << "an empty list is a list";
    EXPECT_FALSE(empty->LoginBonus || empty->LoyaltyBonus || empty->FbBonus || empty->Cases || empty->VipPoints);
    ASSERT_TRUE(empty->TrellisBonus) << "an empty loyalty-card part is a player without a card";
    EXPECT_TRUE(empty->TrellisBonus->HvRank.empty());

    // "max" keeps the login part from being empty, so the part exists while both of its days are
    // dropped.
    auto noDays = DailyBonusInfo::JSONToDailyBonus(R"({"loginBns": {"max": 7, "days": [{}, {}]}})");
    ASSERT_TRUE(noDays && noDays->LoginBonus);
    EXPECT_FALSE(noDays->LoginBonus->LoginDaysList) << "days that are all empty make no day list";
    EXPECT_FALSE(noDays->LoginBonus->LoginMultiplier);
}

} // namespace
} // namespace hv
