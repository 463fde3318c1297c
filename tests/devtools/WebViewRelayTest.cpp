// The web view's hooks as the client sets them: the terms acceptance goes to the real back end and its answer comes
// back as the web view names it; the user state and the navigator answer for the page.
#include "devtools/launch/WebViewRelay.h"
#include "app/core/UserProperty.h"
#include "media/web/WebViewAppLinks.h"
#include "net/NetFixture.h"

namespace hv::test {
namespace {

class WebViewRelayTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        WebViewAppLinks::Get() = {};
        WebViewRelay::Wire();
    }
    void TearDown() override {
        WebViewAppLinks::Get() = {};
        UserProperty::ChipBalance.clear();
        UserProperty::LobbyType.reset();
        NetTest::TearDown();
    }
    /// The terms acceptance as the terms pop-up sends it; the answer's status, or nothing when none came.
    std::optional<std::pair<WebResponseStatus, bool>> AcceptTerms() {
        std::optional<std::pair<WebResponseStatus, bool>> answer;
        WebViewAppLinks::Get().sendAcceptTerms(
            [&](WebResponseStatus status, bool hasAlert) { answer = std::pair{status, hasAlert}; });
        Pump([&] { return answer.has_value(); });
        return answer;
    }
};

TEST_F(WebViewRelayTest, ASignedInPlayersTermsAcceptanceIsASuccess) {
    Json guest = Post("/auth/guest", Json::MakeObject().SetText("udid", "device-1"));
    std::string token = guest["sessionInfo"]["ZentToken"].Text();
    ASSERT_FALSE(token.empty()) << guest.Dump();
    NetNeighbours::Get().zentToken = token;
    auto answer = AcceptTerms();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->first, WebResponseStatus::Success);
    EXPECT_FALSE(answer->second);
}

TEST_F(WebViewRelayTest, ThePageReadsTheStoredBalanceAndLobbyTypeAndSeesNoPopUpWithoutANavigator) {
    auto& links = WebViewAppLinks::Get();
    UserProperty::ChipBalance = "1250.50";
    UserProperty::LobbyType = "VIP";
    EXPECT_EQ(links.storedChipBalance().ToString(), "1250.50");
    EXPECT_EQ(links.lobbyType(), "VIP");
    UserProperty::ChipBalance = "not chips";
    EXPECT_EQ(links.storedChipBalance().ToString(), "0") << "a damaged balance reads as none";
    EXPECT_FALSE(links.hasOpenPopup());
    EXPECT_FALSE(links.popupCanvas());
}

} // namespace
} // namespace hv::test
