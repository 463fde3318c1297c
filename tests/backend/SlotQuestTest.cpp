// The spin counters of the games: every spin reports the quest's progress over the socket, per machine, and a
// finished quest begins again; the spin meter is told on every load and every spin.
#include "backend/TestBackend.h"

#include <gtest/gtest.h>

namespace hv {

TEST(BackendSlotQuest, EverySpinCountsTowardsTheMachinesQuestWhichBeginsAgainWhenDone) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    Json session = SignInGuest(http, "quest")["sessionInfo"];
    FrameClient socket(backend.SocketPort());
    ASSERT_EQ(socket.LogIn(session["ZentToken"].Text())["success"].Text(), "true");
    auto spin = [&](const char* gameId) {
        Json body = MakeJson(R"({"betAmt":"100","linesBet":"1","gameType":"CLASSIC"})");
        body.SetText("gameId", gameId).SetText("ZentToken", session["ZentToken"].Text());
        ASSERT_TRUE(http.Post("/casino/slot-game-tournament", body).json.Has("chipBal"));
    };

    for (int i = 1; i <= 25; ++i) {
        spin("1");
        Json quest = NextPassedOn(socket, "SLOT_SPIN_COUNT");
        ASSERT_TRUE(quest.IsPresent()) << "spin " << i;
        ASSERT_EQ(quest["complete"].Int(), i);
        if (i == 1) {
            EXPECT_EQ(quest["id"].Text(), "spin-1");
            EXPECT_EQ(quest["gameId"].Text(), "1");
            EXPECT_EQ(quest["total"].Int(), 25);
            EXPECT_EQ(quest["msg"].Text(), "Spin 25 times on Royal Gems");
        }
    }
    spin("4");
    EXPECT_EQ(NextPassedOn(socket, "SLOT_SPIN_COUNT")["complete"].Int(), 1) << "each machine counts its own spins";
    spin("1");
    EXPECT_EQ(NextPassedOn(socket, "SLOT_SPIN_COUNT")["complete"].Int(), 1) << "a finished quest begins again";
}

TEST(BackendSlotQuest, EveryLoadTellsWhereTheSpinMeterStandsAndEverySpinMovesIt) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    Json session = SignInGuest(http, "meter")["sessionInfo"];
    FrameClient socket(backend.SocketPort());
    ASSERT_EQ(socket.LogIn(session["ZentToken"].Text())["success"].Text(), "true");
    auto post = [&](const char* path, const char* text) {
        Json body = MakeJson(text);
        body.SetText("ZentToken", session["ZentToken"].Text());
        return http.Post(path, body).json;
    };
    auto meter = [&](const char* key) {
        Json data = NextPassedOn(socket, key);
        return data["cp"].Text() + "/" + data["endcp"].Text() + " on " + data["gameId"].Text();
    };

    ASSERT_TRUE(post("/casino/classic-game", R"({"gameId":"1","provider":"HVN"})").Has("chipBal"));
    EXPECT_EQ(meter("CHARMS_SHOW"), "0/20 on 1") << "a machine that opens shows the meter before its first spin";
    ASSERT_TRUE(post("/casino/slot-game-tournament", R"({"gameId":"1","betAmt":"100","linesBet":"1"})").Has("chipBal"));
    EXPECT_EQ(meter("SPIN_METER"), "1/20 on 1");
    Json web = post("/casino/classic-game", R"({"gameId":"102","provider":"HVW"})");
    EXPECT_EQ(meter("CHARMS_SHOW"), "1/20 on 102") << "so does a web game";
    EXPECT_NE(web["gameUrl"].Text().find("&name=Neon%20Nights"), std::string::npos)
        << "the page is titled with the lobby's name of the game: " << web["gameUrl"].Text();
    EXPECT_EQ(web["sl"]["gameName"].Text(), "Neon Nights");
}

} // namespace hv
