// The player's level: the points each spin earns, where levels begin and end, and the level block pushed after
// every spin of a reel machine.
#include "backend/Levels.h"
#include "backend/TestBackend.h"

#include <gtest/gtest.h>

namespace hv {

TEST(BackendLevels, EachLevelIsLongerThanTheOneBefore) {
    struct Case {
        int64_t xp;
        int level;
        int64_t start, end;
        int percent;
    };
    for (const Case& c : {Case{0, 1, 0, 100, 0}, Case{20, 1, 0, 100, 20}, Case{99, 1, 0, 100, 99},
                          Case{100, 2, 100, 500, 0}, Case{499, 2, 100, 500, 99}, Case{500, 3, 500, 1400, 0},
                          Case{38500, 11, 38500, 50600, 0}, Case{-5, 1, 0, 100, 0}}) {
        const levels::Standing s = levels::Of(c.xp);
        EXPECT_EQ(s.level, c.level) << c.xp;
        EXPECT_EQ(s.start, c.start) << c.xp;
        EXPECT_EQ(s.end, c.end) << c.xp;
        EXPECT_EQ(s.percent, c.percent) << c.xp;
    }
}

TEST(BackendLevels, AHighBetClimbsFasterButSkipsNoLevelsAndTheTopLevelsTakeMonths) {
    // A new account at each machine's highest total bet (five by four: 10,000 on 20 lines; the one-line machine:
    // 1,000,000) and at the smallest (100).
    for (int64_t bet : {int64_t{200000}, int64_t{1000000}}) {
        Account account;
        account.data = Json::MakeObject();
        EXPECT_LE(levels::AddSpin(account, bet).level, 2) << "one spin at " << bet;
    }
    Account small;
    small.data = Json::MakeObject();
    int spins = 0;
    while (levels::Of(small).level < 2) {
        levels::AddSpin(small, 100);
        ++spins;
    }
    EXPECT_GE(spins, 30) << "level 2 at the smallest bet";
    EXPECT_LE(spins, 60);
    // Ten spins a minute at a thousand a spin, two hours a day: level 50 is months away.
    Account steady;
    steady.data = Json::MakeObject();
    for (int i = 0; i < 10 * 60 * 2 * 30; ++i)
        levels::AddSpin(steady, 1000);
    EXPECT_LT(levels::Of(steady).level, 50) << "after a month";
    EXPECT_GE(levels::Of(steady).level, 15) << "but the player gets somewhere";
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
    Json level = NextPassedOn(socket, "LEVEL_UP");
    EXPECT_EQ(level["lvl"].Text(), "1");
    EXPECT_EQ(level["xp"].Text(), "22") << "a new player's 20 points and a quarter of the bet's square root";
    EXPECT_EQ(level["lvlp"].Text(), "22");
    EXPECT_EQ(level["endpt"].Text(), "100");
    EXPECT_TRUE(level["img"].Text().ends_with("/lobby/art/tier_bronze.svg")) << level["img"].Text();

    Json control = MakeJson(R"({"xp":"99"})");
    control.SetText("id", answer["userInfo"]["id"].Text());
    ASSERT_EQ(http.Post("/control/account", control).status, 200);
    spin("100", "1");
    level = NextPassedOn(socket, "LEVEL_UP");
    EXPECT_EQ(level["lvl"].Text(), "2") << "past the level's end";
    EXPECT_EQ(level["xp"].Text(), "101");
    EXPECT_EQ(level["stpt"].Text(), "100");
    EXPECT_EQ(level["endpt"].Text(), "500");
    EXPECT_EQ(level["lvlp"].Text(), "0");
}

} // namespace hv
