// The portrait sign-in scene on the real back end: its guest button signs in, and a refusal shows its alert.
#include "account/AccountFixture.h"
#include "net/AlertDialogInfo.h"

#include "account/login/ActivtaeYourAccountHandler.h"
#include "account/login/ChangeEmailPopupHandler.h"
#include "account/login/EmailConformationPopupHandler.h"
#include "account/login/HVLoginSceneManager.h"
#include "account/login/InputValidator.h"
#include "account/login/LoginPasswordHandler.h"
#include "account/login/LoginViews.h"
#include "account/login/MigrateUserPopupHandler.h"
#include "account/login/MigrationPopupHandler.h"
#include "account/login/SelfExcludeConfirmationHandler.h"
#include "account/login/ZentLoginRequest.h"
#include "account/login/ZentSignninPopupHandler.h"
#include "account/loyalty/TrellisCardLinkPopup.h"
#include "account/records/AutheticationResponse.h"
#include "account/records/GuestUserContent.h"
#include "account/records/KXConnectInfo.h"
#include "account/records/SelfExcludeConfirmationPopupInfo.h"
#include "account/session/AuthService.h"
#include "account/session/SessionNetwork.h"
#include "account/session/ValidationService.h"
#include "app/config/ApplicationConfig.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "app/startup/StartupNeighbours.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "media/web/WebViewController.h"
#include "messages/AlertDialog.h"
#include "messages/StatusDialog.h"
#include "net/NetNeighbours.h"
#include "net/routing/ZentNetworkManager.h"
#include <filesystem>
#include <fstream>
#include <sstream>

namespace hv::test {
namespace {

// Drives the portrait sign-in scene by its own buttons, toggles and fields against the back end of
// the account fixture. A test taps an object by name, pumps frames until the next view shows, and
// then compares what the scene displays, what UserProperty and AuthService hold, and which request
// bodies arrived. The helpers build on one another: Register goes through AskForAccount, and both
// rest on Tap, Type and Shown, which look objects up beneath the current scene manager. Some tests
// skip the network and hand a made-up answer straight to a view's LoginResponse. Stored addresses,
// code-view states and tokens are reached through statics, so the order of steps inside a test
// matters.
class LoginSceneTest : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        // Every log line on, so that the tests that look for secrets in the log see all there is.
        log::SetMinimum(LogLevel::Debug);
        NetNeighbours::Get().enableDebug = true;
        ViewController::pInstance()->LoadView(&ZENTGameState::LoginPortrait().WelcomScreen);
        // LoadView does not finish at once, so frames run until the scene's manager can be found.
        // A fatal assertion in SetUp makes the test framework skip the test body, so the helpers
        // below may use Manager() without a check at the start of a test.
        ASSERT_TRUE(Pump([&] { return bool(Manager()); }, 600));
        Frames(2);
    }
    // Empty while the local scene manager is of another kind, for example once the lobby has
    // replaced the sign-in scene. Tests use that emptiness as the sign that the scene has changed.
    Ref<HVLoginSceneManager> Manager() { return Ref<HVLoginSceneManager>::Cast(ZentSceneManager::LocalInstance()); }
    // Flips a toggle, or invokes a button's click listeners directly. A second tap on the same
    // checkbox therefore unticks it. The button's interactable state is not consulted, so tests
    // that care about it ask IsInteractable themselves. A failed assertion leaves only this
    // helper, and the calling test runs on.
    void Tap(const char* name) {
        Ref<Object> object = Manager()->Owner()->FindDeep(name);
        ASSERT_TRUE(object) << name;
        ASSERT_TRUE(object->ActiveInHierarchy()) << name << " is hidden";
        if (auto toggle = object->Get<Toggle>())
            toggle->SetIsOn(!toggle->IsOn());
        else
            object->Get<Button>()->onClick.Invoke();
    }
    /// An object of the sign-in scene; nothing while another scene is up.
    Ref<Object> Find(const char* name) {
        // The manager is fetched once and kept, so the test for null and the search speak of the
        // same scene. A null result has two meanings, no sign-in scene or no object of that name,
        // and callers that dereference it must have waited for the view first.
        auto manager = Manager();
        return manager ? manager->Owner()->FindDeep(name) : nullptr;
    }
    // False for a missing scene, a missing object and a hidden one alike. A negative check
    // therefore says that the player cannot see the object, not that it has been destroyed.
    bool Shown(const char* name) {
        Ref<Object> object = Find(name);
        return object && object->ActiveInHierarchy();
    }
    // Sets the text in one go instead of key by key. The field is used without a null check, so
    // its view must already be loaded.
    void Type(const char* field, const std::string& text) { Find(field)->Get<InputField>()->SetText(text); }
    std::string Typed(const char* field) { return Find(field)->Get<InputField>()->Text(); }
    // Reads the text of whichever label is named, titles and messages included, even while it is
    // hidden. A test that needs the line to be visible checks Shown as well.
    std::string Error(const char* name) { return Find(name)->Get<Label>()->Text(); }
    /// Asks for an account from the e-mail entry: the new address is confirmed and the code view opens.
    void AskForAccount(const std::string& email) {
        // The address has to be new to the back end, since the confirmation step is what answers
        // an unknown one. Once the code view shows, the code has been mailed and MailedCode can
        // fetch it.
        Type("WelcomeEmail", email);
        Tap("EmailButton");
        ASSERT_TRUE(Pump([&] { return Shown("ConfirmContinue"); }));
        Tap("ConfirmContinue");
        ASSERT_TRUE(Pump([&] { return Shown("CodeSubmit"); }));
    }
    /// Creates an account: the mailed code, then a password; a welcome pop-up, when one comes, is collected.
    void Register(const std::string& email, const std::string& password) {
        AskForAccount(email);
        // The code is fetched only after the code view has opened, because the mail goes out while
        // the confirmation is being answered.
        Type("CodeOtp", MailedCode(email));
        Tap("CodeSubmit");
        ASSERT_TRUE(Pump([&] { return Shown("SetPasswordSubmit"); }));
        Type("SetNewPassword", password);
        Type("SetRepeatPassword", password);
        Tap("SetPasswordSubmit");
        // Two endings stop this wait. Either the session is ready at once, or a starter bonus
        // stands in the way and holds the sign-in back until it is collected. Waiting for READY
        // alone would run out of frames in the second case.
        ASSERT_TRUE(Pump([&] {
            return SessionNetwork::State() == NetworkState::READY || (Manager() && Shown("StarterBonusCollect"));
        }));
        // The scene may already have given way to the lobby here, hence the look at Manager()
        // first. After a tap on the bonus the session still has to become ready, which the last
        // wait covers.
        if (Manager() && Shown("StarterBonusCollect")) Tap("StarterBonusCollect");
        ASSERT_TRUE(Pump([] { return SessionNetwork::State() == NetworkState::READY; }));
    }
    /// Opens the sign-in form from the e-mail entry.
    void OpenSignInForm() {
        // The entry view is waited for as well as the form, because a caller may come here right
        // after a logout, while the sign-in scene is still on its way back.
        ASSERT_TRUE(Pump([&] { return Shown("SignInButton"); }));
        Tap("SignInButton");
        ASSERT_TRUE(Pump([&] { return Shown("SigninSubmit"); }, 600));
    }
};

TEST_F(LoginSceneTest, TheWelcomeViewIsShownAndItsGuestButtonSignsIn) {
    // Guards the starting point: the entry view itself must be visible before its guest button is
    // tapped, so that a later success is known to have begun there.
    ASSERT_TRUE(Manager()->_EmailSignInMigrationScreenGO->ActiveInHierarchy());
    allowErrors = true; // the success moves on to the lobby, whose scene lives elsewhere
    Tap("GuestButton");
    ASSERT_TRUE(Pump([] { return SessionNetwork::State() == NetworkState::READY; }));
    EXPECT_TRUE(AuthService::IsSessionActive());
    EXPECT_EQ(AuthService::Provider(), "GUST");
}

TEST_F(LoginSceneTest, ANewAccountSignsInWithItsEmail) {
    allowErrors = true; // the success moves on to the lobby, whose scene lives elsewhere
    Register("ann@example.com", "long-secret-1");
    EXPECT_TRUE(AuthService::IsSessionActive());
    EXPECT_EQ(AuthService::Provider(), "HVQT");
    auto bodies = Bodies("/auth/signin");
    // Calling back() on an empty vector is undefined, so the list is checked with a fatal
    // assertion before its last body is read.
    ASSERT_FALSE(bodies.empty());
    EXPECT_EQ(bodies.back()["useremail"].Text(), "ann@example.com");
    // The search covers debug lines too, since SetUp lowered the log's minimum level and turned
    // network debugging on.
    EXPECT_EQ(LogText().find("long-secret-1"), std::string::npos) << "the password reached the log";
}

TEST_F(LoginSceneTest, ASignInKeepsTheLoyaltyPromptForTheLobbyAndHandsItsGeofencesOn) {
    allowErrors = true; // the success moves on to the lobby, whose scene lives elsewhere
    auto answer = AutheticationResponse::ToJson(
        R"({"sessionInfo":{"ZentToken":"zt-1","authToken":"at-1","skin":"HVQT"},
            "kxMigPopUp":{"title":"Link your card","desc":["Earn points"],"actions":[{"button":"LINK","command":"LINK"}]},
            "geofences":{"geofence":[{"id":"7","fenceName":"Venue","latitude":"45.1","longitude":"9.2","radius":"50"}]}})");
    // Checks the parsed answer first, so that a failure further down points at the scene's
    // handling of it and not at the parser.
    ASSERT_TRUE(answer && answer->TrellisCardMigrationPopupInfo && answer->GeoFencesInfo);
    // The answer is handed over by hand and no request is involved, so what appears in
    // UserProperty afterwards comes from this call.
    Manager()->LoginResponse(LoginStatus::Success, nullptr, answer);
    ASSERT_TRUE(UserProperty::LinkTrellisCardPopupInfo);
    EXPECT_EQ(UserProperty::LinkTrellisCardPopupInfo->Title, "Link your card");
    EXPECT_EQ(UserProperty::LinkTrellisCardPopupInfo->Descriptions, std::vector<std::string>{"Earn points"});
    // The log line is the trace the test has of the fences: it shows that the scene read them from
    // the answer and passed them along.
    EXPECT_NE(LogText().find("geofences not handed over"), std::string::npos) << "the fences reach the plugin";

    // An answer without the prompt keeps the one stored; the lobby's question forgets it.
    Manager()->LoginResponse(LoginStatus::Success, nullptr, AutheticationResponse::ToJson("{}"));
    EXPECT_TRUE(UserProperty::LinkTrellisCardPopupInfo);
    // The question has a side effect: the first call returns true and clears the stored prompt, so
    // the same call two lines further down returns false. The order of these four checks is part
    // of what is tested.
    EXPECT_TRUE(TrellisCardLinkPopup::isTrelliscardConfirmLinked()) << "the lobby's question shows the prompt";
    EXPECT_FALSE(UserProperty::LinkTrellisCardPopupInfo);
    EXPECT_FALSE(TrellisCardLinkPopup::isTrelliscardConfirmLinked()) << "once";
}

TEST_F(LoginSceneTest, TheWelcomePopUpIsChosenByTheOffersAndCollectingSignsInOnce) {
    allowErrors = true; // the success moves on to the lobby, whose scene lives elsewhere
    using Bonus = HVLoginSceneManager::NewAccountBonus;
    struct Case {
        size_t offers;
        // Three states: no value leaves StarterData out of the answer, while true and false put it
        // in with that MigratedUser flag.
        std::optional<bool> migrated;
        Bonus kind;
        const char* shown; // the pop-up's name; none when the answer goes straight on
    };
    // With offers, their number picks the pop-up: 1, 2 and 3 offers give StarterBonus1,
    // StarterBonus2 and StarterBonus3. Without offers the starter data decides, where a migrated
    // user gets StarterBonus2 and another one StarterBonus3. With neither, as in the last row, no
    // pop-up opens.
    const Case cases[] = {
        {1, {}, Bonus::Plain, "StarterBonus1"},        {3, {}, Bonus::Activated, "StarterBonus3"},
        {2, {}, Bonus::Activated, "StarterBonus2"},    {0, true, Bonus::Plain, "StarterBonus2"},
        {0, false, Bonus::Activated, "StarterBonus3"}, {0, {}, Bonus::Plain, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offers << " offers, kind " << static_cast<int>(c.kind));
        auto answer = std::make_shared<AutheticationResponse>();
        if (c.offers) answer->StarterChips = std::vector<StarterChipsList>(c.offers, {"Welcome", "Enjoy", 25000});
        if (c.migrated)
            answer->StarterData = StarterData{.Chits = 4000, .Title = "Back again", .MigratedUser = *c.migrated};
        Ref<Object> canvas = Manager()->PopupCanvas();
        // The count before the call is also the index of the new pop-up. With 0 children before,
        // there must be 1 afterwards and the pop-up is Child(0).
        size_t before = canvas->ChildCount();
        // True means that a pop-up now holds the answer back until it is collected; false means
        // that the caller should carry on with the sign-in itself.
        EXPECT_EQ(Manager()->OfferStarterBonus(answer, c.kind, canvas), c.shown != nullptr);
        if (!c.shown) {
            EXPECT_EQ(canvas->ChildCount(), before);
            continue;
        }
        ASSERT_EQ(canvas->ChildCount(), before + 1);
        Ref<Object> popup = canvas->Child(before);
        EXPECT_EQ(popup->Name(), c.shown);
        // The texts show which source was used: 25000 from the offers appears as "25,000", and
        // 4000 from the starter data as "4,000". Both are grouped in thousands.
        EXPECT_EQ(popup->FindDeep("OfferAmount1")->Get<Label>()->Text(), c.offers ? "25,000" : "4,000");
        EXPECT_EQ(popup->FindDeep("OfferTitle1")->Get<Label>()->Text(), c.offers ? "Welcome" : "Back again");
        // Removed at once and not at the end of a frame, because the next round takes its child
        // count straight away.
        DestroyNow(popup);
    }

    // Collecting hands the kept answer back as a success, once however often it is tapped; the answer's message
    // for the player is kept for the lobby.
    auto answer = std::make_shared<AutheticationResponse>();
    answer->StarterChips = std::vector<StarterChipsList>(1, {"Welcome", "Enjoy", 25000});
    answer->ActionInfoList = std::vector<Json>{
        Json::Parse(R"({"code": "", "value": "Hello", "msg": ["Hello"], "actions": [{"button": "OK"}]})")};
    ASSERT_TRUE(Manager()->OfferStarterBonus(answer, Bonus::Plain, Manager()->PopupCanvas()));
    Frames(2);
    // No frame runs between the two taps, so the pop-up is still there and active for the second
    // one. Sending the answer on just once must therefore come from the handler, not from the
    // button having vanished.
    Tap("StarterBonusCollect");
    Tap("StarterBonusCollect");
    std::string log = LogText();
    size_t first = log.find("Login Status : Success");
    ASSERT_NE(first, std::string::npos);
    // Searching again from one character past the first hit finds any second success line. None
    // may exist, or the double tap would have signed in twice.
    EXPECT_EQ(log.find("Login Status : Success", first + 1), std::string::npos);
    ASSERT_TRUE(UserProperty::AlertActionsInfo && UserProperty::AlertActionsInfo->size() == 1);
    EXPECT_EQ(UserProperty::AlertActionsInfo->front()->MessageList.front(), "Hello");
}

TEST_F(LoginSceneTest, AConsentRequestLeadsToTheConsentStepWhichRepeatsTheSignInOnceBothAreTicked) {
    allowErrors = true; // the success moves on to the lobby, whose scene lives elsewhere
    // Plans the back end's reply to a sign-in: an error alert with the given code and text, two
    // agreement lines and a CONTINUE button. A planned reply has to be posted before the tap that
    // sends the request. It serves one sign-in, which is why the guest at the end of the test gets
    // an ordinary answer.
    auto answerWith = [&](const char* code, const char* text) {
        Json message = Json::Parse(R"({"msg": ["First agreement", "Second agreement"],
                                       "actions": [{"button": "OK", "command": "CONTINUE"}]})");
        message.SetText("code", code).SetText("value", text);
        Json alert = Json::MakeObject();
        alert.SetText("type", "error").Set("message", message);
        Json body = Json::MakeObject();
        body.Set("alert", alert);
        Json fault = Json::MakeObject();
        fault.SetText("kind", "answer").SetText("path", "/auth/signin").Set("body", body);
        PostText("/control/fault", fault);
    };
    answerWith("1058", "Please confirm");
    Type("WelcomeEmail", "ivy@example.com");
    Tap("EmailButton");
    ASSERT_TRUE(Pump([&] { return Shown("ConsentConfirm"); }));
    // The consent step repeats the sign-in later, so it has to know the provider by itself. The
    // entry view's own copy must be empty by then, as the next check shows.
    auto gate = Find("ConsentView")->Get<SelfExcludeConfirmationHandler>();
    EXPECT_EQ(gate->loginProvider, "HVQT");
    EXPECT_EQ(Manager()->_EmailSignInMigrationScreenGO->Get<MigrateUserPopupHandler>()->loginProvider, "")
        << "the entry view hands its provider over";
    EXPECT_EQ(Error("ConsentEmailsText"), "First agreement");
    EXPECT_EQ(Error("ConsentNoExclusionText"), "Second agreement");
    EXPECT_FALSE(Shown("ConsentHelpline")) << "no helpline page is known";

    // Each agreement that is not ticked is named, and nothing is sent.
    size_t sent = Bodies("/auth/signin").size();
    // Both boxes are still off here and the e-mail agreement is the one named. After it is ticked
    // the same button names the self-exclusion one, so the boxes are checked in that order and one
    // message shows at a time.
    Tap("ConsentConfirm");
    EXPECT_EQ(Error("ConsentError"), NetText("CONSENT_ERROR_EMAILS"));
    Find("ConsentEmails")->Get<Toggle>()->SetIsOn(true);
    Tap("ConsentConfirm");
    EXPECT_EQ(Error("ConsentError"), NetText("CONSENT_ERROR_SELF_EXCLUSION"));
    EXPECT_EQ(Bodies("/auth/signin").size(), sent);

    // A refusal of the repeated sign-in stays on the step with the server's text.
    Find("ConsentNoExclusion")->Get<Toggle>()->SetIsOn(true);
    answerWith("1002", "That did not work.");
    Tap("ConsentConfirm");
    // The wait looks at the text and not at visibility, because the error label already carries
    // the message of the previous attempt.
    ASSERT_TRUE(Pump([&] { return Error("ConsentError") == "That did not work."; }));
    EXPECT_EQ(Bodies("/auth/signin").back()["useremail"].Text(), "ivy@example.com");
    EXPECT_TRUE(Shown("ConsentConfirm"));

    // Shown again, the step starts unticked and without the error; a guest's consent signs the guest in.
    auto consent = std::make_shared<SelfExcludeConfirmationPopupInfo>();
    // The info object travels to the step as its argument. With GUST as its provider, the
    // confirmed step signs the guest in instead of the address typed earlier.
    consent->loginProvider = "GUST";
    // Another view is loaded in between so that the consent step is left and then opened afresh.
    // Its reset of the boxes and of the error can be seen only on such a new showing.
    loginviews::Load(ZENTGameState::Login().WelcomScreen);
    loginviews::LoadWith(ZENTGameState::Login().SelfExcludeConfirmation, Value(consent));
    ASSERT_TRUE(Pump([&] { return Shown("ConsentConfirm"); }));
    EXPECT_FALSE(Find("ConsentEmails")->Get<Toggle>()->IsOn());
    EXPECT_FALSE(Find("ConsentNoExclusion")->Get<Toggle>()->IsOn());
    EXPECT_FALSE(Shown("ConsentError"));
    Find("ConsentEmails")->Get<Toggle>()->SetIsOn(true);
    Find("ConsentNoExclusion")->Get<Toggle>()->SetIsOn(true);
    Tap("ConsentConfirm");
    ASSERT_TRUE(Pump([] { return SessionNetwork::State() == NetworkState::READY; }));
    EXPECT_EQ(AuthService::Provider(), "GUST");
}

TEST_F(LoginSceneTest, TheCodeViewFollowsItsStoredStateAndClosingGoesWhereTheStateSays) {
    // The stored state, address and level are written before the view is loaded, because the view
    // arranges itself from them when it opens. The welcome view comes first so that each call
    // opens the code view anew, even when it is already up.
    auto openCodeView = [&](OTPViewState state) {
        UserProperty::OtpViewStatus(state);
        UserProperty::UserEmail(std::string("kim@example.com"));
        UserProperty::MigrateUserLevel("12");
        loginviews::Load(ZENTGameState::Login().WelcomScreen);
        loginviews::Load(ZENTGameState::Login().AgeVerificationForm);
        ASSERT_TRUE(Pump([&] { return Shown("CodeSubmit"); }));
    };
    // NORMAL, a new account, may be activated later, while FORCE_ACTIVATE and LINK_DEVICE show the
    // help button in that place. Only LINK_DEVICE has a title of its own among the three.
    struct Case {
        OTPViewState state;
        bool later;        // the activate-later button, else the help button
        const char* title; // text key
    } cases[] = {{OTPViewState::NORMAL, true, "LOGIN_CODE_TITLE"},
                 {OTPViewState::FORCE_ACTIVATE, false, "LOGIN_CODE_TITLE"},
                 {OTPViewState::LINK_DEVICE, false, "LOGIN_CODE_LINK_TITLE"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        openCodeView(c.state);
        EXPECT_EQ(Shown("CodeLater"), c.later);
        EXPECT_EQ(Shown("CodeHelp"), !c.later);
        EXPECT_EQ(Error("CodeTitle"), NetText(c.title));
    }

    // Six characters make the code sendable, five do not.
    auto submit = Find("CodeSubmit")->Get<Button>();
    Find("CodeOtp")->Get<InputField>()->SetText("12345");
    EXPECT_FALSE(submit->IsInteractable());
    Find("CodeOtp")->Get<InputField>()->SetText("123456");
    EXPECT_TRUE(submit->IsInteractable());

    // Closing an insisted activation outside a conversion starts over at the e-mail entry, with nothing sent.
    size_t sent = Control("/control/requests")["requests"].Count();
    // The view still stands in the loop's last state, LINK_DEVICE, with the level "12" that
    // openCodeView stored. Closing it must put both back, the state to NORMAL and the level to
    // "?".
    Tap("CodeBack");
    ASSERT_TRUE(Pump([&] { return Shown("EmailButton"); }));
    EXPECT_EQ(UserProperty::OtpViewStatus(), OTPViewState::NORMAL);
    EXPECT_EQ(UserProperty::MigrateUserLevel(), "?");

    // Closing a new account's code view offers to activate later instead, again without a request.
    openCodeView(OTPViewState::NORMAL);
    Tap("CodeBack");
    Frames(2);
    EXPECT_EQ(Manager()->PopupCanvas()->ChildCount(), 1u) << "the activate-later pop-up";
    // The comparison uses the count taken before the first close, so it covers both ways of
    // closing, and it counts requests on whatever path the client might have used.
    EXPECT_EQ(Control("/control/requests")["requests"].Count(), sent);
}

TEST_F(LoginSceneTest, TheCodeViewsPopUpsTakeItsPlaceEmptyTheFieldAndTheChangeOfAddressAnswersToTheScene) {
    AskForAccount("kim@example.com");
    // The fallback "-" keeps the check honest: if no message was stored, an empty label does not
    // count as a match.
    EXPECT_EQ(Error("CodeMessage"), UserProperty::OTPMessage().value_or("-"));
    EXPECT_EQ(Error("CodeEmail"), "kim@example.com") << "the address has a label of its own";

    // Changing the address or putting activation off discards what was typed. Going back keeps it,
    // so "12345" must still be in the field once that pop-up is closed.
    struct Case {
        const char* button;
        const char* popup; // the template's handler object, found by its first control
        bool emptiesField;
    } cases[] = {{"CodeChangeEmail", "ChangeEmailSubmit", true},
                 {"CodeLater", "ActivateLaterContinue", true},
                 {"CodeBack", "ActivateLaterContinue", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Type("CodeOtp", "12345");
        Tap(c.button);
        ASSERT_TRUE(Pump([&] { return Shown(c.popup); }, 60));
        EXPECT_FALSE(Shown("CodeSubmit")) << "the pop-up takes the view's place";
        EXPECT_EQ(Typed("CodeOtp").empty(), c.emptiesField);
        if (std::string(c.button) == "CodeChangeEmail") {
            // The handler is found upwards from one of the pop-up's controls. The cast brings the
            // scene manager to the base type that the target holds, so that the two pointers can
            // be compared.
            auto change = Find(c.popup)->GetInParent<ChangeEmailPopupHandler>();
            EXPECT_EQ(change->target.Get(), static_cast<Component*>(Manager().Get()))
                << "what the pop-up does not handle goes to the scene, not back to the code view";
        }
        // Closing the pop-up brings the view back.
        Ref<Object> close = Find(c.popup)->GetInParent<AssetParser>()->Owner()->FindDeep("Close");
        close->Get<Button>()->onClick.Invoke();
        // Waiting for the pop-up to be gone matters as much as the view's return: the last two
        // rows open pop-ups with the same control name, and a leftover from one would satisfy the
        // search of the next.
        ASSERT_TRUE(Pump([&] { return Shown("CodeSubmit") && !Find(c.popup); }, 600));
    }

    // A new code empties the field and cannot be sent empty; the notice of its sending takes the view's place.
    Type("CodeOtp", "123456");
    // Shows that the button was live with six characters, so that its being off after the resend
    // is the work of the emptied field.
    ASSERT_TRUE(Find("CodeSubmit")->Get<Button>()->IsInteractable());
    size_t sent = Bodies("/auth/resend-otp").size();
    Tap("CodeResend");
    EXPECT_EQ(Typed("CodeOtp"), "");
    EXPECT_FALSE(Find("CodeSubmit")->Get<Button>()->IsInteractable());
    // The notice comes with the server's answer, so the request has been received by the time the
    // bodies are counted.
    ASSERT_TRUE(Pump([&] { return Shown("CodeSentThanks"); }));
    EXPECT_EQ(Bodies("/auth/resend-otp").size(), sent + 1);
    EXPECT_FALSE(Shown("CodeSubmit"));
    Tap("CodeSentThanks");
    ASSERT_TRUE(Pump([&] { return Shown("CodeSubmit"); }, 600));
}

TEST_F(LoginSceneTest, AConfirmationWhoseContinueCarriesConsentTextsGoesToTheConsentStepFirst) {
    loginviews::Load(ZENTGameState::Login().Email_Conformation);
    ASSERT_TRUE(Pump([&] { return Shown("ConfirmContinue"); }));
    auto view = Find("ConfirmView")->Get<EmailConformationPopupHandler>();
    // The view was loaded directly and not through the e-mail entry, so the address it would have
    // been given is set by hand.
    view->userEmail = "lou@example.com";
    AlertDialogAction action("CONTINUE", "CONTINUE");
    action.Content = Json::Parse(R"({"msg": ["Mails, please", "Not excluded"], "title": "Consent"})");
    size_t sent = Bodies("/auth/signin").size();
    // The action carries CONTINUE like an ordinary confirmation, and its Content makes the
    // difference: the first entry of msg becomes the e-mail agreement's text and the second the
    // self-exclusion one. Without such content the address would be signed in from here.
    view->CheckEmailActions(action);
    ASSERT_TRUE(Pump([&] { return Shown("ConsentConfirm"); }));
    auto gate = Find("ConsentView")->Get<SelfExcludeConfirmationHandler>();
    EXPECT_EQ(gate->loginProvider, "HVQT");
    EXPECT_EQ(gate->userEmail, "lou@example.com");
    EXPECT_EQ(Error("ConsentEmailsText"), "Mails, please");
    EXPECT_EQ(Bodies("/auth/signin").size(), sent) << "the address signs in only after the consent";
}

TEST_F(LoginSceneTest, ClosingTheSignInFormDuringAConversionSignsTheGuestBackIn) {
    allowErrors = true; // the success moves on to the lobby, whose scene lives elsewhere
    Tap("GuestButton");
    ASSERT_TRUE(Pump([] { return SessionNetwork::State() == NetworkState::READY; }));
    // The guest's identifier is noted before the conversion starts, as it is the one thing that
    // tells a returning guest from a newly made one at the end.
    std::string guest = UserProperty::UDID_EXTERNAL();
    ASSERT_TRUE(ZentLoginRequest::ConvertUserHVSignin());
    ASSERT_TRUE(Pump([&] { return Shown("SigninSubmit"); }));
    // Starting the conversion ends the guest's session before the form is used. That is why
    // closing the form has to sign in again instead of just going back.
    EXPECT_FALSE(AuthService::IsSessionActive());
    Tap("SigninBack");
    ASSERT_TRUE(Pump([] { return SessionNetwork::State() == NetworkState::READY; }));
    EXPECT_EQ(AuthService::Provider(), "GUST");
    EXPECT_EQ(UserProperty::UDID_EXTERNAL(), guest) << "the same guest, not a new one";
}

TEST_F(LoginSceneTest, AWrongCodeIsShownBesideTheFieldAndKeptAndTheMailedCodeSignsIn) {
    allowErrors = true; // the success moves on to the lobby, whose scene lives elsewhere
    AskForAccount("dora@example.com");
    EXPECT_FALSE(AuthService::IsSessionActive()) << "an account is not signed in before its code";
    EXPECT_EQ(Error("CodeEmail"), "dora@example.com");
    std::string code = MailedCode("dora@example.com");
    // Six characters are what makes the submit button usable, and the wrong code below has the
    // same length so that the server is the one to refuse it.
    ASSERT_EQ(code.size(), 6u);
    // Cannot equal the mailed code: "000000" is used unless that happens to be the real one, in
    // which case "111111" takes over.
    std::string wrong = code == "000000" ? "111111" : "000000";

    Type("CodeOtp", wrong);
    Tap("CodeSubmit");
    ASSERT_TRUE(Pump([&] { return Shown("CodeError"); }));
    EXPECT_FALSE(Error("CodeError").empty());
    EXPECT_FALSE(Shown("CodeMessage")) << "the refusal takes the message's place";
    EXPECT_EQ(Typed("CodeOtp"), wrong);

    Type("CodeOtp", code);
    Tap("CodeSubmit");
    ASSERT_TRUE(Pump([&] { return Shown("SetPasswordSubmit"); })) << "a new address chooses its password next";
    // The refused attempt was sent on the same path, so the last body is the one to compare.
    EXPECT_EQ(Bodies("/auth/verify-otp").back()["credential"][0]["value"].Text(), code);
    EXPECT_EQ(LogText().find(code), std::string::npos) << "the code reached the log";
}

TEST_F(LoginSceneTest, TheSignInFormRefusesAnAddressOrMissingTermsBesideTheFieldAndSendsNothing) {
    OpenSignInForm();
    auto form = Find("SignInView")->Get<ZentSignninPopupHandler>();
    struct Case {
        const char* email;
        bool terms, licensor;
        const char* message;
    };
    // Each row breaks a single rule and satisfies the others, so the message has one possible
    // cause. The second address fails because of its two dots in a row.
    const Case cases[] = {
        {"", true, true, "LOGIN_SIGNIN_EMAIL_INVALID"},
        {"ann..b@example.com", true, true, "LOGIN_SIGNIN_EMAIL_INVALID"},
        {"ann@example.com", false, true, "LOGIN_SIGNIN_TERMS"},
        {"ann@example.com", true, false, "LOGIN_SIGNIN_LICENSOR_TERMS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.email);
        // The address is stored anew in each round, so that finding it empty afterwards is the
        // effect of this refusal and not of the one before.
        UserProperty::UserEmail("kept@example.com");
        Type("SigninEmail", c.email);
        form->_TermsAndServiceToggle->SetIsOn(c.terms);
        form->_BroadcastPrivacyPolicy->SetIsOn(c.licensor);
        Tap("SigninSubmit");
        // Checked right after the tap with no frames in between: the form refuses by itself,
        // without waiting for an answer.
        EXPECT_TRUE(Shown("SigninError"));
        EXPECT_EQ(Error("SigninErrorLine"), NetText(c.message));
        EXPECT_EQ(Typed("SigninEmail"), c.email);
        EXPECT_EQ(UserProperty::UserEmail().value_or(""), "") << "a refused sign-in forgets the stored address";
        EXPECT_FALSE(AuthService::Instance().HasPendingLogin());
    }
    EXPECT_TRUE(Bodies("/auth/signin").empty());
    // The last row left the terms ticked and the licensor's toggle off, so the value "False" can
    // come only from the latter.
    EXPECT_EQ(form->TOS(), "False") << "the licensor's toggle is what the request carries";
}

TEST_F(LoginSceneTest, AKnownAddressSignsInThroughTheSignInFormWithAMailedCode) {
    allowErrors = true; // the success moves on to the lobby, whose scene lives elsewhere
    Register("cleo@example.com", "right-password");
    // The sign-in scene must be gone before the logout, otherwise the wait in OpenSignInForm could
    // be met by the old scene instead of the one that the logout brings back.
    ASSERT_TRUE(Pump([&] { return !Manager(); })) << "the lobby takes over";
    Frames(30);
    AuthService::LogoutApp(false);
    OpenSignInForm();
    // The blanks around the address test two things at once: the form's check accepts them, and
    // the request carries the text unchanged.
    Type("SigninEmail", "  cleo@example.com ");
    Tap("SigninTerms");
    Tap("SigninLicensor");
    Tap("SigninSubmit");
    ASSERT_TRUE(Pump([&] { return Shown("CodeSubmit"); }));
    // Registering sent a sign-in of its own earlier, so the last body is the one that belongs to
    // the form.
    Json sent = Bodies("/auth/signin").back();
    EXPECT_EQ(sent["useremail"].Text(), "  cleo@example.com ") << "sent as typed";
    EXPECT_EQ(sent["checkEmail"].Text(), "true");
    EXPECT_EQ(sent["migrateHvUser"].Text(), "false");
    EXPECT_EQ(sent["tos"].Text(), "true");
    // A known address on a device is linked and not created, which is also why the mailed code
    // leads to a ready session here without the step that sets a password.
    EXPECT_EQ(UserProperty::OtpViewStatus(), OTPViewState::LINK_DEVICE);
    Type("CodeOtp", MailedCode("cleo@example.com"));
    Tap("CodeSubmit");
    ASSERT_TRUE(Pump([] { return SessionNetwork::State() == NetworkState::READY; }));
    EXPECT_EQ(AuthService::Provider(), "HVQT");
}

TEST_F(LoginSceneTest, TheRegistrationFormsWaysInWaitForTheTermsCheckbox) {
    allowErrors = true; // the success moves on to the lobby, whose scene lives elsewhere
    Tap("RegisterButton");
    ASSERT_TRUE(Pump([&] { return Shown("RegisterGuest"); }, 600));
    EXPECT_TRUE(Shown("RegisterComingSoon")) << "no prize draw is announced";
    EXPECT_FALSE(Shown("RegisterPrize"));
    // The three buttons lead to different sign-ins but share one condition. As the error text
    // stays from round to round, the absence of a pending login is what shows that the button just
    // tapped did nothing.
    for (const char* button : {"RegisterFacebook", "RegisterEmailForm", "RegisterGuest"}) {
        SCOPED_TRACE(button);
        Tap(button);
        EXPECT_EQ(Error("RegisterError"), NetText("LOGIN_SIGNIN_TERMS"));
        EXPECT_TRUE(Shown("RegisterGuest")) << "the form stays";
        EXPECT_FALSE(AuthService::Instance().HasPendingLogin());
    }
    Tap("RegisterTerms");
    Tap("RegisterEmailForm");
    ASSERT_TRUE(Pump([&] { return Shown("SigninSubmit"); }, 600));
    EXPECT_EQ(Error("RegisterError"), "");
    EXPECT_TRUE(Find("SigninTerms")->Get<Toggle>()->IsOn()) << "the terms accepted here are not asked for again";
    EXPECT_EQ(Find("SignInView")->Get<ZentSignninPopupHandler>()->_Title->Text(), NetText("LOGIN_EMAIL_TITLE"))
        << "the e-mail form serves a new account as well as a sign-in";
    // The registration form comes back with its checkbox still accepted: its guest button works on
    // the next tap although RegisterTerms is not ticked a second time.
    Tap("SigninRegister");
    ASSERT_TRUE(Pump([&] { return Shown("RegisterGuest"); }, 600));
    Tap("RegisterGuest");
    ASSERT_TRUE(Pump([] { return SessionNetwork::State() == NetworkState::READY; }));
    EXPECT_EQ(AuthService::Provider(), "GUST");
    EXPECT_EQ(Bodies("/auth/signin").back()["tos"].Text(), "true") << "the checkbox is what the request carries";
}

TEST_F(LoginSceneTest, EmailFirstThroughConfirmationCodeAndPasswordLeavesNoSecretInLogsOrFiles) {
    allowErrors = true; // the success moves on to the lobby, whose scene lives elsewhere
    Type("WelcomeEmail", "eve@example.com");
    Tap("EmailButton");
    ASSERT_TRUE(Pump([&] { return Shown("ConfirmContinue"); }));
    EXPECT_EQ(Find("ConfirmEmail")->Get<Label>()->Text(), "eve@example.com");
    Tap("ConfirmContinue");
    ASSERT_TRUE(Pump([&] { return Shown("CodeSubmit"); }));
    std::string code = MailedCode("eve@example.com");
    Type("CodeOtp", code);
    Tap("CodeSubmit");
    ASSERT_TRUE(Pump([&] { return Shown("SetPasswordSubmit"); }));
    Type("SetNewPassword", "seven77"); // 7 characters: refused here, nothing sent
    Type("SetRepeatPassword", "seven77");
    Tap("SetPasswordSubmit");
    // The refusal is visible without a pumped frame, because the length is checked on the client.
    // "seven77" has 7 characters and "eight888" has 8, the least that is accepted.
    EXPECT_TRUE(Shown("SetError"));
    EXPECT_EQ(Find("SetError")->Get<Label>()->Text(), NetText("COMMON_LABEL_PASSWORD_MUST_HAVE_8_CHARACTERS"));
    Type("SetNewPassword", "eight888");
    Type("SetRepeatPassword", "eight888");
    Tap("SetPasswordSubmit");
    ASSERT_TRUE(Pump([] { return SessionNetwork::State() == NetworkState::READY; }));
    EXPECT_EQ(AuthService::Provider(), "HVQT");

    // With every log on, no token, password or code is written anywhere but in protected storage.
    std::vector<std::string> secretsToFind{code, "eight888", "seven77", AuthService::ZentTocken(),
                                           AuthService::AuthTocken()};
    std::string log = LogText();
    // The contents of the files are appended to the log text, so one search per secret covers
    // both. The walk goes into subfolders as well.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir)) {
        // Protected storage is where the tokens belong, so files with "secret" in their name are
        // left out. Folders are passed over because they have no content to read.
        if (!entry.is_regular_file() || entry.path().filename().string().find("secret") != std::string::npos) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        log += text.str();
    }
    for (const std::string& secret : secretsToFind) {
        // An empty string is found at position 0 of any text, so a missing token would look like a
        // leak. This check reports it for what it is.
        ASSERT_FALSE(secret.empty());
        // On a failure only the first three characters are printed, so that the test's own output
        // does not spell the secret out.
        EXPECT_EQ(log.find(secret), std::string::npos) << "a secret was written out: " << secret.substr(0, 3);
    }
}

TEST_F(LoginSceneTest, ClosingTheResetPasswordNoticeShowsThePasswordViewAgain) {
    UserProperty::UserEmail("fay@example.com");
    ViewController::pInstance()->LoadView(&ZENTGameState::LoginPortrait().Enter_Password);
    ASSERT_TRUE(Pump([&] { return Shown("EnterPasswordSubmit"); }, 600));
    auto view = Find("EnterPasswordView")->Get<LoginPasswordHandler>();
    auto alert = AlertDialogInfo::ParseFromJSONMessage(
        R"({"code":"1041","value":"Check your mail.","actions":[{"button":"OK","command":""}]})");
    // The refusal is delivered by hand, as though the server had answered a reset request with
    // code "1041", so no account for the address is needed on the back end.
    view->LoginResponse(LoginStatus::Failed, alert, nullptr);
    ASSERT_TRUE(Pump([&] { return Shown("ResetPasswordButton"); }, 120));
    EXPECT_FALSE(Shown("EnterPasswordSubmit")) << "the notice stands in for the view";
    // The search for Close starts two levels above the notice's own button, which keeps it inside
    // the notice; the password view may have controls of that name too.
    Find("ResetPasswordButton")->Parent()->Parent()->FindDeep("Close")->Get<Button>()->onClick.Invoke();
    ASSERT_TRUE(Pump([&] { return !Shown("ResetPasswordButton"); }, 120));
    EXPECT_TRUE(Shown("EnterPasswordSubmit")) << "the scene is never left blank";
}

TEST_F(LoginSceneTest, ARefusedPasswordChangeLeavesTheSessionReadyWithItsKeepAlive) {
    allowErrors = true;
    Tap("GuestButton");
    ASSERT_TRUE(Pump([] { return SessionNetwork::State() == NetworkState::READY; }));
    // The pop-up is created on its own and not beneath the scene's manager, so its fields are
    // reached through the handler and not through Find.
    Ref<Object> popup = E().GetAssets().Instantiate("account/ChangePassword");
    auto form = popup->Get<LoginPasswordHandler>();
    form->_OldPasswordInput->SetText("not-the-password");
    // The new password and its repetition match, which lets the form's own comparison pass. The
    // old password is the wrong part, and that is for the server to decide.
    form->_NewPasswordInput->SetText("new-password-1");
    form->_PasswordInput->SetText("new-password-1");
    form->OncliickSubmit();
    // Both conditions are needed. The body is listed as soon as the server has received the
    // request, while the pending login ends when the client has dealt with the answer.
    ASSERT_TRUE(Pump(
        [&] { return Bodies("/auth/change-password").size() == 1 && !AuthService::Instance().HasPendingLogin(); }));
    EXPECT_EQ(SessionNetwork::State(), NetworkState::READY);
    // The keep-alive belongs to the running session. A refused change must not be treated like a
    // refused sign-in, which would leave the player without either.
    EXPECT_TRUE(ValidationService::Exists());
    Frames(60);
    EXPECT_FALSE(StatusDialog::pIsActive()) << "the busy dialog goes with the answer";
}

TEST_F(LoginSceneTest, TheChangeEmailPopUpShowsAMigratedCardAndClosesOnAnythingButARefusedAddress) {
    // Builds the pop-up as the scene would, with the old address as its argument and a new one
    // typed in. The returned reference turns empty once the pop-up is destroyed, and the checks
    // below use that to tell staying from closing.
    auto open = [&] {
        Ref<Object> popup = E().GetAssets().Instantiate("account/ChangeEmail", Manager()->PopupCanvas());
        auto change = popup->Get<ChangeEmailPopupHandler>();
        change->SetAsset(Value(), Args{Value(std::string("old@example.com"))});
        change->_TxtEmail->SetText("new@example.com");
        return change;
    };
    auto refused = open();
    refused->LoginResponse(LoginStatus::Failed,
                           AlertDialogInfo::ParseFromJSONMessage(
                               R"({"code":"1033","msg":["We cannot use this address."],"actions":[{"button":"OK"}]})"),
                           nullptr);
    Frames(2);
    ASSERT_TRUE(refused) << "a refused address keeps the pop-up for another try";
    EXPECT_EQ(refused->_LblError->Text(), "We cannot use this address.");
    refused->LoginResponse(LoginStatus::Failed,
                           AlertDialogInfo::ParseFromJSONMessage(R"({"code":"1033","actions":[{"button":"OK"}]})"),
                           nullptr);
    // This second refusal has neither msg nor value. Writing its missing text into the line would
    // leave the player with a visible but blank error, so the earlier text has to remain.
    EXPECT_EQ(refused->_LblError->Text(), "We cannot use this address.") << "a refusal without text keeps the line";
    EXPECT_TRUE(refused->_GoError->ActiveSelf());

    // The new address waits for the terms, whose pages open over the pop-up; nothing is sent before.
    size_t sent = Bodies("/auth/email-update").size();
    // The terms of this pop-up have not been ticked, so submitting stops at the message before a
    // request is made.
    refused->OnClickSubmit();
    EXPECT_EQ(refused->_LblError->Text(), loginviews::Text("LOGIN_SIGNIN_TERMS"));
    EXPECT_EQ(Bodies("/auth/email-update").size(), sent);
    refused->Owner()->FindDeep("ChangeTermsLink")->Get<Button>()->onClick.Invoke();
    EXPECT_TRUE(WebViewController::IsActive());
    // Destruction takes effect with the coming frames, so two of them run before the next pop-up
    // is opened on the same canvas.
    Destroy(refused->Owner());
    Frames(2);

    // A reminder whose content lists no description keeps its own text.
    Ref<Object> reminder = E().GetAssets().Instantiate("account/ActivateAccount", Manager()->PopupCanvas());
    GuestUserContent content;
    content.Descriptions = std::vector<std::string>{};
    // No expectation follows: what matters is that filling in the content copes with a list that
    // has no first entry.
    reminder->GetInChildren<ActivtaeYourAccountHandler>(true)->FillContent(content);
    Destroy(reminder);

    auto migrated = open();
    // Code "1032" says that the new address already belongs to a migrated account. The pop-up has
    // to store the new address and the level "12" from the answer's data before it closes, because
    // the card and the code view that follow read them from UserProperty.
    migrated->LoginResponse(
        LoginStatus::Failed,
        AlertDialogInfo::ParseFromJSONMessage(
            R"({"code":"1032","value":"Code sent","data":{"title":"Welcome back","userLevel":"12"},"actions":[{"button":"OK"}]})"),
        nullptr);
    Frames(2);
    EXPECT_FALSE(migrated) << "every other answer closes the pop-up";
    ASSERT_TRUE(Pump([&] { return Shown("CardOk"); }, 60)) << "the earlier account's card comes first";
    EXPECT_EQ(UserProperty::MigrateUserLevel(), "12");
    EXPECT_EQ(UserProperty::UserEmail().value_or(""), "new@example.com");
}

TEST_F(LoginSceneTest, AMigrationPromptStaysWhenAttachingMeetsALostSession) {
    auto alert = AlertDialogInfo::ParseFromJSONMessage(
        R"({"code":"1045","value":"Attach an address","email":"gus@example.com","actions":[{"button":"SAVE","command":"CONTINUE"}]})");
    int pressed = 0;
    // Counts how often the alert's action runs. The prompt runs it when attaching has succeeded,
    // so any count above 0 below would mean that a lost session was taken for success.
    alert->actionCB = AlertResponseDelegate::Function([&](const std::shared_ptr<AlertDialogInfo>&) { ++pressed; });
    Ref<MigrationPopupHandler> prompt = MigrationPopupHandler::Open(alert);
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->InputField->Text(), "gus@example.com");
    // An address that comes with the alert is fixed: it is shown in the field, and the player can
    // confirm it but not edit it.
    EXPECT_FALSE(prompt->InputField->IsInteractable());
    for (ResponseStatus status : {ResponseStatus::SessionError, ResponseStatus::RedirectionError}) {
        HTTPResponse answer;
        answer.responseStatus = status;
        // The listener is called directly with an answer that holds nothing but a status, which
        // spares the test from bringing about a real loss of session.
        prompt->AttachEmailResponseListener(answer);
        Frames(2);
        EXPECT_TRUE(prompt) << "the prompt waits for another try";
        EXPECT_EQ(pressed, 0) << "nothing runs as if it had worked";
    }
}

TEST_F(LoginSceneTest, TheMigrationPromptsEmptyChoiceGoesOnToTheLobbyAndTheLoyaltyReturnWins) {
    allowErrors = true; // the success moves on to scenes that live elsewhere
    const ViewID* lobby = ApplicationConfig::Instance().LobbyScreen();
    auto reached = std::make_shared<bool>(false);
    // The navigator outlives the test: what it calls owns what it writes.
    auto listener = ViewController::ViewUpdateListener::Function([reached, lobby](const ViewID* view, const ViewID*) {
        // Views are compared by address, which works because both pointers refer to the same
        // shared view description.
        if (view == lobby) *reached = true;
    });
    ViewController::pInstance()->AddVewUpdateListner(listener);
    // Reads the flag and clears it in one step. When the lobby is reached the wait ends with true
    // and the flag is false again, so the next row starts from a clean state.
    auto inLobby = [&] { return std::exchange(*reached, false); };
    // LOGIN keeps the player at the sign-in, while NONE and an empty command both count as
    // choosing nothing and go on to the lobby.
    struct Case {
        const char* command;
        bool lobby;
    } cases[] = {{"LOGIN", false}, {"NONE", true}, {"", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        ViewController::pInstance()->LoadView(&ZENTGameState::LoginPortrait().WelcomScreen);
        ASSERT_TRUE(Pump([&] { return Manager() && Shown("SignInButton"); }, 600));
        std::string body = std::string(R"({"code":"1044","value":"Bring your account","actions":[{"button":"Go",)") +
                           R"("command":")" + c.command + R"("}]})";
        Manager()->LoginResponse(LoginStatus::Failed, AlertDialogInfo::ParseFromJSONMessage(body), nullptr);
        ASSERT_TRUE(Pump([&] { return Find("MigrationButton") != nullptr; }, 60));
        Ref<Object> button = Find("MigrationButton");
        button->Get<Button>()->onClick.Invoke();
        // The limit depends on the expectation. A change that should come has up to 600 frames and
        // ends the wait early, while one that should not come uses up its whole limit, so that is
        // kept to 60.
        EXPECT_EQ(Pump(inLobby, c.lobby ? 600 : 60), c.lobby);
        // Reaching the lobby may have taken the prompt away with its scene, so the reference is
        // tested first. Otherwise the prompt is removed by hand to keep it out of the next row.
        if (button) DestroyNow(button->GetInParent<MigrationPopupHandler>()->Owner());
    }

    // A player sent here from the loyalty-card item goes back to the card's view instead of the lobby.
    ViewController::pInstance()->LoadView(&ZENTGameState::LoginPortrait().WelcomScreen);
    ASSERT_TRUE(Pump([&] { return Manager() && Shown("SignInButton"); }, 600));
    // The flag has to be set before the success arrives, since that is the moment at which the
    // scene picks its destination.
    UserProperty::ReturnToTrellisScene = true;
    Manager()->LoginResponse(LoginStatus::Success, nullptr, nullptr);
    EXPECT_FALSE(Pump(inLobby, 100));
    // The navigator lives on after this test, so the listener is taken off again to keep later
    // view changes from reaching it.
    ViewController::pInstance()->RemoveViewUpdateListner(listener);
}

TEST_F(LoginSceneTest, AStoredAddressSignsInAgainOnlyStraightFromTheLaunchAndTheBackStackEmptiesEitherWay) {
    const auto& p = ZENTGameState::LoginPortrait();
    const auto& switchGame = ZENTGameState::SwitchGame();
    // The rows combine two conditions. The view before must be the splash screen or one of the
    // game switch's landing views, and the current one must be an entry view. Row four misses the
    // first and row five the second, so neither signs in.
    struct Case {
        const ViewID* current;
        const ViewID* previous;
        bool signsIn;
    } cases[] = {
        {&p.WelcomScreen, &ZENTGameState::SplashScreen().SplashScreen, true},
        {&p.SignIn, &switchGame.LoginLandscapeView, true},
        {&p.WelcomScreen, &switchGame.LoginPortraitView, true},
        {&p.WelcomScreen, &p.SignIn, false},
        {&p.ZENTSignup, &ZENTGameState::SplashScreen().SplashScreen, false},
    };
    UserProperty::UserEmail(std::string("ret@example.com"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current->ViewName + " after " + c.previous->ViewName);
        loginviews::Load(ZENTGameState::Login().ZENTSignup);
        ASSERT_TRUE(Pump(
            [&] {
                // All three conditions are needed before the call under test. The signup view must
                // be the active one, the navigator must be idle, and the back stack must hold
                // something, or finding it empty later would prove nothing.
                auto navigator = ViewController::pInstance();
                return navigator->ActiveView() == &p.ZENTSignup && navigator->BackStackSize() > 0 &&
                       navigator->Status() == ViewControllerStatus::Free;
            },
            600));
        size_t sent = Bodies("/auth/signin").size();
        // The views of the row are passed in directly, although the signup view is the one on
        // screen. Arrivals that would take a full launch can be tried this way.
        Manager()->OnViewSwitchComplete(c.current, c.previous);
        bool entryView = c.current != &p.ZENTSignup;
        // Four rows name an entry view and must end with an empty back stack, whether or not they
        // sign in. The signup row must leave its entries in place.
        EXPECT_EQ(ViewController::pInstance()->BackStackSize() == 0, entryView);
        if (c.signsIn) {
            ASSERT_TRUE(Pump([&] { return Bodies("/auth/signin").size() > sent; }, 600));
            EXPECT_EQ(Bodies("/auth/signin").back()["useremail"].Text(), "ret@example.com");
        } else {
            Frames(5);
            EXPECT_EQ(Bodies("/auth/signin").size(), sent);
        }
        // Lets a sign-in that this round started come to its end, so that its answer cannot arrive
        // during the next row. The result is ignored because the outcome of that sign-in is not
        // the subject here.
        Pump([] { return !AuthService::Instance().HasPendingLogin(); }, 600);
        StatusDialog::Hide();
        loginviews::Load(ZENTGameState::Login().WelcomScreen);
        ASSERT_TRUE(Pump([&] { return Shown("SignInButton"); }, 600));
    }

    // The code view reached during a guest's conversion ends the guest's session; the view stays.
    ASSERT_TRUE(SignInGuest(MakeForm()));
    AuthService::IsProcessingUserConversion = true;
    // With the conversion flag set, arriving at the code view is what ends the guest's session,
    // and the token held in memory goes with it.
    Manager()->OnViewSwitchComplete(&p.AgeVerificationForm, &p.SignIn);
    EXPECT_FALSE(AuthService::IsSessionActive());
    EXPECT_EQ(AuthService::ZentTocken(), "");
    EXPECT_TRUE(Manager()) << "no other view was asked for";
}

TEST_F(LoginSceneTest, AConversionToASocialAccountWaitsBehindTheBusyDialog) {
    allowErrors = true; // the social sign-in opens an outside page this test does not follow
    for (const char* provider : {"FB", "APL"}) {
        SCOPED_TRACE(provider);
        // Takes away a dialog left by the previous provider, so that the one found below was
        // opened in this round.
        StatusDialog::Hide();
        loginviews::LoadWith(ZENTGameState::Login().ZENTSignup, Value(std::string(provider)));
        // The provider travels as the view's argument. The manager reporting it back shows that
        // the argument has been taken up, after which the dialog is due.
        ASSERT_TRUE(Pump([&] { return Manager()->UserConversion() == provider; }, 600));
        Frames(2);
        EXPECT_TRUE(StatusDialog::pIsActive());
    }
}

// A guest that an earlier edition left is asked for an address at sign-in; each answer to attaching it goes its
// own way: a new question replaces the prompt, a refusal or a failed request is shown over it, and a mailed code
// opens the code view in its place.
TEST_F(LoginSceneTest, AttachingAnAddressFromTheMigrationPromptFollowsEachKindOfAnswer) {
    PostText("/control/migrating", Json::Parse(std::string(R"({"udid":")") + kDevice + "\"}"));
    // Registers the address for another device, directly and not through the client, so that
    // attaching it later meets an address already in use.
    PostText("/auth/register", Json::Parse(R"({"provider":"HVQT","useremail":"taken@example.com","udid":"other",
        "credential":[{"type":"password","value":"secret-1"}]})"));
    // A prompt that is being destroyed counts as none. An old prompt and its replacement share
    // their object names, so without this check the old one could be taken for the new.
    auto prompt = [&] {
        Ref<Object> field = Find("MigrationEmail");
        return field && !field->IsDestroying() ? field->GetInParent<MigrationPopupHandler>() : nullptr;
    };
    Tap("GuestButton");
    ASSERT_TRUE(Pump([&] { return prompt() && Shown("MigrationEmail"); }));
    EXPECT_FALSE(AuthService::IsSessionActive()) << "the question comes instead of a session";
    // Returns the prompt that was on screen when the address was sent. The reference is empty
    // afterwards if that prompt was replaced and still valid if it stayed, which is how the
    // callers tell the two outcomes apart. The busy dialog appears with the click and its
    // disappearance marks the arrival of the answer.
    auto submit = [&](const std::string& email) {
        Ref<MigrationPopupHandler> asked = prompt();
        asked->InputField->SetText(email);
        asked->OnclickButton();
        EXPECT_TRUE(StatusDialog::pIsActive());
        EXPECT_TRUE(Pump([&] { return !StatusDialog::pIsActive(); })) << email;
        Frames(2);
        return asked;
    };

    // A taken address: the server asks again, with a prompt of its own that can be typed into.
    Ref<MigrationPopupHandler> first = submit("taken@example.com");
    EXPECT_FALSE(first);
    ASSERT_TRUE(prompt());
    EXPECT_NE(prompt()->Message->Text().find("already has an account"), std::string::npos);
    EXPECT_TRUE(prompt()->InputField->IsInteractable());
    EXPECT_EQ(prompt()->InputField->Text(), "");
    EXPECT_FALSE(AlertDialog::IsActive());

    // A refusal with any other code, and a request that fails: the alert shows over the prompt, which stays.
    for (const char* fault : {R"({"kind":"answer","path":"/auth/attach-email","body":{"alert":{"type":"error",
             "message":{"code":"1001","value":"Not this time.","actions":[{"button":"OK","command":""}]}}}})",
                              R"({"kind":"fail","path":"/auth/attach-email"})"}) {
        // The reply is planned before the address is submitted, since it applies to the request
        // that comes next. The first entry is a readable refusal, the second a request that does
        // not get through.
        PostText("/control/fault", Json::Parse(fault));
        Ref<MigrationPopupHandler> kept = submit("gus@example.com");
        EXPECT_TRUE(kept) << fault;
        ASSERT_TRUE(AlertDialog::IsActive()) << fault;
        // The alert is removed at once, so that the next round cannot mistake it for its own and
        // the prompt beneath is free again.
        DestroyNow(AlertDialog::Current()->Owner());
        Frames(2);
    }

    // The server's summary of the migration ("1044") replaces the prompt with one of buttons only.
    PostText("/control/fault", Json::Parse(R"({"kind":"answer","path":"/auth/attach-email","body":{"alert":{
        "type":"info","message":{"code":"1044","value":"Moved","msg":["Your chips moved."],
        "actions":[{"button":"GOOD","command":"NONE"}]}}}})"));
    Ref<MigrationPopupHandler> replaced = submit("gus@example.com");
    EXPECT_FALSE(replaced);
    Ref<Object> summary = Manager()->Owner()->FindDeep("MigrationButton");
    ASSERT_TRUE(summary && summary->ActiveInHierarchy());
    auto handler = summary->GetInParent<MigrationPopupHandler>();
    // The button's NONE arrives in the handler as an empty command, the same form that a button
    // without a command has.
    EXPECT_EQ(handler->alertInfo->command, "") << "NONE chooses nothing";
    EXPECT_FALSE(handler->InputGroup->ActiveSelf());
    // The summary is cleared away without pressing its button, since pressing it would move on to
    // the lobby and the test still needs this scene.
    DestroyNow(handler->Owner());

    // Asked again at the next sign-in: the address is taken and its code opens the code view in the prompt's place.
    Tap("GuestButton");
    ASSERT_TRUE(Pump([&] { return prompt() && Shown("MigrationEmail"); }));
    // The returned reference is not needed: success leads to the code view, and the checks after
    // it confirm that the prompt is gone.
    submit("gus@example.com");
    ASSERT_TRUE(Pump([&] { return Shown("CodeSubmit"); }));
    EXPECT_FALSE(prompt());
    EXPECT_EQ(UserProperty::UserEmail().value_or(""), "gus@example.com");
    EXPECT_EQ(UserProperty::OtpViewStatus(), OTPViewState::NORMAL);
    Type("CodeOtp", MailedCode("gus@example.com"));
    Tap("CodeSubmit");
    ASSERT_TRUE(Pump([&] { return Shown("SetPasswordSubmit"); }));
    // The back end counts the address as confirmed as soon as the code is accepted, before a
    // password has been chosen.
    EXPECT_EQ(Control("/control/account?email=gus@example.com")["validEmail"].Text(), "true");
}

// Closing the e-mail entry outside the welcome screen leaves the sign-in for the landing page, upright, and keeps
// the tokens of the device.
// A refused code on the e-mail entry shows the server's two lines under the error title, with the help buttons;
// a second refusal shows its own sub-line, also an empty one.
TEST_F(LoginSceneTest, ARefusedCodeOnTheEmailEntryShowsItsOwnTwoLines) {
    auto entry = Manager()->_EmailSignInMigrationScreenGO->Get<MigrateUserPopupHandler>();
    // Takes the lines as the text of a JSON array and sets them in as msg of a "1033" refusal.
    // With ["Wrong code.","Ask for a new one."] the first goes to the main line and the second to
    // the sub-line.
    auto refuse = [&](const char* lines) {
        entry->LoginResponse(LoginStatus::Failed,
                             AlertDialogInfo::ParseFromJSONMessage(std::string(R"({"code":"1033","msg":)") + lines +
                                                                   R"(,"actions":[{"button":"OK"}]})"),
                             nullptr);
    };
    refuse(R"(["Wrong code.","Ask for a new one."])");
    EXPECT_EQ(entry->_ErrorMessageSet2->Text(), "Wrong code.");
    EXPECT_EQ(entry->_ErrorMessageSet2SubMessage->Text(), "Ask for a new one.");
    EXPECT_TRUE(entry->_ErrorTitle->Owner()->ActiveSelf());
    EXPECT_TRUE(entry->_HelpButtons->ActiveSelf());
    // The second line is present but empty, and it must replace the old one. If it were skipped as
    // having nothing to show, advice belonging to the first refusal would stand under the second.
    refuse(R"(["Still wrong.",""])");
    EXPECT_EQ(entry->_ErrorMessageSet2->Text(), "Still wrong.");
    EXPECT_EQ(entry->_ErrorMessageSet2SubMessage->Text(), "");
    refuse(R"(["One line only."])");
    EXPECT_EQ(entry->_ErrorMessageSet2->Text(), "Still wrong.") << "fewer than two lines leave the area as it was";
}

TEST_F(LoginSceneTest, ClosingTheEmailEntryEndsOnTheLandingPageUprightWithTheTokensKept) {
    // The token is written straight to protected storage without a sign-in, so there is something
    // that closing the view could wrongly remove.
    secrets->Set(AuthService::SESSION_ID, "kept-token");
    std::vector<ScreenOrientation> turned;
    // Stands in for the device's rotation and records each request. It refers to a local list, so
    // it is taken off again right after the close and before that list goes out of scope.
    StartupNeighbours::Get().setOrientation = [&](ScreenOrientation o) { turned.push_back(o); };
    auto entry = Manager()->_EmailSignInMigrationScreenGO->Get<MigrateUserPopupHandler>();
    // Chooses the way out under test: with this flag off, closing leaves for the landing page
    // instead of returning to the welcome view.
    entry->_BackToWelcome = false;
    entry->OnClickClose();
    StartupNeighbours::Get().setOrientation = nullptr;
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_EQ(turned[0], ScreenOrientation::Portrait);
    EXPECT_EQ(secrets->Get(AuthService::SESSION_ID).value_or(""), "kept-token");
    ASSERT_TRUE(Pump([] { return Engine::Get().GetScenes().Current() == "HV_Web_Screen"; }, 600));
}

TEST_F(LoginSceneTest, TheFieldChecksTidyTheFieldAndSpeakThroughTheTaggedLabel) {
    auto field = W().Create("Field")->Add<InputField>();
    // The validator is given a field and no label. It finds where to write by tag, so bare objects
    // with the right tags are enough and no view has to be loaded.
    auto labelled = [&](const char* tag) {
        Ref<Object> object = W().Create(tag);
        object->SetTag(tag);
        return object->Add<Label>();
    };
    Ref<Label> emailError = labelled(InputValidator::kEmailErrorTag);
    Ref<Label> passwordError = labelled(InputValidator::kPasswordErrorTag);
    Ref<Label> nameError = labelled(InputValidator::kUsernameErrorTag);

    field->SetText("  ann@example.com ");
    EXPECT_TRUE(InputValidator::IsValidEmail(field));
    EXPECT_EQ(field->Text(), "ann@example.com") << "the trimmed address goes back into the field";
    EXPECT_EQ(emailError->Text(), "");
    field->SetText("ann@example");
    // An address without a dot in its domain is refused as invalid, while an empty field further
    // down gets a different text that asks for an address.
    EXPECT_FALSE(InputValidator::IsValidEmail(field));
    EXPECT_EQ(emailError->Text(), NetText("COMMON_ERROR_INVALID_EMAIL"));
    field->SetText("");
    EXPECT_FALSE(InputValidator::IsValidEmail(field));
    EXPECT_EQ(emailError->Text(), NetText("COMMON_MESSAGE_ENTER_EMAIL"));

    field->SetText(" pässwö ");
    // After trimming, "pässwö" has 6 characters and passes, while "abcde" has 5 and is refused.
    // This check speaks through the label's colour, white or red, where the address check changes
    // the text.
    EXPECT_TRUE(InputValidator::IsValidPassword(field));
    EXPECT_EQ(field->Text(), "pässwö");
    EXPECT_EQ(passwordError->color, Color::Rgb(0xFFFFFF));
    field->SetText("abcde");
    EXPECT_FALSE(InputValidator::IsValidPassword(field));
    EXPECT_EQ(passwordError->color, Color::Rgb(0xFF0000));
    EXPECT_TRUE(InputValidator::IsValidPassword(Ref<InputField>())) << "no field, nothing to refuse";

    // A new password counts characters: seven letters with accents are still too short.
    loginviews::Load(ZENTGameState::Login().Set_Password);
    ASSERT_TRUE(Pump([&] { return Shown("SetPasswordSubmit"); }, 600));
    // "pässwö1" has 7 characters but takes 9 bytes in UTF-8, as each accented letter needs two. A
    // check that counted bytes against the minimum of 8 would let it through.
    Type("SetNewPassword", "pässwö1");
    Type("SetRepeatPassword", "pässwö1");
    Tap("SetPasswordSubmit");
    EXPECT_TRUE(Shown("SetError"));
    EXPECT_EQ(Error("SetError"), NetText("COMMON_LABEL_PASSWORD_MUST_HAVE_8_CHARACTERS"));
    EXPECT_TRUE(Bodies("/auth/verify-otp").empty());

    // A null message and an empty one differ. Null means that the label is left untouched, as for
    // the names of 3 and 17 characters, and an empty string means that it is cleared, as for the
    // valid name.
    struct Case {
        const char* name;
        bool valid;
        const char* message; // key; none keeps the label's text
    } cases[] = {
        {"ann.b_cdf", true, ""},
        {"_annabel", false, "COMMON_LABEL_VALIDATE_FIRST_CHAR_OR_NO"},
        {"annabel-", false, "COMMON_LABEL_VALIDATE_LAST_CHAR_OR_NO"},
        {"ann..bel", false, "COMMON_LABEL_VALIDATE_USERNAME_CHAR"},
        {"ann", false, nullptr},
        {"annabelannabelann", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nameError->SetText("before");
        field->SetText(c.name);
        EXPECT_EQ(InputValidator::IsValidUsername(field), c.valid);
        // For "ann" the label must still read "before", for "ann.b_cdf" it must be empty, and
        // otherwise it holds the text behind the key.
        std::string expected = !c.message ? "before" : *c.message ? NetText(c.message) : "";
        EXPECT_EQ(nameError->Text(), expected);
    }
}

TEST_F(LoginSceneTest, ConfirmingLaterSignsInAndActivatingNowMailsACodeBehindTheBusyDialog) {
    allowErrors = true; // the sign-in moves on to the lobby, whose scene lives elsewhere
    AskForAccount("dot@example.com");
    Tap("CodeLater");
    ASSERT_TRUE(Pump([&] { return Shown("ActivateLaterContinue"); }, 600));
    EXPECT_FALSE(Shown("LaterLevel")) << "a new account has no migrated level to show";
    Tap("ActivateLaterContinue");
    ASSERT_TRUE(Pump([] { return SessionNetwork::State() == NetworkState::READY; }));
    Json later = Bodies("/auth/user-account-activate-later").back();
    EXPECT_EQ(later["useremail"].Text(), "dot@example.com");
    EXPECT_FALSE(later.Has("authToken")) << "the address names the waiting account; no other token goes along";

    // Looks at the request object itself and not at its effect: the busy dialog is up as soon as
    // the call returns, and the method and the number of retries can be read from what it hands
    // back.
    auto request = ZentLoginRequest::UserAuthenticate();
    EXPECT_TRUE(StatusDialog::pIsActive());
    EXPECT_EQ(request->mRequestType, RequestType::GET);
    EXPECT_EQ(request->RetryAttemptsCount(), 2) << "retried like the other e-mail account requests";
    StatusDialog::Hide();

    // A failure takes the busy dialog away and leaves the player where they were.
    PostText("/control/fault", Json::Parse(R"({"kind":"fail","path":"/auth/user-account-activate-now","times":"1"})"));
    ASSERT_TRUE(ZentLoginRequest::ActivateUser());
    EXPECT_TRUE(StatusDialog::pIsActive());
    // The request must have arrived and the dialog must be gone. The dialog alone would not do,
    // since it says nothing about whether the planned failure was met.
    ASSERT_TRUE(
        Pump([&] { return Bodies("/auth/user-account-activate-now").size() == 1 && !StatusDialog::pIsActive(); }));
    // A failed request must not end the session. That happens in the next step, when the server
    // really has mailed a code.
    EXPECT_TRUE(AuthService::IsSessionActive());

    // A server alert's "activate now" button asks the same, through the app-wide command router. The server mails
    // a code: the session goes, its tokens stay, and the code view opens to confirm the account.
    auto activateNow = std::make_shared<AlertDialogInfo>();
    activateNow->command = AlertButtonCommand::AUTHENTICATE_NOW;
    // The alert is passed to the router without being shown, as if its button had been pressed.
    // The router has the command alone to go by, so the address must come from the account that is
    // signed in.
    ZentNetworkManager::AlertDialogActionListener(activateNow);
    EXPECT_TRUE(StatusDialog::pIsActive());
    ASSERT_TRUE(Pump([&] { return Shown("CodeSubmit"); }));
    EXPECT_EQ(UserProperty::OtpViewStatus(), OTPViewState::FORCE_ACTIVATE);
    EXPECT_EQ(UserProperty::UserEmail().value_or(""), "dot@example.com");
    EXPECT_FALSE(AuthService::IsSessionActive());
    // Ending the session here is not a full logout: the stored token has to survive, so it is read
    // from protected storage and not from the service.
    EXPECT_TRUE(secrets->Get(AuthService::SESSION_ID).has_value());
    ASSERT_TRUE(Pump([] { return !StatusDialog::pIsActive(); }, 600)) << "the busy dialog goes with the new view";
    Type("CodeOtp", MailedCode("dot@example.com"));
    Tap("CodeSubmit");
    // The account was made without a password: the confirmed code asks for one.
    ASSERT_TRUE(Pump([&] { return Shown("SetPasswordSubmit"); }));
    EXPECT_EQ(Control("/control/account?email=dot@example.com")["validEmail"].Text(), "true");
}

} // namespace
} // namespace hv::test
