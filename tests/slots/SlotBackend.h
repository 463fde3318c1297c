#pragma once
// The slot tests' link to the real back end: a signed-in guest, the slot service's address, and blocking sends.
#include "app/config/EditionSettings.h"
#include "net/NetFixture.h"
#include "slots/records/CasinoSlotRequest.h"

namespace hv::test {

class SlotBackendTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        EditionSettings::UseServer(backend->BaseUrl());
        Json answer = Post("/auth/guest", Json::Parse(R"({"provider":"GUST","udid":"slots-1"})"));
        accountId = answer["userInfo"]["id"].Text();
        NetNeighbours::Get().zentToken = answer["sessionInfo"]["ZentToken"].Text();
        ASSERT_FALSE(NetNeighbours::Get().zentToken.empty());
        // Today's goals and the journey are met already: a spin moves the balance by its win and stake alone.
        Post("/control/account", Json::Parse(R"({"udid":"slots-1","goals":{"spins":"1000000","bets":"1000000000000",
                                                  "wins":"1000000000000","journeyQuest":"9"}})"));
    }
    /// Sends and pumps until the answer is in.
    HTTPResponse SendAndWait(const CasinoSlotRequest::Ptr& request) {
        size_t before = answers.size();
        request->mResponseCB = answers.Delegate();
        EXPECT_TRUE(request->SendReq());
        EXPECT_TRUE(Pump([&] { return answers.size() > before; }));
        return answers.size() > before ? answers.list.back() : HTTPResponse{};
    }
    /// The account's balance as the ledger keeps it (a load answer carries it).
    std::string LedgerBalance(const std::string& gameId = "1") {
        auto load = CasinoSlotRequest::CreateSlotGameRequest(gameId, "HVN", {}, SlotGamePlayMode::Classic, false, "");
        return Json::Parse(SendAndWait(load).responseData)["chipBal"].Text();
    }
    /// Marks the guest's goals done, so that its spins pay nothing beyond their wins.
    void FinishGoals() {
        Json body =
            Json::Parse(R"({"goals":{"spins":"999999","bets":"999999999","wins":"999999999","journeyQuest":"9"}})");
        body.SetText("id", accountId);
        EXPECT_EQ(Call("POST", "/control/account", body).status, 200);
    }

    std::string accountId;
};

} // namespace hv::test
