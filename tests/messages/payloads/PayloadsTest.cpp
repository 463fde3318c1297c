// The payload records of implicit notifications: made by class name from the data node, with the readings that
// are easy to get wrong.
#include "app/core/GorvikUtils.h"
#include "app/core/UserProperty.h"
#include "messages/payloads/SaleOfferNotificationData.h"
#include "messages/payloads/SocialCountData.h"
#include "messages/payloads/events/HoursEventData.h"
#include "messages/payloads/events/WalletNotificationDataWithChipsAndCoins.h"
#include "slots/tournament/CharmsData.h"
#include "slots/tournament/LeaderBoardData.h"
#include "support/EngineFixture.h"

namespace hv::test {
namespace {

class PayloadsTest : public EngineTest {};

std::shared_ptr<Record> Make(const char* name, const char* data) {
    return GorvikUtils::CreateInstance(name, Args{Value(Json::Parse(data))});
}

TEST_F(PayloadsTest, EveryRecordTheConfigurationNamesIsMadeByItsClassName) {
    const char* names[] = {"CampaignData",
                           "CharmsData",
                           "DailyGoalsCountData",
                           "EmojiNotificationData",
                           "FriendsTrackData",
                           "GiftCountData",
                           "InboxMessageCountData",
                           "InviteFriendsTrackData",
                           "JourneyQuestCompleteData",
                           "SaleOfferNotificationData",
                           "SlotTournamentEndData",
                           "SocialCountData",
                           "LeaderBoardData",
                           "ClassicLeaderBoardData",
                           "HoursEventData",
                           "QuestStatusData",
                           "SweepTicketData",
                           "VirtualGiftData",
                           "WalletNotificationData",
                           "WalletNotificationDataWithChipsAndCoins",
                           "ThumbsUpData"};
    for (const char* name : names)
        EXPECT_TRUE(Make(name, "{}")) << name;
    auto charms = std::dynamic_pointer_cast<CharmsData>(Make("CharmsData", R"({"gameId":"7","cp":2.5,"endcp":10,
        "chips":{"balance":"900"}})"));
    ASSERT_TRUE(charms);
    EXPECT_EQ(charms->gameId, "7");
    EXPECT_FLOAT_EQ(charms->xp, 2.5f);
    ASSERT_TRUE(charms->chipsData && charms->chipsData->balance);
    EXPECT_EQ(*charms->chipsData->balance, "900") << "the reward part comes first";
}

TEST_F(PayloadsTest, TheMoneyLineRunsFromTheFirstRowToItsIndexInclusive) {
    const std::pair<const char*, std::vector<bool>> cases[] = {
        {R"({"mlindex":2,"ranks":[{"name":"a"},{"name":"b"},{"name":"c"},{"name":"d"},{"name":"e"}]})",
         {true, true, true, false, false}},
        {R"({"ranks":[{"name":"a"},{"name":"b"},{"name":"c"}]})", {true, false, false}},
    };
    for (const auto& [text, under] : cases) {
        LeaderBoardData board(Json::Parse(text));
        ASSERT_TRUE(board.Ranks) << text;
        ASSERT_EQ(board.Ranks->size(), under.size()) << text;
        for (size_t i = 0; i < under.size(); ++i)
            EXPECT_EQ((*board.Ranks)[i]->IsUnderMoneyLine, under[i]) << text << " row " << i;
    }
    EXPECT_FALSE(LeaderBoardData(Json::Parse(R"({"tourName":"T","ranks":[]})")).Ranks) << "empty: none, not []";
}

TEST_F(PayloadsTest, EventPicturesJoinTheIconPathAndEachGameName) {
    HoursEventData events(Json::Parse(R"({"eventList":[{"eventType":"HAPPY","imgIconPath":"http://m/icons/",
        "casinoGameList":["reels.png","gems.png"]},{"imgIconPath":"x/","casinoGameList":[]}]})"));
    ASSERT_TRUE(events.EventListItems);
    ASSERT_EQ(events.EventListItems->size(), 2u);
    const auto& first = *(*events.EventListItems)[0];
    ASSERT_TRUE(first.ImagePathList);
    EXPECT_EQ(*first.ImagePathList, (std::vector<std::string>{"http://m/icons/reels.png", "http://m/icons/gems.png"}));
    EXPECT_EQ(first.lType, "HAPPY") << "the event's type picks its row";
    EXPECT_FALSE((*events.EventListItems)[1]->ImagePathList);
}

TEST_F(PayloadsTest, SmallReadingsAndTheUserStateTheyKeep) {
    EXPECT_EQ(WalletNotificationDataWithChipsAndCoins(Json::Parse(R"({"msg":["first","second"]})")).Message, "first");
    EXPECT_EQ(WalletNotificationDataWithChipsAndCoins(Json::Parse(R"({"coins":{"balance":"5"}})")).Message, "");

    UserProperty::SALEOFFER.reset();
    auto offer =
        std::dynamic_pointer_cast<SaleOfferNotificationData>(Make("SaleOfferNotificationData", R"({"enabled":true})"));
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->Enabled);
    EXPECT_EQ(offer->Display, "");
    EXPECT_EQ(UserProperty::SALEOFFER, offer) << "the newest sale offer replaces the stored one";

    UserProperty::SocialCount = 0;
    Make("SocialCountData", R"({"count":4})");
    EXPECT_EQ(UserProperty::SocialCount, 4);
}

} // namespace
} // namespace hv::test
