/*
 * Checks the slot requests in two ways: the first tests build them and read their bodies, method
 * keys and flags, while the last one plays against the test backend. That one loads a game, takes
 * its starting balance and follows it through thirty spins, comparing each answer with its own sum
 * and the ledger with the final one. It then spends a second game's balance below the stake to see
 * a spin refused.
 */
#include "SlotBackend.h"
#include "base/Decimal.h"
#include "slots/records/SlotGameResponse.h"
#include "slots/records/SlotGameSpinResponse.h"

#include <gtest/gtest.h>

namespace hv::test {
namespace {

Json Body(const CasinoSlotRequest::Ptr& request) { return Json::Parse(request->GetPostData()); }

TEST(CasinoSlotRequest, BodiesCarryOnlyTheKeysThatHaveValues) {
    // Empty text and zeros stand for "not given" and send no key, so cp and ipp appear only in the
    // second request, as "3" and "12".
    auto lobby = CasinoSlotRequest::CreateSlotLobbyRequest({}, false, "", true, "", 0, 0);
    EXPECT_EQ(Body(lobby).Dump(), R"({"embIosApp":"True"})");
    lobby = CasinoSlotRequest::CreateSlotLobbyRequest({}, true, "VIP", false, "c2", 3, 12);
    EXPECT_EQ(Body(lobby).Dump(), R"({"lobby":"VIP","embIosApp":"False","cp":"3","ipp":"12","cid":"c2"})");
    // The flag follows the second argument, which leaves no trace in the body.
    EXPECT_TRUE(lobby->HasFlag(RequestPropertyKey::PARALLEL));
    EXPECT_EQ(lobby->REQUEST_METHOD_KEY(), URIList::GET_CASINO_LOBBY);

    auto search = CasinoSlotRequest::CreateSlotGameSearchRequest({}, false, "", true, "", "gem", true);
    // The search writes the flag as "true", where the lobby request writes "True"; the exact
    // spelling is part of what is checked.
    EXPECT_EQ(Body(search).Dump(), R"({"embIosApp":"true","sKey":"gem"})");

    // Switching a favourite on or off changes the key, not a value: the same id goes under
    // enableList or disableList.
    auto off = CasinoSlotRequest::CreateAddToFavorites({}, false, "4", false, "STA");
    EXPECT_EQ(Body(off).Dump(), R"({"disableList":["4"],"type":"STA"})");
    EXPECT_TRUE(Body(CasinoSlotRequest::CreateAddToFavorites({}, false, "4", true, "STA")).Has("enableList"));

    // No mode means no gameType, yet the spin still goes out under the tournament key. Loading a
    // game without a mode differs: its key is NONE.
    auto spin = CasinoSlotRequest::CreateSlotSpinRequest("1", "", "20", {}, false, SlotGamePlayMode::None);
    EXPECT_EQ(Body(spin).Dump(), R"({"gameId":"1","linesBet":"20"})");
    EXPECT_EQ(spin->REQUEST_METHOD_KEY(), URIList::GET_SLOT_GAME_TOURNAMENT);
    // For a bonus spin the key is NONE whatever the Classic mode would have chosen, but the mode
    // is still written into the body.
    auto bonusSpin = CasinoSlotRequest::CreateSlotSpinRequest("9", "5", "1", {}, true, SlotGamePlayMode::Classic);
    EXPECT_EQ(bonusSpin->REQUEST_METHOD_KEY(), URIList::NONE);
    EXPECT_EQ(Body(bonusSpin)["gameType"].Text(), "CLASSIC");

    auto start = CasinoSlotRequest::GetTournamentStartDetails("CLASSIC", "1", "", {}, "");
    EXPECT_EQ(Body(start).Dump(), R"({"gameId":"1","gameType":"CLASSIC"})");
    EXPECT_FALSE(Body(CasinoSlotRequest::GetTournamentStartDetails("", "1", "p", {}, "")).Has("gameType"));
    EXPECT_FALSE(Body(CasinoSlotRequest::CreateGlobalLeaderboardRequest({}, "")).Has("cp"));
}

TEST(CasinoSlotRequest, GameLoadKeysFollowTheMode) {
    struct Case {
        SlotGamePlayMode mode;
        bool bonus;
        URIList key;
        bool parallel;
    };
    // The last case repeats Classic with the bonus flag set, which overrides the mode's key and
    // also makes the load parallel.
    for (auto c : {Case{SlotGamePlayMode::Classic, false, URIList::GET_CLASSIC_GAME, false},
                   Case{SlotGamePlayMode::Tournament, false, URIList::GET_SLOT_GAME_TOURNAMENT, false},
                   Case{SlotGamePlayMode::None, false, URIList::NONE, false},
                   Case{SlotGamePlayMode::Classic, true, URIList::NONE, true}}) {
        auto load = CasinoSlotRequest::CreateSlotGameRequest(std::string(), "HVN", {}, c.mode, c.bonus, "");
        EXPECT_EQ(load->REQUEST_METHOD_KEY(), c.key) << ToString(c.mode) << c.bonus;
        EXPECT_EQ(load->HasFlag(RequestPropertyKey::PARALLEL), c.parallel);
        EXPECT_EQ(Body(load).Dump(), R"({"gameId":"","provider":"HVN"})") << "an empty id is still sent";
    }
    // A missing id is not the same as an empty one: nullopt drops the key, whereas an empty string
    // is sent as it is.
    EXPECT_FALSE(
        Body(CasinoSlotRequest::CreateSlotGameRequest(std::nullopt, "P", {}, SlotGamePlayMode::Classic, false, ""))
            .Has("gameId"));
}

using SlotServiceTest = SlotBackendTest;

TEST_F(SlotServiceTest, SpinsMoveTheLedgerByWinMinusBetAndABetAboveTheBalanceIsRefused) {
    FinishGoals(); // the balance is followed from the spins alone
    auto load =
        SendAndWait(CasinoSlotRequest::CreateSlotGameRequest("1", "HVN", {}, SlotGamePlayMode::Classic, false, ""));
    ASSERT_EQ(load.responseStatus, ResponseStatus::Success) << load.responseData;
    auto game = SlotGameResponse::Parse(load.responseData);
    ASSERT_TRUE(game && game->reelInfo);
    EXPECT_EQ(game->reelInfo->size(), 5u);
    EXPECT_EQ(game->payLineContainer->front()->payLineInfo->size(), 20u);
    // The balance from the load is the starting point; from here on the test keeps its own count
    // and never copies one from a spin.
    Decimal balance = *Decimal::Parse(game->chipBalance);

    for (int i = 0; i < 30; ++i) {
        auto answer = SendAndWait(
            CasinoSlotRequest::CreateSlotSpinRequest("1", "500", "20", {}, false, SlotGamePlayMode::Classic));
        ASSERT_EQ(answer.responseStatus, ResponseStatus::Success) << answer.responseData;
        auto spin = SlotGameSpinResponse::Parse(answer.responseData);
        ASSERT_TRUE(spin && spin->Reels());
        ASSERT_EQ(spin->Reels()->size(), 5u);
        for (auto& reel : *spin->Reels()) {
            EXPECT_GE(reel->middleIndex, 0);
            // The middle index must point at a symbol on the strip, so it runs from 0 to one less
            // than the symbol count.
            EXPECT_LT(reel->middleIndex, static_cast<int>((*game->reelInfo)[0]->reelsymbolStrings->size()));
        }
        Decimal won = *Decimal::Parse(spin->totWinAmt);
        // A bet of 500 on 20 lines costs 10000. From 1000000, a spin that wins 2500 leaves 992500.
        balance = balance - Decimal(10000) + won;
        EXPECT_EQ(*Decimal::Parse(spin->chipBalance), balance);
        // The line wins must add up to the total. A losing spin may have no paylines at all, and
        // then the sum stays zero and so must the win.
        Decimal lines;
        if (spin->paylines)
            for (auto& line : *spin->paylines)
                lines += Decimal::FromDouble(line->totAmt);
        EXPECT_EQ(lines, won);
    }
    EXPECT_EQ(*Decimal::Parse(LedgerBalance()), balance);

    // The classic machine takes a stake of the whole starting balance: once a spin has lost, the next is refused
    // and the ledger does not move.
    auto bigSpin = [] {
        return CasinoSlotRequest::CreateSlotSpinRequest("3", "1000000", "1", {}, false, SlotGamePlayMode::Classic);
    };
    // A win keeps the balance at or above the stake and calls for another spin. The limit of 50
    // keeps a lucky run from looping without end, and the assertion after it stops the test if no
    // spin brought the balance down.
    for (int i = 0; i < 50 && *Decimal::Parse(LedgerBalance("3")) >= Decimal(1000000); ++i)
        SendAndWait(bigSpin());
    Decimal low = *Decimal::Parse(LedgerBalance("3"));
    ASSERT_LT(low, Decimal(1000000));
    auto answer = SendAndWait(bigSpin());
    EXPECT_EQ(answer.responseStatus, ResponseStatus::Fail);
    ASSERT_TRUE(answer.alertinfo);
    EXPECT_NE(answer.responseData.find("1071"), std::string::npos) << answer.responseData;
    // Compared with the balance read just before the refused spin, so even a partial charge would
    // show.
    EXPECT_EQ(*Decimal::Parse(LedgerBalance("3")), low);
}

} // namespace
} // namespace hv::test
