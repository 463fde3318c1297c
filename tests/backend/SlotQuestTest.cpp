// The spin counters of the games: every spin reports the quest's progress over the socket, per machine, and a
// finished quest begins again; the spin meter is told on every load and every spin.
#include "backend/TestBackend.h"

#include <gtest/gtest.h>

namespace hv {

/// A guest signed in over both the REST port and the socket, who posts with its session token.
class BackendSlotQuest : public ::testing::Test {
protected:
    // The login runs before each test body, so the pushes a spin causes have a socket to arrive
    // on. A failed assertion here keeps the body from running at all.
    void SetUp() override { ASSERT_EQ(socket.LogIn(token)["success"].Text(), "true"); }

    // Adds the session token to the given text and hands back the answer's JSON alone; the HTTP
    // status is dropped, so callers judge success by a member such as chipBal.
    Json Post(const char* path, const char* text) {
        Json body = MakeJson(text);
        body.SetText("ZentToken", token);
        return http.Post(path, body).json;
    }

    // The order of these members matters: they are initialized from top to bottom, and each needs
    // one above it (a port from the backend, a token through the client). They are destroyed in
    // reverse, so the socket goes before the backend it is connected to.
    TestBackend backend;
    HttpClient http{backend.HttpPort()};
    std::string token = SignInGuest(http, "quest")["sessionInfo"]["ZentToken"].Text();
    FrameClient socket{backend.SocketPort()};
};

TEST_F(BackendSlotQuest, EverySpinCountsTowardsTheMachinesQuestWhichBeginsAgainWhenDone) {
    auto spin = [&](const char* gameId) {
        Json body = MakeJson(R"({"betAmt":"100","linesBet":"1","gameType":"CLASSIC"})");
        body.SetText("gameId", gameId).SetText("ZentToken", token);
        ASSERT_TRUE(http.Post("/casino/slot-game-tournament", body).json.Has("chipBal"));
    };

    // The count runs from 1 to 25 and the last spin still reports 25, not 0: a finished quest
    // stays at its total until the machine's next spin.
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
    // Machine 1 stands at 25 of 25 here, so a shared counter would not give 1 for machine 4. The
    // spin after it, back on machine 1, reports 1 rather than 26.
    spin("4");
    EXPECT_EQ(NextPassedOn(socket, "SLOT_SPIN_COUNT")["complete"].Int(), 1) << "each machine counts its own spins";
    spin("1");
    EXPECT_EQ(NextPassedOn(socket, "SLOT_SPIN_COUNT")["complete"].Int(), 1) << "a finished quest begins again";
}

TEST_F(BackendSlotQuest, JoiningATournamentKeepsTheMachinesQuest) {
    // Reads the push that its own spin caused and returns the count after that spin, so the calls
    // below can be compared as plain numbers.
    auto spin = [&](const char* mode) {
        Json body = MakeJson(R"({"gameId":"1","betAmt":"100","linesBet":"1"})");
        body.SetText("gameType", mode).SetText("ZentToken", token);
        EXPECT_TRUE(http.Post("/casino/slot-game-tournament", body).json.Has("chipBal"));
        return NextPassedOn(socket, "SLOT_SPIN_COUNT")["complete"].Int();
    };
    // 22 spins and the checked one make 23, which leaves room below the total of 25: the
    // tournament spin can report 24 without the quest beginning again.
    for (int i = 0; i < 22; ++i)
        spin("CLASSIC");
    EXPECT_EQ(spin("CLASSIC"), 23);
    ASSERT_TRUE(Post("/casino/tournament-start-data", R"({"gameId":"1","gameType":"TOURNAMENT"})").IsPresent());
    // The joining request names no bet. Were it counted as a spin, the next one would report 25
    // instead of 24.
    ASSERT_TRUE(Post("/casino/slot-game-tournament", R"({"gameId":"1","provider":"HVN","gameType":"TOURNAMENT"})")
                    .Has("chipBal"));
    EXPECT_EQ(spin("TOURNAMENT"), 24) << "the quest goes on where it was";
}

TEST_F(BackendSlotQuest, EveryLoadTellsWhereTheSpinMeterStandsAndEverySpinMovesIt) {
    // Folds the meter into one string, so that "1/20 on 102" checks the progress, its end and the
    // game in a single comparison.
    auto meter = [&](const char* key) {
        Json data = NextPassedOn(socket, key);
        return data["cp"].Text() + "/" + data["endcp"].Text() + " on " + data["gameId"].Text();
    };

    ASSERT_TRUE(Post("/casino/classic-game", R"({"gameId":"1","provider":"HVN"})").Has("chipBal"));
    EXPECT_EQ(meter("CHARMS_SHOW"), "0/20 on 1") << "a machine that opens shows the meter before its first spin";
    ASSERT_TRUE(Post("/casino/slot-game-tournament", R"({"gameId":"1","betAmt":"100","linesBet":"1"})").Has("chipBal"));
    EXPECT_EQ(meter("SPIN_METER"), "1/20 on 1");
    Json web = Post("/casino/classic-game", R"({"gameId":"102","provider":"HVW"})");
    // Game 102 has not been spun, yet its meter shows the one spin made on game 1: unlike the
    // quest, the meter's progress is shared between the two games.
    EXPECT_EQ(meter("CHARMS_SHOW"), "1/20 on 102") << "so does a web game";
    EXPECT_NE(web["gameUrl"].Text().find("&name=Neon%20Nights"), std::string::npos)
        << "the page is titled with the lobby's name of the game: " << web["gameUrl"].Text();
    EXPECT_EQ(web["sl"]["gameName"].Text(), "Neon Nights");
}

} // namespace hv
