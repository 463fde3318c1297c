#pragma once
// The lobby tests' link to the real back end: a signed-in guest and blocking sends.
#include "app/config/EditionSettings.h"
#include "net/NetFixture.h"

namespace hv::test {

class LobbyBackendTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        E().GetAssets().LoadTheme();
        EditionSettings::UseServer(backend->BaseUrl());
        Json answer = Post("/auth/guest", Json::Parse(R"({"provider":"GUST","udid":"lobby-1"})"));
        NetNeighbours::Get().zentToken = answer["sessionInfo"]["ZentToken"].Text();
        accountId = answer["userInfo"]["id"].Text();
        ASSERT_FALSE(NetNeighbours::Get().zentToken.empty());
    }
    /// Sends and pumps until the answer is in.
    HTTPResponse SendAndWait(const std::shared_ptr<HTTPRequest>& request) {
        size_t before = answers.size();
        request->mResponseCB = answers.Delegate();
        EXPECT_TRUE(request->SendReq());
        EXPECT_TRUE(Pump([&] { return answers.size() > before; }));
        return answers.size() > before ? answers.list.back() : HTTPResponse{};
    }
    /// The chips the server's ledger holds for the guest.
    std::string ServerChips() { return Json::Parse(Call("GET", "/control/account?id=" + accountId).body)["chips"].Text(); }

    std::string accountId;
};

} // namespace hv::test
