// The happy hour: its start and end are pushed to the players, and while it runs its machines pay every win twice,
// in the answer and in the ledger alike.
#include "backend/TestBackend.h"

#include <gtest/gtest.h>

#include <vector>

namespace hv {

namespace {

/// Thirty spins of the five-by-four machine by a new guest; each spin's win.
std::vector<int64_t> Spins(HttpClient& http, const GuestPlayer& player) {
    std::vector<int64_t> wins;
    for (int i = 0; i < 30; ++i) {
        Json answer =
            http.Post("/casino/slot-game-tournament",
                      WithToken(player, R"({"gameId":"1","gameType":"CLASSIC","betAmt":"100","linesBet":"20"})"))
                .json;
        int64_t lines = 0;
        for (const Json& line : answer["paylines"].Elements())
            lines += line["totAmt"].Int();
        EXPECT_EQ(lines, answer["totWinAmt"].Int()) << "the lines add up to the win told";
        wins.push_back(answer["totWinAmt"].Int());
    }
    return wins;
}

} // namespace

TEST(BackendEvents, AHappyHourIsToldToThePlayersAndDoublesItsMachinesWinsUntilItEnds) {
    TestBackend plain, happy;
    HttpClient plainHttp(plain.HttpPort()), happyHttp(happy.HttpPort());
    GuestPlayer one = Guest(plainHttp, "events"), two = Guest(happyHttp, "events");
    FrameClient socket(happy.SocketPort());
    ASSERT_EQ(socket.LogIn(two.token)["success"].Text(), "true");

    EXPECT_EQ(happyHttp.Post("/control/happy-hour", MakeJson(R"({"minutes":"2"})")).status, 400) << "no games";
    Json started = happyHttp.Post("/control/happy-hour", MakeJson(R"({"minutes":"2","games":["1"]})")).json;
    EXPECT_EQ(started["remainingSeconds"].Text(), "120");
    Json toast = socket.Receive()["params"]["response"]["notif"];
    EXPECT_EQ(toast["key"].Text(), "HAPPY_HOUR");
    EXPECT_EQ(toast["typ"].Text(), "2");
    EXPECT_EQ(toast["data"]["remainingTime"].Text(), "2") << "minutes, in the toast";
    EXPECT_EQ(toast["data"]["casinoGameList"][0].Text(), "happy_hour_1.svg");
    Json events = NextPassedOn(socket, "HOURS_EVENT");
    EXPECT_EQ(events["btnEnable"].Text(), "true");
    EXPECT_EQ(events["eventList"][0]["eventType"].Text(), "HAPPYHOURS");
    EXPECT_EQ(events["eventList"][0]["remainingTime"].Text(), "120") << "seconds, in the list";
    EXPECT_EQ(happyHttp.Get("/lobby/art/happy_hour_1.svg").status, 200);

    const std::vector<int64_t> base = Spins(plainHttp, one), doubled = Spins(happyHttp, two);
    int64_t won = 0;
    for (size_t i = 0; i < base.size(); ++i) {
        EXPECT_EQ(doubled[i], 2 * base[i]) << "spin " << i;
        won += base[i];
    }
    EXPECT_GT(won, 0) << "some spin won";
    const auto chips = [](HttpClient& http, const GuestPlayer& p) {
        return http.Get("/control/account?id=" + p.id).json["chips"].Int();
    };
    EXPECT_EQ(chips(happyHttp, two) - chips(plainHttp, one), won) << "the ledger paid the doubled wins";

    happyHttp.Post("/control/happy-hour", MakeJson(R"({"minutes":"0"})"));
    Json ended; // past the thirty spins' own pushes
    for (int i = 0; i < 400 && !ended.IsPresent(); ++i) {
        Json notif = socket.Receive()["params"]["response"]["notif"];
        if (!notif.IsPresent()) break;
        if (notif["key"].Text() == "HOURS_EVENT") ended = notif["data"];
    }
    EXPECT_EQ(ended["btnEnable"].Text(), "false");
    EXPECT_EQ(Spins(happyHttp, two), Spins(plainHttp, one)) << "the end ends the bonus";
}

} // namespace hv
