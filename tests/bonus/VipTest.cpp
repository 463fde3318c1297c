// The VIP tier table on the client: the answer's rows with their pictures' addresses, and each tier card's look by
// where the player stands.
#include "bonus/vip/LoyaltyItemHandler.h"
#include "bonus/vip/LoyaltyMatrixRecords.h"
#include "bonus/vip/LoyaltyMatrixRequest.h"
#include "engine/Assets.h"
#include "engine/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "support/EngineFixture.h"

namespace hv::test {

namespace {
// The third entry is a plain string, to be skipped. Silver has four perks, one more than a card
// has pairs for, and one of them has an empty value. Gold comes without a colour, bonus or perks,
// so a row with little in it is covered too.
constexpr const char* kAnswer = R"({"url":"http://art/","curLvl":"Silver","desc":"Climb","userLevel":{"level":"14",
  "desc":"Yours"},"vipMatrix":[
  {"lylt":"Bronze","ltr":"1","etr":"9","img":"b.svg","hc":"#C07A3E"},
  {"lylt":"Silver","ltr":"10","etr":"19","img":"s.svg","hc":"#FFAA00","dbarr":["10%","on every purchase"],
   "vipPerkMsgContent":[{"key":"Daily","value":"+2,500"},{"key":"Hourly","value":""},{"key":"Lounge","value":"Yes"},
                        {"key":"Extra","value":"1"}]},
  "not a row",
  {"lylt":"Gold","ltr":"20","etr":"34","img":"g.svg"}]})";
} // namespace

TEST(VipRecords, TheAnswerKeepsItsRowsInOrderWithTheirPicturesUnderTheBaseAddress) {
    auto answer = GetLoyaltyMatrixResponse::Parse(kAnswer);
    ASSERT_TRUE(answer);
    // Fatal, since the next line takes the second element without a check of its own.
    ASSERT_EQ(answer->LoyalityMatrixList->size(), 3u) << "what is no row is skipped";
    auto silver = std::dynamic_pointer_cast<LoyaltyMatrix>((*answer->LoyalityMatrixList)[1]);
    EXPECT_EQ(silver->image, "http://art/s.svg");
    EXPECT_EQ(silver->PerksList.size(), 4u);
    // The index is that of the row whose name equals curLvl, here "Silver" as the second row kept.
    EXPECT_EQ(answer->CurrentTierIndex(), 1);
    EXPECT_EQ(answer->userInfo->level, "14");
    for (const char* nothing : {"", "   ", "{}", "[]"})
        EXPECT_FALSE(GetLoyaltyMatrixResponse::Parse(nothing)) << nothing;
    // Without curLvl the answer still parses, and -1 stands for no current tier.
    auto noTier = GetLoyaltyMatrixResponse::Parse(R"({"vipMatrix":[{"lylt":"Bronze"}]})");
    EXPECT_EQ(noTier->CurrentTierIndex(), -1);
    EXPECT_EQ(LoyaltyMatrixRequest::GetLoyaltyMatrix({}, "V2.0")->GetPostData(),
              LoyaltyMatrixRequest::GetLoyaltyMatrix({}, "")->GetPostData())
        << "the version changes nothing";
}

class VipCard : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        E().GetAssets().LoadTheme();
        E().GetTexts().Load();
    }
};

TEST_F(VipCard, EachCardShowsItsTierPassedCurrentOrAheadAndOnlyThePerksItHasRoomFor) {
    auto answer = GetLoyaltyMatrixResponse::Parse(kAnswer);
    struct Case {
        size_t row;
        bool frame, passed, ahead;
    };
    // The player is at level 14 in tier Silver. Bronze ends at 9 and is passed, Silver runs from
    // 10 to 19 and is current, and Gold starts at 20 and lies ahead. Each card is expected to have
    // one of the three marks on and the other two off.
    for (const Case& c : {Case{0, false, true, false}, Case{1, true, false, false}, Case{2, false, false, true}}) {
        Ref<Object> card = E().GetAssets().Instantiate("bonus/VipTierCard");
        card->Get<LoyaltyItemHandler>()->SetAsset(
            {}, Args{Value((*answer->LoyalityMatrixList)[c.row]), Value(14.f), Value(std::string("Silver"))});
        EXPECT_EQ(card->FindDeep("Frame")->ActiveSelf(), c.frame) << c.row;
        EXPECT_EQ(card->FindDeep("Passed")->ActiveSelf(), c.passed) << c.row;
        EXPECT_EQ(card->FindDeep("Ahead")->ActiveSelf(), c.ahead) << c.row;
        if (c.row == 1) {
            const Color tint = card->FindDeep("Frame")->Get<Image>()->color;
            EXPECT_NEAR(tint.r, 1.f, 1e-3);
            EXPECT_NEAR(tint.g, 0xAA / 255.f, 1e-3) << "the tier's colour, without its #";
            EXPECT_NEAR(tint.b, 0.f, 1e-3);
            EXPECT_EQ(card->FindDeep("TierLevels")->Get<Label>()->Text(), "LEVEL 10-19");
            // The first entry of dbarr is the figure shown; the words after it do not belong in
            // this label.
            EXPECT_EQ(card->FindDeep("TierBonus")->Get<Label>()->Text(), "10%");
            EXPECT_EQ(card->FindDeep("PerkValue1")->Get<Label>()->Text(), "+2,500");
            // The perk labels are numbered from 1 and follow the order of the answer. "Lounge" is
            // the third entry, so "Hourly" keeps its place although its value is empty, and the
            // fourth perk finds no label.
            EXPECT_EQ(card->FindDeep("PerkKey3")->Get<Label>()->Text(), "Lounge") << "three pairs for four perks";
        }
        Destroy(card);
    }
}

} // namespace hv::test
