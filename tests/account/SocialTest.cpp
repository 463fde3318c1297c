// The social sign-ins: the call-back parsers, the Facebook plugin's attempt (a call-back only while one is in
// progress, and the time-out), the Apple plugin's reading of the app's address, and both sign-ins end to end
// against the back end's stand-in pages; the friends screens' Facebook offer and the guest prompt.
#include "account/AccountFixture.h"
#include "net/AlertDialogInfo.h"

#include "account/guest/RegisterGuestUser.h"
#include "account/login/SocialLoginRequest.h"
#include "account/records/GuestUserContent.h"
#include "account/session/AuthService.h"
#include "account/session/SessionNetwork.h"
#include "account/social/AppleAuthPlugin.h"
#include "account/social/ConnectEmailToFB.h"
#include "account/social/FacebookAuthPlugin.h"
#include "app/config/SlotPopupConfig.h"
#include "app/core/BroadcastManager.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Texts.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "messages/MessagesNeighbours.h"
#include "messages/links/DeepLink.h"
#include <functional>

namespace hv::test {
namespace {

// Each row pairs a call-back query with the record it must become. Either an `error` or an
// `error_code` key alone gives status 800, and the tokens are still copied: the third row is
// refused as "denied" yet keeps "t2". The rows use the query form; the JSON form is checked after
// the loop.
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
        // The Error object exists exactly when the status is 800, even with no text to carry: the
        // row with only error_code 190 gets an Error whose Message is empty.
        EXPECT_EQ(bool(response->Error), c.status == 800);
        if (response->Error) EXPECT_EQ(response->Error->Message, c.error);
    }
    // The cast picks the query overload, since Parse also takes JSON text. A null query gives a
    // null response, not an empty record.
    EXPECT_FALSE(ThirdPartyAuthPluginResponse::Parse(static_cast<const AuthQuery*>(nullptr)));
    auto native = ThirdPartyAuthPluginResponse::Parse(
        std::string(R"({"status_code":200,"auth":{"authorization_code":"c","identity_token":"","email":"a@b.c"}})"));
    EXPECT_EQ(native->Authentication->AuthorizationCode, "c");
    EXPECT_EQ(native->Authentication->IdentityToken, "") << "empty values are skipped";
}

// Replaces the opening of web pages with a recording, so a test can read which address a sign-in
// asked for and then play the browser itself. Call-backs are fed in either straight through Link
// or, end to end, as a deep link made from Grant's result.
class SocialTest : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        MessagesNeighbours::Get().openUrl = [this](const std::string& url) { opened.push_back(url); };
    }
    void TearDown() override {
        // The hook captures this fixture and the object holding it is reached through a global
        // accessor, so it is cleared here; otherwise a later page opening would call into a
        // destroyed fixture.
        MessagesNeighbours::Get().openUrl = nullptr;
        AccountTest::TearDown();
    }
    /// A Facebook attempt whose results are counted.
    void StartFacebook() {
        // Every attempt appends to the same results list, so its size tells how many answers came
        // back over all attempts of a test.
        FacebookAuthPlugin::Login(AuthPluginResult::Function(
            [this](std::shared_ptr<ThirdPartyAuthPluginResponse> r) { results.push_back(std::move(r)); }));
    }
    // Broadcasts an already parsed query on the Authentication key, which skips the deep link's
    // own parsing. Whether anyone reacts depends on the plugin listening at that moment.
    static void Link(const AuthQuery& query) {
        BroadcastManager::BroadcastMessage(BroadcastKeys::Authentication, Args{Value(query)});
    }
    /// What the stand-in page's consent sends the browser to: the app's address.
    std::string Grant(const std::string& path) {
        // Cuts the address out of the page from the app's scheme up to the next double quote. A
        // page without the scheme gives an empty string, so callers assert that the link is not
        // empty before using it.
        std::string page = Exchange("GET", path, Json());
        size_t at = page.find("com.halvern.casino://");
        return at == std::string::npos ? std::string() : page.substr(at, page.find('"', at) - at);
    }

    std::vector<std::string> opened;
    std::vector<std::shared_ptr<ThirdPartyAuthPluginResponse>> results;
};

// Follows three attempts through one results list: the first two share a single answer, because
// the second replaces the first, and the third ends by the time-out. A stray link is sent after
// each ending to show that neither leaves the plugin accepting call-backs.
TEST_F(SocialTest, FacebookTakesACallBackOnlyWhileItsAttemptIsInProgress) {
    StartFacebook();
    StartFacebook(); // a second caller replaces the first; the plugin listens once
    EXPECT_EQ(BroadcastManager::ListenerCount(BroadcastKeys::Authentication), 1u);
    // Replacing the caller still opens a page again, so two starts record two addresses although
    // there is one listener.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened[0].find("/auth/facebook/?appid=HVQT&fbid="), std::string::npos) << opened[0];
    Link({{"access_token", "t"}, {"user_id", "u"}});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->StatusCode, 200);
    Link({{"access_token", "stray"}, {"user_id", "u"}});
    EXPECT_EQ(results.size(), 1u) << "a link after the result signs no one in";

    // Without a call-back the attempt times out; a late call-back is then ignored as well.
    StartFacebook();
    // Converts seconds to frames and runs one second beyond the grace period, so rounding down in
    // the cast cannot stop the run short of the limit.
    Frames(static_cast<int>((FacebookAuthPlugin::kBrowserGraceSeconds + 1) / Clock::kFrameSeconds));
    // One result from the answered attempt plus one from the time-out.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1]->StatusCode, 800);
    EXPECT_EQ(results[1]->Error->Message, E().GetTexts().Get("ERROR_LOGIN_CANCELLED"));
    Link({{"access_token", "late"}, {"user_id", "u"}});
    EXPECT_EQ(results.size(), 2u);
}

// Drives the focus changes by hand. Ten seconds out of focus must yield no result, while one
// second after the focus returns is enough for the attempt to end with 800.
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
    // Keeps only the part from "/auth/" on, dropping the host, because Exchange is given a path.
    std::string path = opened[0].substr(opened[0].find("/auth/"));
    std::string page = Exchange("GET", path, Json());
    // Checks that the first page really leads to the continue step, since the next request goes to
    // that path directly with a fixed fbid instead of following the link.
    ASSERT_NE(page.find("/auth/facebook/continue"), std::string::npos);
    // The browser follows the page's link and the redirection; the app's address arrives as a deep link.
    std::string link = Grant("/auth/facebook/continue?fbid=halvern-social");
    ASSERT_FALSE(link.empty());
    // The link is wrapped as JSON with a `url` field, the form the deep link handler is given, so
    // its parsing and the broadcast to the waiting plugin are part of the test.
    DeepLink::Instance()->DeepLinkEventHandler(Json::MakeObject().SetText("url", link).Dump());
    ASSERT_TRUE(Pump([&] { return form->Count(LoginStatus::Success) == 1; }));
    EXPECT_EQ(AuthService::Provider(), "FB");
    EXPECT_EQ(Bodies("/auth/signin").back()["provider"].Text(), "FB");
}

// First shows that Login refuses at once without opening a page or sending anything, then calls
// the response listeners directly, since with Login switched off no plugin answer would reach
// them.
TEST_F(SocialTest, GoogleAndTwitterAreSwitchedOffAndTheirListenersSendOnlyASuccessfulAnswer) {
    // The unary plus turns each captureless lambda into a plain function pointer. Without it the
    // two lambdas have different types and the braced list has no common element type.
    for (auto login : {+[](Ref<RecordingForm> f) { GoogleLoginRequest::CreateRequest()->Login(f.Get(), f.Get()); },
                       +[](Ref<RecordingForm> f) { TwitterLoginRequest::CreateRequest()->Login(f.Get(), f.Get()); }}) {
        auto form = MakeForm();
        login(form);
        ASSERT_EQ(form->Count(LoginStatus::Failed), 1) << "the sign-in fails at once";
        EXPECT_EQ(form->results[0].alert->message->Value, "This sign-in is not available.");
        EXPECT_TRUE(opened.empty()) << "no page opens";
    }
    // Runs a few frames so that a request sent late would still show up before the list is checked
    // for being empty.
    Frames(5);
    EXPECT_TRUE(Bodies("/auth/signin").empty());

    // Fills every field whatever the status, so the sent bodies show which one each provider
    // picks: Google signs in with the email, Twitter with the user id. With a null error the Error
    // object stays unset, which is how the fallback text is reached.
    auto answer = [](int status, const char* error) {
        auto r = std::make_shared<ThirdPartyAuthPluginResponse>();
        r->StatusCode = status;
        r->Authentication = std::make_shared<AuthPluginResponse>();
        r->Authentication->Email = "g@example.com";
        r->Authentication->UserID = "tw-7";
        r->Authentication->AccessToken = "access";
        r->Authentication->Secret = "secret";
        if (error) {
            r->Error = std::make_shared<ErrorResponse>();
            r->Error->Message = error;
        }
        return r;
    };
    struct Case {
        const char* name;
        std::function<void(RecordingForm*, std::shared_ptr<ThirdPartyAuthPluginResponse>)> listen;
        std::shared_ptr<ThirdPartyAuthPluginResponse> response;
        // The count is cumulative because the recorded bodies are not cleared between rows: 0, 0,
        // 1, 1, 1, 1, 2. Reordering or inserting rows means recounting it, and also the indexes
        // used after the loop.
        size_t sent;         // sign-ins the back end received so far
        const char* failure; // the alert's text, or none when the form hears nothing
    };
    auto google = [](RecordingForm* form, const std::shared_ptr<ThirdPartyAuthPluginResponse>& r) {
        auto request = GoogleLoginRequest::CreateRequest();
        // Login comes first because it is the call that receives the form; the listener is passed
        // only the answer. It costs one refusal, which the counts below include.
        request->Login(form, form);
        request->GooglePlusAuthResponseListener(r);
    };
    auto twitter = [](RecordingForm* form, const std::shared_ptr<ThirdPartyAuthPluginResponse>& r) {
        auto request = TwitterLoginRequest::CreateRequest();
        request->Login(form, form);
        request->TwitterAuthResponseListener(r);
    };
    const Case cases[] = {
        {"google refused", google, answer(800, "No Google here"), 0, "No Google here"},
        {"google without message", google, answer(800, nullptr), 0, "ERROR_LOGIN_CANCELLED"},
        {"google success", google, answer(200, nullptr), 1, "This sign-in is not offered."},
        {"twitter pending", twitter, answer(202, nullptr), 1, nullptr},
        {"twitter nothing", twitter, nullptr, 1, nullptr},
        {"twitter refused", twitter, answer(800, "No Twitter here"), 1, "No Twitter here"},
        {"twitter success", twitter, answer(200, nullptr), 2, "This sign-in is not offered."},
    };
    for (const Case& c : cases) {
        auto form = MakeForm();
        c.listen(form.Get(), c.response); // the switched-off Login's own refusal comes first
        // Waits for both the expected number of requests and the end of any pending log-in, since
        // the back end's refusal reaches the form only after the request has been sent.
        ASSERT_TRUE(Pump([&] {
            return Bodies("/auth/signin").size() == c.sent && !AuthService::Instance().HasPendingLogin();
        })) << c.name;
        Frames(5);
        if (!c.failure) {
            // The single result is Login's own refusal: a pending (202) or null answer adds
            // nothing.
            EXPECT_EQ(form->results.size(), 1u) << c.name;
            continue;
        }
        // Two failures: Login's refusal, then the one caused by the answer. Even the rows with
        // status 200 end this way, because the back end turns the sign-in down, so the last alert
        // is the one compared.
        ASSERT_EQ(form->Count(LoginStatus::Failed), 2) << c.name;
        std::string text = form->results.back().alert->message->Value;
        // This value is a text key and is looked up before comparing; the other rows hold the
        // literal message. Wrapping in std::string compares characters, not pointers.
        if (std::string(c.failure) == "ERROR_LOGIN_CANCELLED")
            EXPECT_EQ(text, E().GetTexts().Get("ERROR_LOGIN_CANCELLED")) << c.name;
        else
            EXPECT_EQ(text, c.failure) << c.name;
    }
    // Only the two success rows send anything, so entry 0 is Google's request and entry 1 is
    // Twitter's.
    Json googleSent = Bodies("/auth/signin")[0];
    EXPECT_EQ(googleSent["provider"].Text(), "G+");
    EXPECT_EQ(googleSent["username"].Text(), "g@example.com");
    EXPECT_EQ(googleSent["credential"][0]["value"].Text(), "access");
    EXPECT_FALSE(googleSent.Has("gps")) << "nothing gives these requests a location";
    Json twitterSent = Bodies("/auth/signin")[1];
    EXPECT_EQ(twitterSent["provider"].Text(), "TWT");
    EXPECT_EQ(twitterSent["username"].Text(), "tw-7");
    // Twitter sends two credentials, the access token and then the secret, where Google's check
    // reads just the first.
    ASSERT_EQ(twitterSent["credential"].Count(), 2u);
    EXPECT_EQ(twitterSent["credential"][1]["type"].Text(), "secret");
}

// Covers the attempt's life: cancelled at once without a scene, held open over the sign-in scene,
// undisturbed by an ordinary page load, and ended by the address that carries the answer.
// Instance() being null is how the test sees that no attempt is running.
TEST_F(SocialTest, AppleReadsTheAppAddressAndLetsOtherPagesLoad) {
    allowErrors = true;
    // Without a scene no sign-in pop-up can open: the attempt is cancelled at once.
    auto early = MakeForm();
    AppleLoginRequest::CreateRequest()->Login(early.Get(), early.Get());
    EXPECT_EQ(early->Count(LoginStatus::Failed), 1);
    EXPECT_FALSE(AppleAuthPlugin::Instance());

    ViewController::pInstance()->LoadView(&ZENTGameState::LoginPortrait().WelcomScreen);
    // The scene's instance appears only some frames after LoadView, and the pop-up needs it, so
    // Login must wait for it.
    ASSERT_TRUE(Pump([] { return bool(ZentSceneManager::LocalInstance()); }, 600));
    auto form = MakeForm();
    AppleLoginRequest::CreateRequest()->Login(form.Get(), form.Get());
    Ref<AppleAuthPlugin> plugin = AppleAuthPlugin::Instance();
    ASSERT_TRUE(plugin) << "over the sign-in scene the pop-up opens and the attempt waits for it";
    EXPECT_TRUE(form->results.empty());
    plugin->WebViewStartLoad(WebViewContent{std::string("com.halvern.casino://page?x=1"), Json()}, std::nullopt);
    Frames(2);
    EXPECT_TRUE(AppleAuthPlugin::Instance()) << "an app address without the sign-in marker loads as a page";
    EXPECT_TRUE(form->results.empty());
    std::string link = Grant("/auth/apple/continue");
    ASSERT_FALSE(link.empty());
    // Only the scheme is put in capitals; the rest of the address is kept as granted, because it
    // carries the code the back end must recognise. Grant's result starts with the scheme, so
    // cutting its length off the front is exact.
    std::string upper = "COM.HALVERN.CASINO" + link.substr(std::string("com.halvern.casino").size());
    plugin->WebViewStartLoad(WebViewContent{upper, Json()}, std::nullopt);
    ASSERT_TRUE(Pump([&] { return form->Count(LoginStatus::Success) == 1; }));
    EXPECT_FALSE(AppleAuthPlugin::Instance()) << "the scheme is compared without case; the result ends the attempt";
    EXPECT_EQ(AuthService::Provider(), "APL");
    EXPECT_EQ(Bodies("/auth/signin").back()["credential"][0]["type"].Text(), "code");
}

// Starts from a guest session, since connecting adds Facebook to the account already signed in.
// Answers are first handed to the listener directly, then one real attempt runs through the page
// and the deep link.
TEST_F(SocialTest, TheFacebookOfferConnectsTheSignedInAccountAndHidesItselfOnlyOnSuccess) {
    allowErrors = true; // the real-time log-in may log while the test's scene has no lobby
    ASSERT_TRUE(SignInGuest(MakeForm()));
    Ref<Object> screen = W().Create("FriendsScreen");
    Ref<Object> panel = W().Create("FacebookOffer", screen);
    // Hidden first, so that the panel being active afterwards can only come from
    // ShowFBConnectPanel.
    panel->SetActive(false);
    auto offer = screen->Add<ConnectEmailToFB>();
    offer->parentFBPanel = panel;
    offer->ShowFBConnectPanel();
    ASSERT_TRUE(panel->ActiveSelf());

    // Results that are not a sign-in send nothing: a cancel without a message, or an unknown code.
    auto result = [](int code, const std::string& token) {
        auto r = std::make_shared<ThirdPartyAuthPluginResponse>();
        r->StatusCode = code;
        r->Authentication = std::make_shared<AuthPluginResponse>();
        r->Authentication->AccessToken = token;
        return r;
    };
    offer->ZentFacebookPluginAuthResponseListener(nullptr);
    offer->ZentFacebookPluginAuthResponseListener(result(ThirdPartyAuthPluginResponse::kFailed, ""));
    // This answer does carry a token, which shows that the status decides and not the token's
    // presence.
    offer->ZentFacebookPluginAuthResponseListener(result(400, "t"));
    Frames(10);
    EXPECT_TRUE(Bodies("/auth/connect-fb").empty());

    // A grant the back end does not know is refused: the offer stays.
    offer->ZentFacebookPluginAuthResponseListener(result(ThirdPartyAuthPluginResponse::kSuccess, "no-such-grant"));
    // First waits for the request to go out, then runs more frames so the refusal can arrive;
    // checking the panel straight after sending would pass before the answer had any effect.
    ASSERT_TRUE(Pump([&] { return Bodies("/auth/connect-fb").size() == 1; }));
    Frames(30);
    EXPECT_TRUE(panel->ActiveSelf()) << "a refused connect leaves the offer";

    // Through the stand-in page: the gift's balance arrives and the offer hides.
    offer->OnClickFBConnect();
    // The click must come before the deep link: it starts the attempt, and a call-back outside an
    // attempt is ignored.
    ASSERT_FALSE(opened.empty());
    std::string link = Grant("/auth/facebook/continue?fbid=halvern-connect");
    ASSERT_FALSE(link.empty());
    DeepLink::Instance()->DeepLinkEventHandler(Json::MakeObject().SetText("url", link).Dump());
    ASSERT_TRUE(Pump([&] { return !panel->ActiveSelf(); }));
    Json sent = Bodies("/auth/connect-fb").back();
    // The flag travels as the text "False", not as a JSON boolean.
    EXPECT_EQ(sent["useFBProfile"].Text(), "False") << "the panel never uses the profile";
    EXPECT_EQ(sent["credential"][0]["type"].Text(), "token");
    EXPECT_EQ(UserProperty::mChipBalance, "1010000");
    EXPECT_EQ(AuthService::Provider(), "GUST") << "connecting is not a new sign-in";
}

// Feeds the prompt a parsed content record and checks which widgets change, then clicks the same
// Facebook button twice, before and after a guest sign-in, to show that the session is what lets
// the conversion start.
TEST_F(SocialTest, TheGuestPromptShowsTheOfferedButtonsAndTheirConversionsStartFromAGuestSession) {
    allowErrors = true; // the conversion opens the sign-in scene, which this test does not load
    Ref<Object> canvas = W().Create("Popups");
    Ref<Object> popup = SlotPopupConfig::Open(&SlotPopupConfig::_FBConnectPopup, canvas);
    ASSERT_TRUE(popup);
    auto prompt = popup->GetInChildren<RegisterGuestUser>(true);
    ASSERT_TRUE(prompt);
    // The three entries cover binding: LOGIN_FB appears twice, so the later text "Again" replaces
    // "Connect", and SHARE matches none of the prompt's buttons.
    auto content = GuestUserContent::Parse(std::string(
        R"({"head":["Keep your chips"],"desc":[],"chips":"50,000",
            "btns":[{"text":"Connect","cmd":"LOGIN_FB"},{"text":"Nope","cmd":"SHARE"},{"text":"Again","cmd":"LOGIN_FB"}]})"));
    ASSERT_TRUE(content);
    EXPECT_FALSE(content->Descriptions) << "an empty list is no list";
    // Read before SetAsset so the later comparison is with the prefab's own text, whatever it is.
    std::string subLine = prompt->_HeadMsgSub->Text();
    prompt->SetAsset(Value(), Args{Value(content), Value(std::string("Social"))});
    EXPECT_EQ(prompt->lbl_Title->Text(), "Social");
    EXPECT_EQ(prompt->_HeadMsg->Text(), "Keep your chips");
    EXPECT_EQ(prompt->_HeadMsgSub->Text(), subLine) << "a one-line heading leaves the sub-line";
    EXPECT_EQ(prompt->lbl_fbChips->Text(), "50,000");
    EXPECT_TRUE(prompt->_FacebookConnect_Btn->ActiveSelf());
    EXPECT_EQ(prompt->_FbBtn_Txt->Text(), "Again") << "each Facebook entry binds the one button";
    // No entry asks for these buttons, so they must end up inactive.
    for (const Ref<Object>& other : {prompt->_EmailRegBtn, prompt->_AppleConnect_Btn, prompt->_ActivateBtn})
        EXPECT_FALSE(other->ActiveSelf()) << other->Name();

    // Without a guest session the button does nothing and the prompt stays.
    prompt->_FacebookConnect_Btn->Get<Button>()->onClick.Invoke();
    EXPECT_FALSE(AuthService::IsProcessingUserConversion);
    ASSERT_TRUE(SignInGuest(MakeForm()));
    // The same binding is used again: the session is checked at the click, not when the content is
    // set.
    prompt->_FacebookConnect_Btn->Get<Button>()->onClick.Invoke();
    EXPECT_TRUE(AuthService::IsProcessingUserConversion);
    EXPECT_FALSE(AuthService::IsSessionActive()) << "the guest's session gives way to the conversion";
    EXPECT_TRUE(AuthService::IsAuthTockenAvailable()) << "the kept tokens prove the guest to the conversion";
}

} // namespace
} // namespace hv::test
