// The daily goals and the journey: spins move them on, each goal or quest reached pays once through the ledger and
// is told over the socket, the goals start again on a new day, and the quest routes answer where they stand.
#include "backend/TestBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace hv {

namespace {

/// A guest signed in over both ports, who spins the five-by-four machine at its smallest bet.
class BackendQuests : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(socket.LogIn(player.token)["success"].Text(), "true"); }

    /// The spin's answered balance.
    int64_t Spin() {
        Json body = WithToken(player, R"({"gameId":"1","gameType":"CLASSIC","betAmt":"100","linesBet":"1"})");
        Json answer = http.Post("/casino/slot-game-tournament", body).json;
        EXPECT_TRUE(answer.Has("chipBal"));
        return answer["chipBal"].Int();
    }

    void SetProgress(const char* goals) {
        Json body = MakeJson(R"({})");
        body.SetText("id", player.id).Set("goals", MakeJson(goals));
        ASSERT_EQ(http.Post("/control/account", body).status, 200);
    }

    int64_t Chips() { return http.Get("/control/account?id=" + player.id).json["chips"].Int(); }

    Json Quest(const char* type) {
        Json body = WithToken(player, "{}");
        body.SetText("type", type);
        return http.Post("/quests/daily-quest", body).json;
    }

    /// Every notification pushed until one of `key` (that one included), by key; at most 40 messages.
    std::vector<Json> PushesUntil(std::string_view key) {
        std::vector<Json> seen;
        for (int i = 0; i < 40; ++i) {
            Json notif = socket.Receive()["params"]["response"]["notif"];
            if (!notif.IsPresent()) break;
            seen.push_back(notif);
            if (notif["key"].Text() == key) break;
        }
        return seen;
    }

    static int Count(const std::vector<Json>& pushes, std::string_view key) {
        return static_cast<int>(
            std::count_if(pushes.begin(), pushes.end(), [&](const Json& n) { return n["key"].Text() == key; }));
    }

    TestBackend backend;
    HttpClient http{backend.HttpPort()};
    GuestPlayer player = Guest(http, "goals");
    FrameClient socket{backend.SocketPort()};
};

} // namespace

TEST_F(BackendQuests, AGoalReachedPaysOnceAfterTheSpinAndIsToldAsAPopupAndACount) {
    SetProgress(R"({"spins":"19"})");
    const int64_t afterSpin = Spin();
    std::vector<Json> pushes = PushesUntil("DAILY_GOALS");
    ASSERT_EQ(Count(pushes, "DAILY_GOAL_REWARD"), 1);
    const Json reward = *std::find_if(pushes.begin(), pushes.end(),
                                      [](const Json& n) { return n["key"].Text() == "DAILY_GOAL_REWARD"; });
    EXPECT_EQ(reward["typ"].Text(), "0");
    EXPECT_EQ(reward["vtyp"].Text(), "T1");
    EXPECT_EQ(reward["data"]["complete"].Text(), "1");
    EXPECT_EQ(reward["data"]["total"].Text(), "3");
    EXPECT_EQ(reward["data"]["chips"]["purchased"].Text(), "5000");
    EXPECT_EQ(reward["data"]["chips"]["balance"].Int(), afterSpin + 5000) << "the spin answers its own balance";
    EXPECT_EQ(pushes.back()["data"]["complete"].Text(), "1");
    EXPECT_EQ(Chips(), afterSpin + 5000);

    // Counted down and reached again the same day: nothing more is paid or told.
    SetProgress(R"({"spins":"19"})");
    const int64_t again = Spin();
    EXPECT_EQ(Count(PushesUntil("LEVEL_UP"), "DAILY_GOAL_REWARD"), 0);
    EXPECT_EQ(Chips(), again);
    EXPECT_EQ(Quest("GROUP")["quests"][0]["status"].Text(), "COMP");

    // A new day starts the goals again, and the same goal pays again.
    ASSERT_EQ(http.Post("/control/calendar", MakeJson(R"({"days":"1"})")).status, 200);
    Json today = Quest("GROUP");
    EXPECT_EQ(today["obtainedCnt"].Text(), "0");
    EXPECT_EQ(today["quests"][0]["obtainedCnt"].Text(), "0");
    EXPECT_EQ(today["quests"][0]["status"].Text(), "ACTV");
    SetProgress(R"({"spins":"19"})");
    const int64_t nextDay = Spin();
    EXPECT_EQ(Count(PushesUntil("DAILY_GOAL_REWARD"), "DAILY_GOAL_REWARD"), 1);
    EXPECT_EQ(Chips(), nextDay + 5000);
}

TEST_F(BackendQuests, TheLastGoalOfADayPaysTheSetAndTheGroupShowsCountsWithinTheirTargets) {
    SetProgress(R"({"spins":"3","bets":"999999"})");
    Json group = Quest("GROUP");
    EXPECT_EQ(group["id"].Text(), "daily");
    EXPECT_EQ(group["originalCnt"].Text(), "3");
    EXPECT_EQ(group["obtainedCnt"].Text(), "1") << "a goal set past its target counts as reached";
    EXPECT_EQ(group["status"].Text(), "PROG");
    ASSERT_EQ(group["quests"].Count(), 3u);
    EXPECT_EQ(group["quests"][1]["obtainedCnt"].Text(), "50000") << "never past the target";
    EXPECT_EQ(group["quests"][0]["status"].Text(), "PROG");
    EXPECT_EQ(group["currentQuest"][0].Text(), "spins");
    const int64_t dayEnd = group["expiryDate"].Int();
    EXPECT_EQ(dayEnd % (int64_t{24} * 3600 * 1000), 0);

    SetProgress(R"({"spins":"19","wins":"999999"})");
    const int64_t afterSpin = Spin();
    std::vector<Json> pushes = PushesUntil("DAILY_GOALS");
    ASSERT_EQ(Count(pushes, "DAILY_GOAL_REWARD"), 1);
    const Json reward = *std::find_if(pushes.begin(), pushes.end(),
                                      [](const Json& n) { return n["key"].Text() == "DAILY_GOAL_REWARD"; });
    EXPECT_EQ(reward["data"]["complete"].Text(), "3");
    EXPECT_EQ(reward["data"]["chips"]["purchased"].Text(), "30000") << "the goal's 5,000 and the set's 25,000";
    EXPECT_EQ(Chips(), afterSpin + 30000);
    EXPECT_EQ(Quest("GROUP")["status"].Text(), "COMP");
    EXPECT_EQ(Quest("GROUP")["currentQuest"].Count(), 0u);
}

TEST_F(BackendQuests, AJourneyQuestReachedPaysAndTheRoadMovesToTheNextStage) {
    Json list = http.Post("/user/get/quest/ids", WithToken(player, "{}")).json;
    ASSERT_EQ(list.Count(), 2u);
    EXPECT_EQ(list[1]["type"].Text(), "JOURNEY");

    Json body = MakeJson(R"({"goals":{"journeyQuest":"2","journeyCount":"29"}})");
    body.SetText("id", player.id);
    ASSERT_EQ(http.Post("/control/account", body).status, 200);
    Json journey = Quest("JOURNEY");
    EXPECT_EQ(journey["currentGroup"][0].Text(), "stage-1");
    EXPECT_EQ(journey["group"][0]["currentQuest"][0].Text(), "stage-1-3");
    EXPECT_EQ(journey["group"][0]["quests"][2]["obtainedCnt"].Text(), "29");
    EXPECT_TRUE(journey["avatar"].Text().ends_with("/lobby/art/journey_avatar.svg"));

    const int64_t afterSpin = Spin();
    std::vector<Json> pushes = PushesUntil("JOURNEY_QUEST_REWARD");
    ASSERT_EQ(Count(pushes, "JOURNEY_QUEST_REWARD"), 1);
    EXPECT_EQ(pushes.back()["data"]["chips"]["purchased"].Text(), "5000");
    EXPECT_EQ(Chips(), afterSpin + 5000);
    journey = Quest("JOURNEY");
    EXPECT_EQ(journey["currentGroup"][0].Text(), "stage-2");
    EXPECT_EQ(journey["group"][0]["status"].Text(), "COMP");
    EXPECT_EQ(journey["group"][1]["currentQuest"][0].Text(), "stage-2-1");
    EXPECT_EQ(journey["obtainedCnt"].Text(), "3");

    Json other = WithToken(player, R"({"type":"GROUP","id":"nothing"})");
    EXPECT_EQ(AlertCode(http.Post("/quests/daily-quest", other).json), "1001");
}

} // namespace hv
