/*
 * Checks two readers of lobby JSON: one turns a server block into a connect record or into
 * nothing, the other spreads lobby data over process-wide fields and the hooks of RtsNeighbours.
 * The spread has no return value, so the tests first put known values into its targets and then
 * look at what changed. Those targets outlive a test, which is why ProcessStatics is reset before
 * each spread and again at the end.
 */
#include "net/rts/LobbyConnectInfo.h"
#include "app/config/Constants.h"
#include "app/core/ProcessStatics.h"
#include "app/core/UserProperty.h"
#include "net/rts/RtsManager.h"
#include "net/rts/RtsNeighbours.h"
#include "net/rts/RtsRequest.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

TEST(LobbyConnectInfo, ReadsTheLobbyBlockOrNothingWhenAPartIsMissing) {
    struct Case {
        const char* json;
        bool valid;
        // Compared only for a valid row; the 0 in the refused rows is a filler.
        int port;
    };
    // The port may be text or a number. An empty text still gives a valid block with port -1,
    // while "80x" refuses the whole block instead of being cut to 80.
    const Case cases[] = {
        {R"({"server":"127.0.0.1","port":"18556","name":"HalvernLobby"})", true, 18556},
        {R"({"server":"a","port":"","name":"z"})", true, -1},
        {R"({"server":"a","port":7,"name":"z"})", true, 7},
        {R"({"server":"a","port":"80x","name":"z"})", false, 0},
        {R"({"server":"a","port":"1"})", false, 0},
        {R"({"port":"1","name":"z"})", false, 0},
        {R"({"server":"a","name":"z"})", false, 0},
        {R"({})", false, 0},
        {"", false, 0},
        {"not json", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto info = LobbyConnectInfo::ToJson(c.json);
        ASSERT_EQ(bool(info), c.valid);
        if (info) EXPECT_EQ(info->port, c.port);
    }
    // Clears the log's error count, so that errors counted while reading the malformed rows do not
    // carry on past this test.
    log::ResetErrorCount();
}

TEST(LobbyConnectInfo, KeepsTheSecondServerAndTheUserList) {
    auto info = LobbyConnectInfo::ToJson(
        R"({"server":"h","port":"1","name":"z","serverint":"h2","rtsuserlist":[{"user":"u","token":"t"},{}]})");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->lobbyserverint, "h2");
    ASSERT_TRUE(info->rtsuserlist);
    ASSERT_EQ(info->rtsuserlist->size(), 2u);
    EXPECT_EQ((*info->rtsuserlist)[0]->user, "u");
    EXPECT_EQ((*info->rtsuserlist)[0]->token, "t");
    EXPECT_FALSE((*info->rtsuserlist)[1]) << "an empty entry is an empty slot";

    // An empty array gives no list at all, so a reader has to test the pointer before asking for a
    // size.
    auto empty = LobbyConnectInfo::ToJson(R"({"server":"h","port":"1","name":"z","rtsuserlist":[]})");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->rtsuserlist);
}

TEST(RtsLobbyData, RatingShowGameLobbyAndJerseyFollowTheirDefaults) {
    struct Case {
        const char* ld;
        int rate;           // expected; 9 when untouched
        bool brix;          // expected; false when untouched
        const char* jersey; // expected, "" when untouched
    };
    // An empty object and an absent one differ: an empty "playerRating" sets the rate to 0 and an
    // empty "info" turns the lobby on, while "{}" leaves the 9 and the false set below. In the
    // last row "soccer_j" matches the sport SOCCER despite its case, and the later "xSOCCER" does
    // not replace its value.
    const Case cases[] = {
        {R"({"playerRating":{"rate":"4"},"info":{"showBrixLobby":"false"}})", 4, false, ""},
        {R"({"playerRating":{},"info":{}})", 0, true, ""},
        {R"({})", 9, false, ""},
        {R"({"s3uri":{"tjp":[{"key":"golf_j","value":"g/"},{"key":"soccer_j","value":"s1/"},{"key":"xSOCCER","value":"s2/"}]}})",
         9, false, "s1/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ld);
        ProcessStatics::ResetAll();
        UserProperty::CurrentSportName("SOCCER");
        UserProperty::RateCount = 9;
        UserProperty::EnableBRIXLobby = false;
        Constants::METHOD_JERSEY.clear();
        Json lobby = Json::MakeObject();
        lobby.Set("ld", Json::Parse(c.ld));
        RtsRequest::ApplyLobbyData(lobby);
        EXPECT_EQ(UserProperty::RateCount, c.rate);
        EXPECT_EQ(UserProperty::EnableBRIXLobby, c.brix);
        EXPECT_EQ(Constants::METHOD_JERSEY, c.jersey);
    }
    ProcessStatics::ResetAll();
}

TEST(RtsLobbyData, AWaitingNotificationAndTheBonusesReachTheirOwners) {
    ProcessStatics::ResetAll();
    RtsNeighbours::Reset();
    RtsNeighbours& stores = RtsNeighbours::Get();
    UserProperty::ChipBalance = "5";
    std::string notification, bonus;
    bool daily = false;
    // The hooks hold references to locals of this test, so they are dropped by the Reset at the
    // end, before those locals go.
    stores.notificationHandler = [&](const std::string& json) { notification = json; };
    stores.parseHourlyBonus = [&](const std::string& json) { bonus = json; };
    stores.setDailyBonusEnabled = [&](bool on) { daily = on; };
    RtsRequest::ApplyLobbyData(Json::Parse(
        R"({"ld":{"menu":[],"gucNotif":{"notif":{"key":"K"}},"bonus":{"hourlyBonus":{"t":"1"},"dailyBonus":"true"}},
            "userInfo":{"profile":{"chips":{"balance":" "},"coins":{"balance":"12.5"}}}})"));
    EXPECT_EQ(Json::Parse(notification)["notif"]["key"].Text(), "K");
    EXPECT_EQ(Json::Parse(bonus)["hourlyBonus"]["t"].Text(), "1");
    EXPECT_TRUE(daily);
    EXPECT_FALSE(RtsManager::SettingsData.empty());
    EXPECT_EQ(UserProperty::ChipBalance, "5") << "a blank balance is not stored";
    EXPECT_DOUBLE_EQ(UserProperty::LoyaltyChipBalance, 12.5);
    RtsNeighbours::Reset();
    ProcessStatics::ResetAll();
}

} // namespace
} // namespace hv
