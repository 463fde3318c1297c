// The web-page pop-up, the web sign-in pop-up and the page component, on their templates, against a stand-in for
// the native web view.
#include "engine/Assets.h"
#include "engine/Ui.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "media/web/RecordingBridge.h"
#include "media/web/WebViewAuthHandler.h"
#include "media/web/WebViewComponent.h"
#include "media/web/WebViewController.h"
#include "media/web/WebViewLoader.h"
#include "media/web/WebViewServices.h"
#include "support/EngineFixture.h"

namespace hv {
namespace {

// Each test opens pop-ups through the static Init calls and reads back what reached the app. The
// links installed here write to the members below, and mBridge records the calls that the page
// plugin makes to the native side.
class WebViewScreensTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        E().GetTexts().Load();
        E().GetAssets().LoadTheme();
        WebViewServices::SetBridge(&mBridge);
        auto& links = WebViewAppLinks::Get();
        links.showStatus = [this](bool shown) { statusShown = shown; };
        links.setTermsRequired = [this](bool required) { termsRequired = required; };
        // The callback is stored, not run, so a test plays the player's choice later by calling
        // alertPressed with a button's command.
        links.showAlert = [this](const std::string& key, auto pressed) {
            alertKeys.push_back(key);
            alertPressed = std::move(pressed);
        };
        links.showServerAlert = [this](const auto&) { ++serverAlerts; };
        links.quitApp = [this] { ++quits; };
        // Holding the answer back lets a test look at the screen while the request is still open,
        // then finish it with a status of its choice.
        links.sendAcceptTerms = [this](auto answer) { acceptAnswer = std::move(answer); };
    }
    void TearDown() override {
        // The bridge pointer and the lambdas in the links both point into this fixture, which ends
        // after TearDown. Left in place, they would dangle when the next test runs.
        WebViewServices::SetBridge(nullptr);
        WebViewAppLinks::Get() = {};
        test::EngineTest::TearDown();
    }
    Ref<WebViewController> OpenTerms(bool portrait = false) {
        return WebViewController::Init(nullptr, "Terms", "http://127.0.0.1:1/pages/terms", WebViewType::TermsOfService,
                                       false, portrait);
    }
    // A missing root counts as zero, so this can be asked both before the first pop-up and after
    // the last has gone.
    int PopupCount() const {
        Ref<Object> canvas = W().FindRoot("WebViewPopups");
        return canvas ? static_cast<int>(canvas->ChildCount()) : 0;
    }
    const World& W() const { return engine->GetWorld(); }
    World& W() { return engine->GetWorld(); }

    test::RecordingBridge mBridge;
    // The terms start as required, so a later false can only come from a setTermsRequired call.
    bool statusShown = false, termsRequired = true;
    std::vector<std::string> alertKeys;
    std::function<void(const std::string&)> alertPressed;
    std::function<void(WebResponseStatus, bool)> acceptAnswer;
    int serverAlerts = 0, quits = 0;
};

// Each row is a full round: open, tick, accept, answer. Fail with an alert, for example, must
// raise one server alert, keep the terms required and leave the pop-up open; just the Success row
// closes it.
TEST_F(WebViewScreensTest, TheTermsAreAcceptedOnlyOnSuccessAndOnlyOnceTheToggleIsOn) {
    struct Case {
        WebResponseStatus status;
        bool hasAlert;
        bool closes;
        int serverAlerts;
    } cases[] = {
        {WebResponseStatus::Fail, true, false, 1},         {WebResponseStatus::ServerError, false, false, 0},
        {WebResponseStatus::Redirection, false, false, 0}, {WebResponseStatus::SessionError, true, false, 1},
        {WebResponseStatus::Success, false, true, 0},
    };
    for (auto& c : cases) {
        // The counter and the flag belong to the fixture and outlive a row. Without the reset,
        // SessionError would read 2 server alerts, its own and the one from the Fail row.
        serverAlerts = 0;
        termsRequired = true;
        auto popup = OpenTerms();
        ASSERT_TRUE(popup);
        EXPECT_TRUE(popup->_AcceptanceFooter->ActiveSelf());
        EXPECT_FALSE(popup->_CloseFooter->ActiveSelf());
        EXPECT_FALSE(popup->_AgreementCheckBox->IsOn()) << "the agreement starts unticked";
        EXPECT_FALSE(popup->_AcceptBtn->IsInteractable());
        popup->_AgreementCheckBox->SetIsOn(true);
        EXPECT_TRUE(popup->_AcceptBtn->IsInteractable());

        // This click fills acceptAnswer through the sendAcceptTerms link, so it has to come before
        // the answer is given below.
        popup->OnClickAcceptBtn();
        EXPECT_TRUE(statusShown);
        acceptAnswer(c.status, c.hasAlert);
        EXPECT_FALSE(statusShown) << "the status dialog goes whatever the answer";
        EXPECT_EQ(serverAlerts, c.serverAlerts);
        EXPECT_EQ(termsRequired, !c.closes);
        // Closing is given a few frames to finish; the same wait on the other rows gives a wrong
        // close time to show.
        Frames(3);
        EXPECT_EQ(WebViewController::IsActive(), !c.closes) << static_cast<int>(c.status);
        // A pop-up that stayed open would be reused by the next Init, with its toggle already
        // ticked, and the next row expects a fresh one. Removing the root clears it.
        if (!c.closes) {
            DestroyNow(W().FindRoot("WebViewPopups"));
            Frames(1);
        }
    }
}

TEST_F(WebViewScreensTest, TheBackKeyOnTheTermsAsksBeforeLeavingAndNeverCloses) {
    auto popup = OpenTerms();
    popup->OnClickBackListener();
    ASSERT_EQ(alertKeys, std::vector<std::string>{"WXB_ACCEPT_TERMS"});
    // The stored callback is used twice on the same alert: CANCEL must neither close the terms nor
    // quit, and EXIT must then quit exactly once.
    alertPressed("CANCEL");
    Frames(3);
    EXPECT_TRUE(WebViewController::IsActive());
    EXPECT_EQ(quits, 0);
    alertPressed("EXIT");
    EXPECT_EQ(quits, 1);
}

TEST_F(WebViewScreensTest, ASecondOpenReusesThePopupAfterTheBlankPage) {
    auto first = OpenTerms();
    Frames(2);
    // Forgetting the calls of the first page means the searches below find just what the second
    // open sends.
    mBridge.calls.clear();
    // Going from the terms to a plain page on the same object must also swap the footers: the
    // close button appears and the acceptance part goes.
    auto second = WebViewController::Init(nullptr, "Privacy", "http://127.0.0.1:1/pages/privacy", WebViewType::WebView,
                                          false, false);
    EXPECT_EQ(first.Get(), second.Get());
    EXPECT_EQ(PopupCount(), 1);
    EXPECT_TRUE(second->_CloseFooter->ActiveSelf());
    EXPECT_FALSE(second->_AcceptanceFooter->ActiveSelf());
    Frames(30); // past the wait after the blank page
    auto blank = std::find(mBridge.calls.begin(), mBridge.calls.end(), R"(_WebViewPluginLoadUrl ["about:blank"])");
    auto page = std::find(mBridge.calls.begin(), mBridge.calls.end(),
                          R"(_WebViewPluginLoadUrl ["http://127.0.0.1:1/pages/privacy"])");
    // Both must be found before their order is compared. If the page were missing, its iterator
    // would be end(), and any blank page found would count as earlier.
    ASSERT_NE(blank, mBridge.calls.end());
    ASSERT_NE(page, mBridge.calls.end());
    EXPECT_LT(blank, page);
}

TEST_F(WebViewScreensTest, ThePortraitTermsUseTheirOwnTemplate) {
    // The returned reference is not needed, since the template shows in the name of the root's
    // first child.
    OpenTerms(true);
    EXPECT_EQ(W().FindRoot("WebViewPopups")->Child(0)->Name(), "WebViewPopupPortrait");
}

TEST_F(WebViewScreensTest, WithAClickAnimationThePageStaysVisibleForASecondAfterClosingStarts) {
    auto popup = WebViewController::Init(nullptr, "Site", "http://127.0.0.1:1/pages/operator", WebViewType::WebView,
                                         false, false);
    popup->isClickAnimAdded = true;
    Frames(2);
    ASSERT_TRUE(WebViewPlugin::IsVisible());
    popup->OnClickBackListener();
    // The two waits bracket the delay: 50 frames after the click the page must still be there, and
    // after 70 in all the pop-up, the plugin and the root's child must be gone.
    Frames(50);
    EXPECT_TRUE(WebViewPlugin::IsVisible());
    EXPECT_TRUE(WebViewController::IsActive());
    Frames(20);
    EXPECT_FALSE(WebViewController::IsActive());
    EXPECT_FALSE(WebViewPlugin::Instance());
    EXPECT_EQ(PopupCount(), 0);
}

TEST_F(WebViewScreensTest, APopupThatGoesWithItsSceneTakesItsPageAlong) {
    // Its scene closing (or anything else destroying it, also halfway through its closing animation) must not leave
    // the page drawn over the next screen, where it would take every tap.
    for (bool closing : {false, true}) {
        auto popup = WebViewController::Init(nullptr, "Terms", "http://127.0.0.1:1/pages/terms", WebViewType::WebView,
                                             false, false);
        // With the flag set, the back click below starts a delayed close, so two frames later the
        // pop-up is destroyed in the middle of it. Without the flag there is no click and it is
        // destroyed while simply open.
        popup->isClickAnimAdded = closing;
        Frames(2);
        ASSERT_TRUE(WebViewPlugin::IsVisible());
        if (closing) popup->OnClickBackListener();
        Frames(2);
        Destroy(W().FindRoot("WebViewPopups")->Child(0));
        Frames(2);
        EXPECT_FALSE(WebViewController::IsActive()) << "closing " << closing;
        // Either no plugin or a hidden one will do. Visibility is asked only when an instance
        // exists.
        EXPECT_FALSE(WebViewPlugin::Instance() && WebViewPlugin::IsVisible()) << "closing " << closing;
    }
}

/// A back listener whose answer the test sets.
class BackListener final : public Component, public IZentBackListener {
public:
    bool answer = false;
    int asked = 0;
    // Counts each question, so a test can tell a refusal from a listener that was not asked.
    bool OnClickBack() override {
        ++asked;
        return answer;
    }
};

TEST_F(WebViewScreensTest, TheSignInPopupIsAloneAndClosesOnlyWhenItsBackListenerAgrees) {
    Ref<Object> screen = W().Create("Screen");
    screen->Add<Canvas>();
    auto back = screen->Add<BackListener>();
    auto popup = WebViewAuthHandler::Init(screen, "Sign in", "http://127.0.0.1:1/auth/web", nullptr,
                                          Ref<Component>(back.Get()), false);
    ASSERT_TRUE(popup);
    allowErrors = true; // the refused second pop-up logs as the configuration's absence does
    // The first pop-up is still open here, so a second one on the same screen must come back
    // empty.
    EXPECT_FALSE(WebViewAuthHandler::Init(screen, "Again", "http://127.0.0.1:1/x", nullptr, nullptr, false));
    EXPECT_FALSE(WebViewAuthHandler::Init(nullptr, "No parent", "http://127.0.0.1:1/x", nullptr, nullptr, false));
    Frames(2);
    EXPECT_TRUE(mBridge.Saw(R"(_WebViewPluginLoadUrl ["http://127.0.0.1:1/auth/web"])"));

    popup->OnClickClosePopup();
    Frames(2);
    // The listener was asked once and said no, so the pop-up must still exist. The second click
    // gets a yes and takes both the pop-up and its page away.
    EXPECT_EQ(back->asked, 1);
    EXPECT_TRUE(WebViewAuthHandler::Instance());
    back->answer = true;
    popup->OnClickClosePopup();
    Frames(2);
    EXPECT_FALSE(WebViewAuthHandler::Instance());
    EXPECT_FALSE(WebViewPlugin::Instance());
}

TEST_F(WebViewScreensTest, TheSignInPageSitsInsideItsAreaAndLeavesTheCloseButtonTappable) {
    Ref<Object> screen = W().Create("Screen");
    screen->Add<Canvas>();
    auto popup = WebViewAuthHandler::Init(screen, "Sign in", "http://127.0.0.1:1/auth/web", nullptr, nullptr, false);
    ASSERT_TRUE(popup);
    Frames(2);
    // The area is measured once laid out: the margins sent are those of its rectangle, and leave room for a page.
    Ui& ui = E().GetUi();
    ui.Layout();
    // The order is left, top, right, bottom: the first and third are checked against the width,
    // the second and fourth against the height.
    int m[4] = {};
    ScreenMargins(*popup->_WebViewArea, m);
    Vec2i px = ui.ScreenPixels();
    EXPECT_GT(m[1], 0) << "the title bar stays above the page";
    EXPECT_LT(m[0] + m[2], px.x);
    EXPECT_LT(m[1] + m[3], px.y);
    std::string sent = "_WebViewPluginSetMargins [" + std::to_string(m[0]) + "," + std::to_string(m[1]) + "," +
                       std::to_string(m[2]) + "," + std::to_string(m[3]) + "]";
    EXPECT_TRUE(mBridge.Saw(sent)) << sent;
    // These margins add up to the full width and the full height, which leaves no area for a page
    // at all.
    EXPECT_FALSE(
        mBridge.Saw("_WebViewPluginSetMargins [0," + std::to_string(px.y) + "," + std::to_string(px.x) + ",0]"))
        << "no margins of an area not yet laid out";

    // The page takes taps inside the area only; the close button above it takes its own.
    Vec2 centre = popup->_WebViewArea->CanvasCenter();
    float s = ui.PixelsPerUnit();
    // The centre is in canvas units with y running the other way, so it is scaled and then
    // flipped. At a scale of 2 on a screen 720 pixels high, a centre y of 200 becomes 720 - 400 =
    // 320.
    Ref<Object> atCentre = ui.HitTest({centre.x * s, px.y - centre.y * s});
    ASSERT_TRUE(atCentre);
    EXPECT_EQ(atCentre->Name(), "WebView");
    EXPECT_TRUE(ui.IsReachable(popup->_CloseBtn->Owner())) << "the close button is not under the page";
}

TEST_F(WebViewScreensTest, ThePageComponentFollowsItsFlagWhenALoadFinishes) {
    Ref<Object> screen = W().Create("Screen");
    screen->Add<Canvas>();
    auto loader = screen->Add<WebViewLoader>();
    Frames(2);
    loader->Hide(); // hidden already: nothing changes
    EXPECT_FALSE(loader->EnableWebview());
    loader->LoadURL("http://127.0.0.1:1/pages/operator");
    Frames(2);
    EXPECT_TRUE(loader->EnableWebview());
    EXPECT_TRUE(WebViewPlugin::IsVisible());
    loader->Hide();
    EXPECT_FALSE(WebViewPlugin::IsVisible());
    // The finished load is delivered by hand, without an error, after Hide. Finishing a load must
    // not by itself bring the page back.
    loader->WebViewFinishLoad(WebViewContent{std::string("about:blank"), Json()}, std::nullopt);
    EXPECT_FALSE(WebViewPlugin::IsVisible()) << "a hidden page stays hidden when the blank page has loaded";
    // Destroying the owner of the loader must take the plugin along, even though the page was only
    // hidden.
    DestroyNow(screen);
    EXPECT_FALSE(WebViewPlugin::Instance());
}

} // namespace
} // namespace hv
