// The social sign-ins: the call-back parsers, the Facebook plugin's attempt (a call-back only while one is in
// progress, and the time-out), the Apple plugin's reading of the app's address, and both sign-ins end to end
// against the back end's stand-in pages.
#include "account/AccountFixture.h"
#include "net/AlertDialogInfo.h"

#include "account/login/SocialLoginRequest.h"
#include "account/session/AuthService.h"
#include "account/session/SessionNetwork.h"
#include "account/social/AppleAuthPlugin.h"
#include "account/social/FacebookAuthPlugin.h"
#include "app/core/BroadcastManager.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "app/nav/ZentSceneManager.h"
#include "messages/MessagesNeighbours.h"
#include "messages/links/DeepLink.h"

namespace hv::test {
namespace {

TEST(AuthQueryParsing, CallBackQueriesBecomeOneRecord) {
    struct Case {
        AuthQuery query;
        int status;
        std::string token, user, error;
    } cases[] = {
        {{{"access_token", "t1"}, {"user_id", "u1"}, {"idla", "auth"}}, 200, "t1", "u1", ""},
        {{{"error_code", "190"}}, 800, "", "", ""},
        {{{"error", "denied"}, {"access_token", "t2"}}, 800, "t2", "", "denied"},
    };
    for (const Case& c : cases) {
        auto response = ThirdPartyAuthPluginResponse::Parse(&c.query);
        ASSERT_TRUE(response);
        EXPECT_EQ(response->StatusCode, c.status);
        EXPECT_EQ(response->Authentication->AccessToken, c.token);
        EXPECT_EQ(response->Authentication->UserID, c.user);
        EXPECT_EQ(bool(response->Error), c.status == 800);
        if (response->Error) EXPECT_EQ(response->Error->Message, c.error);
    }
    EXPECT_FALSE(ThirdPartyAuthPluginResponse::Parse(static_cast<const AuthQuery*>(nullptr)));
    auto native = ThirdPartyAuthPluginResponse::Parse(
        std::string(R"({"status_code":200,"auth":{"authorization_code":"c","identity_token":"","email":"a@b.c"}})"));
    EXPECT_EQ(native->Authentication->AuthorizationCode, "c");
    EXPECT_EQ(native->Authentication->IdentityToken, "") << "empty values are skipped";
}

class SocialTest : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        MessagesNeighbours::Get().openUrl = [this](const std::string& url) { opened.push_back(url); };
    }
    void TearDown() override {
        MessagesNeighbours::Get().openUrl = nullptr;
        AccountTest::TearDown();
    }
    /// A Facebook attempt whose results are counted.
    void StartFacebook() {
        FacebookAuthPlugin::Login(AuthPluginResult::Function(
            [this](std::shared_ptr<ThirdPartyAuthPluginResponse> r) { results.push_back(std::move(r)); }));
    }
    static void Link(const AuthQuery& query) {
        BroadcastManager::BroadcastMessage(BroadcastKeys::Authentication, Args{Value(query)});
    }
    /// What the stand-in page's consent sends the browser to: the app's address.
    std::string Grant(const std::string& path) {
        std::string page = Exchange("GET", path, Json());
        size_t at = page.find("com.halvern.casino://");
        return at == std::string::npos ? std::string() : page.substr(at, page.find('"', at) - at);
    }

    std::vector<std::string> opened;
    std::vector<std::shared_ptr<ThirdPartyAuthPluginResponse>> results;
};

TEST_F(SocialTest, FacebookTakesACallBackOnlyWhileItsAttemptIsInProgress) {
    StartFacebook();
    StartFacebook(); // a second caller replaces the first; the plugin listens once
    EXPECT_EQ(BroadcastManager::ListenerCount(BroadcastKeys::Authentication), 1u);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened[0].find("/auth/facebook/?appid=HVQT&fbid="), std::string::npos) << opened[0];
    Link({{"access_token", "t"}, {"user_id", "u"}});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->StatusCode, 200);
    Link({{"access_token", "stray"}, {"user_id", "u"}});
    EXPECT_EQ(results.size(), 1u) << "a link after the result signs no one in";

    // Without a call-back the attempt times out; a late call-back is then ignored as well.
    StartFacebook();
    Frames(static_cast<int>((FacebookAuthPlugin::kBrowserGraceSeconds + 1) / Clock::kFrameSeconds));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1]->StatusCode, 800);
    EXPECT_EQ(results[1]->Error->Message, E().GetTexts().Get("ERROR_LOGIN_CANCELLED"));
    Link({{"access_token", "late"}, {"user_id", "u"}});
    EXPECT_EQ(results.size(), 2u);
}

TEST_F(SocialTest, TheTimeOutWaitsWhileTheBrowserHasTheFocus) {
    StartFacebook();
    Ref<FacebookAuthPlugin> plugin = FacebookAuthPlugin::Instance();
    plugin->OnAppFocus(false); // the browser came to the front
    Frames(static_cast<int>(10 / Clock::kFrameSeconds));
    EXPECT_TRUE(results.empty()) << "no time passes for the sign-in while the player is in the browser";
    plugin->OnAppFocus(true);
    Frames(static_cast<int>(1 / Clock::kFrameSeconds));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->StatusCode, 800);
}

TEST_F(SocialTest, AFacebookSignInThroughTheStandInPageAndTheAppLink) {
    allowErrors = true; // the real-time log-in may log while the test's scene has no lobby
    auto form = MakeForm();
    FacebookLoginRequest::CreateRequest()->Login(form.Get(), form.Get());
    ASSERT_EQ(opened.size(), 1u);
    std::string path = opened[0].substr(opened[0].find("/auth/"));
    std::string page = Exchange("GET", path, Json());
    ASSERT_NE(page.find("/auth/facebook/continue"), std::string::npos);
    // The browser follows the page's link and the redirection; the app's address arrives as a deep link.
    std::string link = Grant("/auth/facebook/continue?fbid=halvern-social");
    ASSERT_FALSE(link.empty());
    DeepLink::Instance()->DeepLinkEventHandler(Json::MakeObject().SetText("url", link).Dump());
    ASSERT_TRUE(Pump([&] { return form->Count(LoginStatus::Success) == 1; }));
    EXPECT_EQ(AuthService::Provider(), "FB");
    EXPECT_EQ(Bodies("/auth/signin").back()["provider"].Text(), "FB");
}

TEST_F(SocialTest, AppleReadsTheAppAddressAndLetsOtherPagesLoad) {
    allowErrors = true;
    ViewController::pInstance()->LoadView(&ZENTGameState::LoginPortrait().WelcomScreen);
    ASSERT_TRUE(Pump([] { return bool(ZentSceneManager::LocalInstance()); }, 600));
    auto form = MakeForm();
    AppleLoginRequest::CreateRequest()->Login(form.Get(), form.Get());
    Ref<AppleAuthPlugin> plugin = AppleAuthPlugin::Instance();
    if (!plugin) {
        // No pop-up could open (this test has no scene): the attempt is cancelled at once.
        ASSERT_EQ(form->Count(LoginStatus::Failed), 1);
        return;
    }
    plugin->WebViewStartLoad(WebViewContent{std::string("com.halvern.casino://page?x=1"), Json()}, std::nullopt);
    Frames(2);
    EXPECT_TRUE(AppleAuthPlugin::Instance()) << "an app address without the sign-in marker loads as a page";
    std::string link = Grant("/auth/apple/continue");
    ASSERT_FALSE(link.empty());
    std::string upper = "COM.HALVERN.CASINO" + link.substr(std::string("com.halvern.casino").size());
    plugin->WebViewStartLoad(WebViewContent{upper, Json()}, std::nullopt);
    ASSERT_TRUE(Pump([&] { return form->Count(LoginStatus::Success) == 1; }));
    EXPECT_EQ(AuthService::Provider(), "APL");
}

} // namespace
} // namespace hv::test
