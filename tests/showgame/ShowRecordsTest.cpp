/*
 * Checks what the show's requests send and how its answers are read, without a service. The
 * request tests build each request through BRIXRequest, then compare its body, path, type and
 * priority with fixed values, after the fixture has set a known token. The record tests feed JSON
 * to the Parse functions and look at what comes back. Much of this concerns absence: a null record
 * or list means the part was not sent or held nothing usable, and callers rely on that to leave
 * what is on screen alone.
 */
#include "app/config/EditionSettings.h"
#include "net/NetNeighbours.h"
#include "showgame/records/BRIXAddOrAutoPickResponse.h"
#include "showgame/records/BRIXGameJoinResponse.h"
#include "showgame/records/BRIXGameList.h"
#include "showgame/records/BRIXRequest.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace hv::test {
namespace {

class ShowRequests : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The token goes into each body, so it must be set before a request is built for the
        // expected texts below to match.
        NetNeighbours::Get().zentToken = "tok";
    }
    // Reads back the text that would be posted, so the checks see the request after it has been
    // turned into JSON.
    static Json Body(const BRIXRequest::Ptr& request) { return Json::Parse(request->GetPostData()); }
};

TEST_F(ShowRequests, BodiesStartWithTheTokenAndCarryOnlyTheKeysThatHaveValues) {
    struct Case {
        BRIXRequest::Ptr request;
        const char* path;
        const char* body;
    };
    // Bodies are compared as dumped text, which fixes the order of the keys as well as their
    // presence. Numbers are sent as text: cases 3 and 12 become "3" and "12", and the swapped case
    // 9 becomes "9". Empty strings and empty lists leave their key out altogether.
    const Case cases[] = {
        {BRIXRequest::GetGamesList({}, true), "/tvshows/game/get/active",
         R"({"ZentToken":"tok","showName":"BRIX","gameMode":"LIVE"})"},
        {BRIXRequest::GameJoin({}, "ep-1", ""), "/tvshows/game/join",
         R"({"ZentToken":"tok","showName":"BRIX","gameShowId":"ep-1"})"},
        {BRIXRequest::GameJoin({}, "ep-1", "g7"), "/tvshows/game/join",
         R"({"ZentToken":"tok","showName":"BRIX","gameShowId":"ep-1","gameId":"g7"})"},
        // An answer to an offer: no cases.
        {BRIXRequest::AddPicks({}, "g", "BO", {}, "DEAL", "2", {}), "/tvshows/game/brix/add/picks/V2.0",
         R"({"ZentToken":"tok","gameId":"g","eventType":"BO","type":"SEL","pickType":"DEAL","roundNo":"2"})"},
        // A take-home pick: one case, no answer and no round.
        {BRIXRequest::AddPicks({}, "g", "TH", {7}, "", "", {}), "/tvshows/game/brix/add/picks/V2.0",
         R"({"ZentToken":"tok","gameId":"g","eventType":"TH","type":"SEL","boxNos":["7"]})"},
        {BRIXRequest::AddPicks({}, "g", "PBXS", {3, 12}, "", "1", {4}), "/tvshows/game/brix/add/picks/V2.0",
         R"({"ZentToken":"tok","gameId":"g","eventType":"PBXS","type":"SEL","boxNos":["3","12"],"roundNo":"1","ebxNos":["4"]})"},
        {BRIXRequest::AutoPick({}, "g", "", {}), "/tvshows/game/brix/autopick", R"({"ZentToken":"tok","gameId":"g"})"},
        {BRIXRequest::AutoPick({}, "g", "3", {1, 2}), "/tvshows/game/brix/autopick",
         R"({"ZentToken":"tok","gameId":"g","roundNo":"3","ebxNos":["1","2"]})"},
        {BRIXRequest::GameSummary({}, "ep-1"), "/tvshows/game/summary", R"({"ZentToken":"tok","episodeId":"ep-1"})"},
        {BRIXRequest::SwapPicks({}, "g", 9), "/tvshows/game/brix/swap/picks",
         R"({"ZentToken":"tok","gameId":"g","boxNo":"9"})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Body(c.request).Dump(), c.body);
        EXPECT_EQ(c.request->mRequestMethod, c.path);
        EXPECT_EQ(c.request->mRequestType, RequestType::POST);
        EXPECT_EQ(c.request->Priority(), HttpRequestPriority::DEFAULT);
    }
}

TEST_F(ShowRequests, TheAddressJoinsTheServiceAndThePathWithOneSlashAndNoAddressSendsNothing) {
    // The address ends with a slash and the path starts with one; simply joined they would give
    // "7000//tvshows".
    EditionSettings::UseServer("http://127.0.0.1:7000/");
    EXPECT_EQ(BRIXRequest::GameSummary({}, "e")->GetRequestUrl(), "http://127.0.0.1:7000/tvshows/game/summary");
    // Overrides only the address, so the request below is complete except for having nowhere to
    // go.
    struct Empty final : TVShowRequest {
        std::string SERVER_URL() const override { return ""; }
    };
    auto request = HTTPRequest::Make<Empty>(RequestType::POST, URIList::NONE, {}, Json::MakeObject());
    request->mRequestMethod = BRIXRequest::BRIXRequestMethod::METHOD_BRIX_GAME_JOIN;
    // SendReq reports the missing address through its result, and a caller that ignores it would
    // wait for an answer that never comes.
    EXPECT_FALSE(request->SendReq());
}

TEST(ShowRecords, TheJoinAnswerTellsNoListFromAnEmptyOne) {
    // Empty text, an empty object and an array are no join answer, and each gives null instead of
    // a record full of defaults.
    EXPECT_FALSE(BRIXGameJoinResponse::Parse(""));
    EXPECT_FALSE(BRIXGameJoinResponse::Parse("{}"));
    EXPECT_FALSE(BRIXGameJoinResponse::Parse("[1]"));

    // The round number arrives as text and is read as 2. Both lists are present but empty, and
    // they come back null just as if they had not been sent.
    auto bare = BRIXGameJoinResponse::Parse(R"({"roundId":"2","payTable":[],"fImg":[]})");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->RoundId, 2);
    EXPECT_EQ(bare->GameId, "") << "no game id reads as empty text";
    EXPECT_FALSE(bare->PayTableList) << "an empty pay table leaves the one on screen";
    EXPECT_FALSE(bare->FeatureImageURLLsit);
    EXPECT_FALSE(bare->StreakInfo);
    EXPECT_FALSE(bare->SeasonScore);

    // Flags are sent as the text "true". The second pay row has no "visible" key, to show that a
    // missing flag reads as false.
    auto full = BRIXGameJoinResponse::Parse(
        R"({"showDefaultMsg":"true","gameId":"g","episodeId":"e","payTable":[{"pay":"100","visible":"true"},{"pay":"5"}],
            "fImg":["a.png"],"streakInfo":{"currentStreak":"3","coins":{"balance":"40"}},"sScore":{"balance":"900"}})");
    ASSERT_TRUE(full && full->PayTableList && full->StreakInfo && full->SeasonScore);
    ASSERT_EQ(full->PayTableList->size(), 2u);
    EXPECT_TRUE(full->ShowDefaultMessage);
    EXPECT_EQ((*full->PayTableList)[0]->Pay, "100");
    EXPECT_TRUE((*full->PayTableList)[0]->Visible);
    EXPECT_FALSE((*full->PayTableList)[1]->Visible) << "an amount without \"visible\" is out of play";
    EXPECT_EQ(full->FeatureImageURLLsit->front(), "a.png");
    EXPECT_EQ(full->StreakInfo->Streak, "3");
    EXPECT_EQ(full->StreakInfo->UserEntry, "");
    EXPECT_EQ(*full->StreakInfo->Coins->balance, "40");
    EXPECT_EQ(*full->SeasonScore->balance, "900");
}

TEST(ShowRecords, AGameIsScheduledOnlyByAnExactY) {
    EXPECT_FALSE(BRIXGame::Parse(Json::Parse("{}")));
    // The first element names the pair type and the braces after it are converted to that. Status
    // is an exact match, so neither "y" nor "YES" schedules a game.
    for (auto [status, scheduled] : {std::pair{"Y", true}, {"y", false}, {"", false}, {"YES", false}}) {
        auto game = BRIXGame::Parse(Json::Parse(std::string(R"({"gameShowId":"1","status":")") + status + "\"}"));
        ASSERT_TRUE(game);
        EXPECT_EQ(game->StatusBool(), scheduled) << status;
    }
    // Durations are accepted as text ("120") and as a number (30.5). The game has no id, and still
    // counts as a game because the object is not empty.
    auto game = BRIXGame::Parse(Json::Parse(R"({"playLive":"true","gameDuration":"120","gameRemainDuration":30.5})"));
    EXPECT_TRUE(game->PlayLive);
    EXPECT_FLOAT_EQ(game->GameTotalDurationInSeconds, 120);
    EXPECT_FLOAT_EQ(game->GameRemainingDurationInSeconds, 30.5f);
}

TEST(ShowRecords, APickAnswerTellsNoCasesFromNone) {
    EXPECT_FALSE(BRIXAddOrAutoPickResponse::Parse("{}"));
    // Coins alone are enough for an answer, and the selection stays null because boxNos was not
    // sent.
    auto none = BRIXAddOrAutoPickResponse::Parse(R"({"coins":{"balance":"7"}})");
    ASSERT_TRUE(none && none->SuitCaseBalance);
    EXPECT_EQ(*none->SuitCaseBalance->Balance, "7");
    EXPECT_FALSE(none->BoxSelectionList);
    // Case numbers may be mixed text and numbers; "3" and 12 both end up as ints.
    auto picked = BRIXAddOrAutoPickResponse::Parse(R"({"boxNos":["3",12]})");
    ASSERT_TRUE(picked->BoxSelectionList);
    EXPECT_EQ(*picked->BoxSelectionList, (std::vector<int>{3, 12}));
    // Unlike the join answer's lists, an empty boxNos is kept as an empty list, so a caller can
    // tell "no cases picked" from "nothing said about cases".
    EXPECT_TRUE(BRIXAddOrAutoPickResponse::Parse(R"({"boxNos":[]})")->BoxSelectionList->empty());
}

TEST(ShowRecords, TheGamesListReadsEachPartOnlyWhenSent) {
    EXPECT_FALSE(BRIXGameList::Parse("{}"));
    // An empty chips object makes the answer a list, yet gives no Chips record: emptiness is
    // judged again at each level.
    auto bare = BRIXGameList::Parse(R"({"chips":{}})");
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->LHEnabled) << "the slots area is open unless the list says otherwise";
    EXPECT_FALSE(bare->Chips);
    EXPECT_FALSE(bare->CarouselViewList);
    EXPECT_FALSE(bare->Games);

    // The first game and the second button are both empty objects, and they are treated
    // differently: the game is dropped, leaving one, while the button is kept, leaving two.
    auto list = BRIXGameList::Parse(
        R"({"LHEnabled":false,"currentGame":{"gameShowId":"ep-2"},"games":[{},{"gameShowId":"ep-2"}],
        "homeCarousel":{"imageBaseUrl":"http://h/","popupList":[{"popupType":"DRAW","title":"T",
          "btnList":[{"label":"Enter","enable":"true","cutOffDate":"1700000000000","policyUrlInfo":{"termsUrl":"t"}},{}]}]}})");
    ASSERT_TRUE(list && list->CurrentGame && list->CarouselViewList && list->CarouselViewList->CarouselList);
    EXPECT_FALSE(list->LHEnabled);
    EXPECT_EQ(list->CurrentGame->GameShowId, "ep-2");
    EXPECT_EQ(list->Games->size(), 1u) << "an empty game is no game";
    const auto& page = list->CarouselViewList->CarouselList->front();
    EXPECT_EQ(page->PopupType, "DRAW");
    ASSERT_EQ(page->ButtonList->size(), 2u);
    EXPECT_EQ(*(*page->ButtonList)[0]->DrawEndDate, "1700000000000");
    EXPECT_EQ((*page->ButtonList)[0]->PolicyInfo->TermsUrl, "t");
    EXPECT_FALSE((*page->ButtonList)[0]->DrawEndStatusMessage);
    EXPECT_FALSE((*page->ButtonList)[1]->PolicyInfo) << "an empty button is still a button, without links";
    // The view itself is still made from its base address; only its list of pages is null when no
    // entry was sent.
    EXPECT_FALSE(CarouseView::Parse(Json::Parse(R"({"imageBaseUrl":"x","popupList":[]})"))->CarouselList);
}

} // namespace
} // namespace hv::test
