// The spin quest of the machines: every spin reports the quest's progress over the socket, per machine, and a
// finished quest begins again.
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

} // namespace hv
