/*
 * Runs the show's requests against a real test backend and reads the answers with the game's own
 * records. The fixture points the edition at the backend and signs in as a guest, because the
 * requests need that session's token. Each test first sets the show's timetable, then asks for the
 * games list to learn the current episode, and finally tries to join it.
 */
#include "app/config/EditionSettings.h"
#include "net/NetFixture.h"
#include "showgame/records/BRIXGameJoinResponse.h"
#include "showgame/records/BRIXGameList.h"
#include "showgame/records/BRIXRequest.h"

#include <chrono>
#include <gtest/gtest.h>

namespace hv::test {
namespace {

class ShowService : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        EditionSettings::UseServer(backend->BaseUrl());
        Json session = Post("/auth/guest", Json::Parse(R"({"provider":"GUST","udid":"show-1"})"))["sessionInfo"];
        NetNeighbours::Get().zentToken = session["ZentToken"].Text();
        ASSERT_FALSE(NetNeighbours::Get().zentToken.empty());
    }
    // Sends the request and runs the client until one more answer has arrived than before. If none
    // comes, the expectation fails and an empty response is returned, so that reading the last
    // answer never touches an empty list.
    HTTPResponse SendAndWait(const BRIXRequest::Ptr& request) {
        size_t before = answers.size();
        request->mResponseCB = answers.Delegate();
        EXPECT_TRUE(request->SendReq());
        EXPECT_TRUE(Pump([&] { return answers.size() > before; }));
        return answers.size() > before ? answers.list.back() : HTTPResponse{};
    }
    // Null when the list cannot be read or names no current game, so callers check it before use.
    std::shared_ptr<BRIXGame> CurrentGame() {
        auto list = BRIXGameList::Parse(SendAndWait(BRIXRequest::GetGamesList({})).responseData);
        return list ? list->CurrentGame : nullptr;
    }
    void Timetable(const char* json) { ASSERT_EQ(Call("POST", "/control/show", Json::Parse(json)).status, 200); }
};

TEST_F(ShowService, AScheduledEpisodeCountsDownAndRefusesToBeJoinedUntilItIsOnAir) {
    // Times are in seconds: the first episode starts in two minutes and lasts five.
    Timetable(R"({"first":120,"interval":600,"duration":300})");
    auto list = BRIXGameList::Parse(SendAndWait(BRIXRequest::GetGamesList({})).responseData);
    ASSERT_TRUE(list && list->CurrentGame && list->Chips && list->StreakInfo && list->SeasonScore);
    const auto& game = *list->CurrentGame;
    EXPECT_TRUE(game.StatusBool());
    EXPECT_FALSE(game.PlayLive);
    const int64_t nowMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const int64_t startIn = std::stoll(game.Date) - nowMs;
    // The date is an absolute time in milliseconds. The five seconds of slack cover the time spent
    // between setting the timetable and reading the clock.
    EXPECT_NEAR(static_cast<double>(startIn), 120'000, 5'000);
    EXPECT_FALSE(list->Chips->balance->empty());

    auto refused = SendAndWait(BRIXRequest::GameJoin({}, game.GameShowId, ""));
    EXPECT_TRUE(refused.alertinfo) << refused.responseData;
    EXPECT_NE(refused.responseStatus, ResponseStatus::Success);
}

TEST_F(ShowService, AnEpisodeOnAirIsJoinedWithItsPayTableAndAnOldOneIsNot) {
    Timetable(R"({"first":0,"interval":600,"duration":300})");
    auto game = CurrentGame();
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->PlayLive);
    // The episode has just begun its 300 seconds, so up to ten may pass before the list is read.
    EXPECT_GT(game->GameRemainingDurationInSeconds, 290);
    auto answer = SendAndWait(BRIXRequest::GameJoin({}, game->GameShowId, ""));
    auto join = BRIXGameJoinResponse::Parse(answer.responseData);
    ASSERT_TRUE(join && join->PayTableList) << answer.responseData;
    EXPECT_EQ(join->EpisodeId, game->GameShowId);
    EXPECT_FALSE(join->GameId.empty());
    EXPECT_EQ(join->PayTableList->size(), 16u);
    for (const auto& row : *join->PayTableList)
        EXPECT_TRUE(row->Visible);

    // Joining by an id other than the current episode's brings an alert instead of a game.
    EXPECT_TRUE(SendAndWait(BRIXRequest::GameJoin({}, "ep-0", "")).alertinfo);
}

TEST_F(ShowService, TheTimetableRefusesTimesThatCannotFollowEachOther) {
    // An episode of 20 seconds repeated every 10 would still be on air when the next one starts.
    for (const char* bad : {R"({"first":-1})", R"({"duration":0})", R"({"interval":10,"duration":20})"})
        EXPECT_EQ(Call("POST", "/control/show", Json::Parse(bad)).status, 400) << bad;
}

} // namespace
} // namespace hv::test
