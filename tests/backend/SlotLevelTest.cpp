// The player's level: the points each spin earns, where levels begin and end, and the level block pushed after
// every spin of a reel machine.
#include "backend/Levels.h"
#include "backend/TestBackend.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

/// The data of the next level notification, skipping the other pushes (the meter's and the quest's).
Json NextLevel(FrameClient& socket) {
    for (int i = 0; i < 10; ++i) {
        Json message = socket.Receive();
        if (!message.IsPresent()) return Json();
        Json notif = message["params"]["response"]["notif"];
        if (notif["key"].Text() == "LEVEL_UP") {
            EXPECT_EQ(notif["typ"].Text(), "1") << "passed on inside the client, never a pop-up";
            return notif["data"];
        }
    }
    return Json();
}

} // namespace

TEST(BackendLevels, EachLevelIsLongerThanTheOneBefore) {
    struct Case {
        int64_t xp;
        int level;
        int64_t start, end;
        int percent;
    };
    for (const Case& c :
         {Case{0, 1, 0, 500, 0}, Case{120, 1, 0, 500, 24}, Case{499, 1, 0, 500, 99}, Case{500, 2, 500, 1500, 0},
          Case{1499, 2, 500, 1500, 99}, Case{1500, 3, 1500, 3000, 0}, Case{-5, 1, 0, 500, 0}}) {
        const levels::Standing s = levels::Of(c.xp);
        EXPECT_EQ(s.level, c.level) << c.xp;
        EXPECT_EQ(s.start, c.start) << c.xp;
        EXPECT_EQ(s.end, c.end) << c.xp;
        EXPECT_EQ(s.percent, c.percent) << c.xp;
    }
}

TEST(BackendLevels, EverySpinEarnsPointsAndPushesTheLevelBlock) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    Json answer = SignInGuest(http, "level");
    Json session = answer["sessionInfo"];
    FrameClient socket(backend.SocketPort());
    ASSERT_EQ(socket.LogIn(session["ZentToken"].Text())["success"].Text(), "true");
    auto spin = [&](const char* bet, const char* lines) {
        Json body = MakeJson(R"({"gameId":"1","gameType":"CLASSIC"})");
        body.SetText("betAmt", bet).SetText("linesBet", lines).SetText("ZentToken", session["ZentToken"].Text());
        ASSERT_TRUE(http.Post("/casino/slot-game-tournament", body).json.Has("chipBal"));
    };

    spin("100", "1");
    Json level = NextLevel(socket);
    EXPECT_EQ(level["lvl"].Text(), "1");
    EXPECT_EQ(level["xp"].Text(), "130") << "a new player's 120 points and one for every ten chips bet";
    EXPECT_EQ(level["lvlp"].Text(), "26");
    EXPECT_EQ(level["endpt"].Text(), "500");
    EXPECT_TRUE(level["img"].Text().ends_with("/lobby/art/tier_bronze.svg")) << level["img"].Text();

    Json control = MakeJson(R"({"xp":"495"})");
    control.SetText("id", answer["userInfo"]["id"].Text());
    ASSERT_EQ(http.Post("/control/account", control).status, 200);
    spin("100", "1");
    level = NextLevel(socket);
    EXPECT_EQ(level["lvl"].Text(), "2") << "past the level's end";
    EXPECT_EQ(level["xp"].Text(), "505");
    EXPECT_EQ(level["stpt"].Text(), "500");
    EXPECT_EQ(level["endpt"].Text(), "1500");
    EXPECT_EQ(level["lvlp"].Text(), "0");
}

} // namespace hv
