#include "backend/TestBackend.h"

#include <gtest/gtest.h>

namespace hv {

TEST(BackendBonus, OnAHeldClockTheHourlyBonusIsReadyAgainWhenTheClockHasMovedAnHour) {
    TestBackend backend({}, true);
    HttpClient http(backend.HttpPort());
    GuestPlayer ann = Guest(http, "ann");
    const auto collect = [&] { return http.Post("/bonus/hourly-bonus", WithToken(ann, "{}")).json; };
    const auto waitLeft = [&] {
        return http.Post("/bonus/hourly-bonus-data", WithToken(ann, "{}")).json["hourlyBonus"]["diffTime"].Text();
    };

    Json first = collect();
    ASSERT_EQ(AlertCode(first), "") << "a new player's bonus is ready";
    EXPECT_EQ(first["status"].Text(), "RUNNING");
    EXPECT_EQ(waitLeft(), "3600000") << "exactly an hour: the clock stood still since the collect";

    ASSERT_EQ(http.Post("/control/clock", MoveTo(1'000'000)).status, 200);
    EXPECT_EQ(waitLeft(), "2600000");
    ASSERT_EQ(http.Post("/control/clock", MoveTo(3'599'999)).status, 200);
    EXPECT_EQ(AlertCode(collect()), "1080") << "one millisecond early";
    ASSERT_EQ(http.Post("/control/clock", MoveTo(3'600'000)).status, 200);
    Json again = collect();
    EXPECT_EQ(AlertCode(again), "");
    EXPECT_EQ(again["collected"].Text(), first["collected"].Text());
}

} // namespace hv

namespace hv {

namespace {

/// One player's daily bonus through the routes, with the calendar moved by the control route.
struct DailyPlayer {
    HttpClient& http;
    GuestPlayer player;
    Json Offer() { return http.Post("/bonus/daily-bonus", WithToken(player, "{}")).json; }
    Json Collect() { return http.Post("/bonus/collect-daily-bonus", WithToken(player, "{}")).json; }
    void NextDays(int days) {
        ASSERT_EQ(http.Post("/control/calendar", MakeJson(R"({"days":")" + std::to_string(days) + "\"}")).status, 200);
    }
    int64_t Chips() { return http.Get("/control/account?id=" + player.id).json["chips"].Int(); }
    int64_t Coins() { return http.Get("/control/account?id=" + player.id).json["coins"].Int(); }
};

} // namespace

TEST(BackendDailyBonus, TheStreakGrowsOneADayInARowAndFallsBackToDayOneAfterADayMissed) {
    TestBackend backend({}, true);
    HttpClient http(backend.HttpPort());
    DailyPlayer ann{http, Guest(http, "ann")};
    EXPECT_FALSE(ann.Offer().Has("loginBns")) << "the day an account is made has its welcome chips instead";
    EXPECT_EQ(AlertCode(ann.Collect()), "1081");

    // The day numbers seen on the days played: two in a row, a day missed, then every day past the seventh.
    struct Step {
        int skip;
        const char* streak;
    } steps[] = {{1, "1"}, {1, "2"}, {2, "1"}, {1, "2"}, {1, "3"}, {1, "4"}, {1, "5"}, {1, "6"}, {1, "7"}, {1, "1"}};
    for (const Step& step : steps) {
        ann.NextDays(step.skip);
        Json offer = ann.Offer();
        EXPECT_EQ(offer["loginBns"]["consecutiveDays"].Text(), step.streak);
        EXPECT_EQ(ann.Collect()["chips"]["balance"].Int(), ann.Chips());
        EXPECT_FALSE(ann.Offer().Has("loginBns")) << "collected: nothing more today";
    }
}

TEST(BackendDailyBonus, TheCollectPaysWhatTheOfferShowedOnceAndTheWheelKeepsItsWedgeForTheDay) {
    TestBackend backend({}, true);
    HttpClient http(backend.HttpPort());
    DailyPlayer bob{http, Guest(http, "bob")};
    bob.NextDays(1);
    ASSERT_EQ(http.Post("/control/daily-bonus", MakeJson(R"({"wedges":"16"})")).status, 200);
    EXPECT_EQ(http.Post("/control/daily-bonus", MakeJson(R"({"wedges":"9"})")).status, 400);

    Json offer = bob.Offer();
    Json reel = offer["gameBns"]["rlInfo"][0];
    EXPECT_EQ(reel["symbols"].Count(), 16u);
    EXPECT_EQ(bob.Offer()["gameBns"].Dump(), offer["gameBns"].Dump()) << "asking again shows the same wheel";
    const int64_t wheel = offer["gameBns"]["totWinAmt"].Int();
    EXPECT_EQ(offer["chipsOffered"].Int(),
              wheel + offer["loginBns"]["coinsOffered"].Int() + offer["lyltyBns"]["coinsOffered"].Int());

    const int64_t chips = bob.Chips(), coins = bob.Coins();
    Json paid = bob.Collect();
    EXPECT_EQ(paid["chips"]["balance"].Int(), chips + offer["chipsOffered"].Int());
    EXPECT_EQ(paid["coins"]["balance"].Int(), coins + offer["coinsOffered"].Int());
    Json again = bob.Collect();
    EXPECT_EQ(again["chips"]["balance"].Text(), paid["chips"]["balance"].Text()) << "a repeat pays nothing";
    EXPECT_EQ(bob.Chips(), chips + offer["chipsOffered"].Int());
    EXPECT_EQ(http.Get("/control/ledger").json["balanced"].Text(), "true");
}

TEST(BackendDailyBonus, TheLobbyDataSaysWhetherTodaysBonusWaits) {
    TestBackend backend({}, true);
    HttpClient http(backend.HttpPort());
    DailyPlayer cat{http, Guest(http, "cat")};
    const auto flag = [&] {
        FrameClient socket(backend.SocketPort());
        return socket.LogIn(cat.player.token)["data"]["lobby"]["ld"]["bonus"]["dailyBonus"].Text();
    };
    EXPECT_EQ(flag(), "false");
    cat.NextDays(1);
    EXPECT_EQ(flag(), "true");
    cat.Offer();
    cat.Collect();
    EXPECT_EQ(flag(), "false");
}

} // namespace hv
