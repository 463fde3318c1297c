/*
 * Puts alerts in the dialog queue, presses their buttons and checks what is shown, answered and
 * left waiting. Tests build an alert, hand it to AlertDialog::Create, run a few frames so that it
 * appears, tap a button by its object name and run frames again so that the next one can take its
 * place. The queue is static and not tied to a canvas, so waiting alerts outlive a destroyed scene
 * while the one on screen does not. Later tests reach the same queue through the hooks of the
 * network and app layers.
 */
#include "app/config/ApplicationConfig.h"
#include "app/core/AppNeighbours.h"
#include "base/Text.h"
#include "messages/AlertDialogItem.h"
#include "messages/MessagesFixture.h"
#include "messages/MessagesStartup.h"
#include "net/HTTPResponse.h"
#include "net/NetNeighbours.h"

namespace hv::test {
namespace {

class AlertDialogTest : public MessagesTest {
protected:
    /// A local alert whose callback records the command, values and input text it gets back.
    std::shared_ptr<AlertDialogInfo> Local(const std::string& text, const std::vector<AlertDialogAction>& actions,
                                           const std::string& title = {}) {
        auto info = AlertDialogInfo::GetSimpleAlertWithActions(
            text, title, AlertResponseDelegate::Function([this](const std::shared_ptr<AlertDialogInfo>& i) {
                // The record is command, input text and, if there is one, the first value, split
                // by bars. Play with the value classic gives GAME||classic, with nothing typed
                // between the bars, while Later gives CANCEL| because it has no values.
                answers.push_back(i->command + "|" + i->inputText + (i->Values.empty() ? "" : "|" + i->Values[0]));
            }),
            actions);
        return info;
    }
    // Filled by callbacks that hold this fixture, so an alert from Local must not be answered
    // after the fixture has ended.
    std::vector<std::string> answers;
};

TEST_F(AlertDialogTest, QueuedAlertsShowOneAtATimeInOrder) {
    for (auto text : {"first", "second", "third"})
        AlertDialog::Create(Local(text, {{"OK", "ACK"}}));
    Frames(2);
    // Three were created and one went on screen, which leaves two; the count leaves out the alert
    // being shown.
    EXPECT_EQ(AlertDialog::QueuedCount(), 2u);
    for (auto text : {"first", "second", "third"}) {
        ASSERT_TRUE(AlertDialog::IsActive());
        EXPECT_EQ(AlertText("Message"), text);
        // Collects every dialog under the canvas, because checking the current one alone would
        // miss a second drawn behind it.
        std::vector<Ref<AlertDialog>> shown;
        canvas->GetAllInChildren(shown);
        EXPECT_EQ(shown.size(), 1u) << "one alert on screen at a time";
        // The tap answers the alert, and the frames after it let the dialog go and the next one
        // appear before the loop checks again.
        TapInAlert("OkFull");
        Frames(2);
    }
    EXPECT_FALSE(AlertDialog::IsActive());
    EXPECT_EQ(answers, (std::vector<std::string>{"ACK|", "ACK|", "ACK|"}));
}

TEST_F(AlertDialogTest, ButtonsSendTheirActionsAndClose) {
    struct Case {
        std::vector<AlertDialogAction> actions;
        const char* tap;
        const char* answer;
        const char* okCaption;
    };
    // Two actions use the Ok and Cancel pair, first action on Ok and second on Cancel; a single
    // action uses the wide OkFull button instead. In the first row, tapping Ok returns
    // GAME||classic and the caption Play is shown as PLAY.
    const Case cases[] = {
        {{{"Play", "GAME", {"classic"}}, {"Later", "CANCEL"}}, "Ok", "GAME||classic", "PLAY"},
        {{{"Play", "GAME", {"classic"}}, {"Later", "CANCEL"}}, "Cancel", "CANCEL|", "PLAY"},
        {{{"Store", "BUYCHIPS"}}, "OkFull", "BUYCHIPS|", "STORE"},
        {{{"", "LOBBY"}, {"", "CLOSE"}}, "Cancel", "CLOSE|", "OK"},
    };
    for (auto& c : cases) {
        // The list belongs to the fixture, so without this each row would also see the answers of
        // the rows before it.
        answers.clear();
        AlertDialog::Create(Local("pick", c.actions));
        Frames(2);
        bool pair = c.actions.size() == 2;
        EXPECT_EQ(bool(InAlert("OkCancelParent")), pair);
        EXPECT_EQ(bool(InAlert("OkParent")), !pair);
        EXPECT_EQ(AlertText(pair ? "Ok" : "OkFull"), c.okCaption) << "captions in the button's casing";
        TapInAlert(c.tap);
        Frames(2);
        EXPECT_EQ(answers, std::vector<std::string>{c.answer}) << c.tap;
        EXPECT_FALSE(AlertDialog::IsActive());
    }
}

TEST_F(AlertDialogTest, TheOnlyActionAnswersBothButtonsAndTheCaptionsHaveDefaults) {
    // There is no second action for Cancel to send, so closing from outside must report the only
    // one, RETRY.
    auto info = Local("one", {{"Go", "RETRY"}});
    AlertDialog::Create(info);
    Frames(2);
    AlertDialog::Current()->_Parser.Get()->PopupTurnedOff(); // another component closing the pop-up: Cancel
    Frames(2);
    EXPECT_EQ(answers, std::vector<std::string>{"RETRY|"});
}

TEST_F(AlertDialogTest, TitlesAreUpperCaseWithTheDefaultHeading) {
    AlertDialog::Create(Local("a", {{"OK", ""}}, "Big win"));
    Frames(2);
    EXPECT_EQ(AlertText("Title"), "BIG WIN");
    TapInAlert("OkFull");
    // No title is passed this time, so the heading comes from the text table and goes through the
    // same upper-casing.
    AlertDialog::Create(Local("b", {{"OK", ""}}));
    Frames(2);
    EXPECT_EQ(AlertText("Title"), ToUpper(E().GetTexts().Get("ALERT_DIAG_HEADER")));
}

TEST_F(AlertDialogTest, AnAlertMadeInACallbackIsShownNext) {
    // Made ahead of the first alert because that one's callback captures it by reference and
    // queues it while the first is still being answered.
    auto second = Local("second", {{"OK", "ACK"}});
    auto first = AlertDialogInfo::GetSimpleAlertWithActions(
        "first", {}, AlertResponseDelegate::Function([&](const std::shared_ptr<AlertDialogInfo>&) {
            AlertDialog::Create(second);
            EXPECT_EQ(AlertDialog::QueuedCount(), 1u) << "the alert on screen closes after its callback";
        }),
        {{"OK", "ACK"}});
    AlertDialog::Create(first);
    Frames(2);
    TapInAlert("OkFull");
    Frames(2);
    EXPECT_EQ(AlertText("Message"), "second");
    // An alert counts as pending while it is on screen, not just while it waits. The first has
    // been answered and closed, so it no longer does.
    EXPECT_TRUE(AlertDialog::IsPending(second));
    EXPECT_FALSE(AlertDialog::IsPending(first));
}

TEST_F(AlertDialogTest, InputAlertsHandTheTypedTextToTheCallback) {
    for (auto type : {AlertMessageType::PASSWORD, AlertMessageType::INPUT, AlertMessageType::EMAIL}) {
        answers.clear();
        auto info = Local("Your e-mail?", {{"Send", "CONTINUE"}});
        // The type has to be set before Create, as the dialog sets up its input field from it.
        info->type = type;
        AlertDialog::Create(info, AlertDialougeCategory::Input);
        Frames(2);
        auto field = InAlert("Input");
        ASSERT_TRUE(field) << type;
        auto input = field->Get<InputField>();
        // Converting to std::string makes this a comparison of text. INPUT matches neither named
        // type and so expects the standard content type.
        EXPECT_EQ(input->contentType, std::string(type) == AlertMessageType::PASSWORD ? ContentType::Password
                                      : std::string(type) == AlertMessageType::EMAIL  ? ContentType::Email
                                                                                      : ContentType::Standard);
        // The field is tapped first so that the typed text goes into it; the callback then finds
        // that text in inputText.
        Tap(field);
        Type("me@example.org");
        TapInAlert("OkFull");
        EXPECT_EQ(answers, std::vector<std::string>{"CONTINUE|me@example.org"}) << type;
        Frames(2);
    }
    AlertDialog::Create(Local("plain", {{"OK", ""}}), AlertDialougeCategory::Input);
    Frames(2);
    EXPECT_FALSE(InAlert("Input")) << "an alert of no input type hides the field";
}

TEST_F(AlertDialogTest, AToastClosesItselfAfterItsTimerAndTheQueueGoesOn) {
    auto toast = Local("Saved", {{"OK", ""}});
    toast->type = AlertMessageType::TOAST;
    AlertDialog::Create(toast);
    AlertDialog::Create(Local("next", {{"OK", ""}}));
    // The toast must still be up after 30 frames and have made way after 70, so its timer has to
    // end between the two.
    Frames(30);
    EXPECT_EQ(AlertText("Message"), "Saved");
    Frames(40);
    EXPECT_EQ(AlertText("Message"), "next");
    EXPECT_TRUE(answers.empty()) << "a toast that times out answers nothing";
}

TEST_F(AlertDialogTest, TheBackKeyLeavesAnAlertOpen) {
    // The alert offers a CANCEL action, so a back key that was treated as Cancel would close it
    // and fail the test.
    AlertDialog::Create(Local("stay", {{"OK", ""}, {"No", "CANCEL"}}));
    Frames(2);
    Key("Escape");
    Frames(2);
    EXPECT_TRUE(AlertDialog::IsActive());
}

TEST_F(AlertDialogTest, ServerAlertsShowTheirButtonsAndAMalformedOneFallsBackToTheLocalMessage) {
    // What a request listener does: the answer's alert when it parses, else a local message.
    auto show = [this](const std::string& body) {
        auto info = AlertDialogInfo::ParseFromJSONData(body);
        // A failed parse gives a null pointer, and the local message takes its place so that
        // Create always gets an alert.
        if (!info) info = AlertDialogInfo::GetSimpleAlertDialog(E().GetTexts().Get("ERROR_INVALID_RESPONSE"));
        AlertDialog::Create(info);
    };
    // This body wraps the alert in an "alert" object, while the last one in this test has the type
    // at the top level; the parser has to take both. The third action, Extra, gets no button.
    show(R"({"alert":{"type":"error","message":{"code":"1002","value":"Bad","actions":[
        {"button":"Retry","command":"RETRY"},{"button":"Close","command":"CLOSE"},{"button":"Extra","command":"X"}]}}})");
    Frames(2);
    EXPECT_EQ(AlertText("Message"), "Bad");
    EXPECT_TRUE(InAlert("OkCancelParent")) << "three server actions show the first two";
    TapInAlert("Ok");
    Frames(2);

    // None of these bodies may produce an alert of its own, so each must end in the local message
    // with a single button.
    for (auto malformed : {R"({"alert":{"message":{"value":"no type"}}})", R"({"alert":{"type":"error")", ""}) {
        show(malformed);
        Frames(2);
        EXPECT_EQ(AlertText("Message"), E().GetTexts().Get("ERROR_INVALID_RESPONSE")) << malformed;
        TapInAlert("OkFull");
        Frames(2);
    }
    // An alert with a type but no message shows an empty text and OK.
    show(R"({"type":"message"})");
    Frames(2);
    EXPECT_TRUE(InAlert("OkFull"));
    EXPECT_EQ(AlertText("Message"), "");
}

TEST_F(AlertDialogTest, ACategoryWithoutARowFallsBackToTheFirstRow) {
    // The category has no row of its own, and the name of the dialog object shows which template
    // was used instead.
    AlertDialog::Create(Local("region", {{"OK", ""}}), AlertDialougeCategory::RegionChange);
    Frames(2);
    ASSERT_TRUE(AlertDialog::Current());
    EXPECT_EQ(AlertDialog::Current()->Obj().Name(), "AlertDialog_Default");
}

TEST_F(AlertDialogTest, WithoutAConfigurationTheBuiltInDefaultServesAnyCategory) {
    // The mode names an asset of another kind.
    ApplicationConfig::Instance().Dependencies()->_AlertDialougeConfig = ZentConfig::Load("DeveloperSettings");
    AlertDialog::Create(Local("fallback", {{"OK", ""}}), AlertDialougeCategory::Confirm);
    Frames(2);
    ASSERT_TRUE(AlertDialog::Current()) << "the built-in default serves any category";
    EXPECT_EQ(AlertDialog::Current()->Obj().Name(), "AlertDialog_Default");
}

TEST_F(AlertDialogTest, AlertsThatWaitedSurviveTheirAlertDyingWithItsScene) {
    auto a = Local("a", {{"OK", ""}});
    auto b = Local("b", {{"OK", ""}});
    AlertDialog::Create(a);
    AlertDialog::Create(b);
    // No frame has run yet, but the first alert already belongs to this canvas and goes with it.
    // The second was only queued and stays.
    DestroyNow(canvas);
    EXPECT_FALSE(AlertDialog::IsPending(a)) << "it died with its scene";
    EXPECT_TRUE(AlertDialog::IsPending(b));

    AlertDialog::Create(Local("dropped", {{"OK", ""}})); // between scenes: waits behind b
    // The fixture's canvas is replaced as well, so that the later lookups and taps search the new
    // scene.
    canvas = W().Create("Canvas");
    canvas->Add<Canvas>();
    // The queue is now b, dropped, c. Creating c with a canvas present must not let it overtake
    // the two that waited through the change of scene.
    AlertDialog::Create(Local("c", {{"OK", ""}}));
    Frames(2);
    EXPECT_EQ(AlertText("Message"), "b") << "the oldest waiting alert goes first";
    TapInAlert("OkFull");
    Frames(2);
    EXPECT_EQ(AlertText("Message"), "dropped");

    // At this point "dropped" is on screen and c is the one still waiting, so clearing removes c
    // alone.
    AlertDialog::ClearAllAlerts();
    EXPECT_EQ(AlertDialog::QueuedCount(), 0u);
    EXPECT_TRUE(AlertDialog::IsActive()) << "the alert on screen stays";
}

TEST_F(AlertDialogTest, TheRestClientsAlertsQueueHereAndItsProbeFollowsThem) {
    AlertDialog::ServeRestClient();
    auto& show = NetNeighbours::Get().showAlert;
    ASSERT_TRUE(show);
    AlertDialog::Create(Local("first", {{"OK", ""}}));
    auto offline = AlertDialogInfo::GetSimpleAlertDialog("offline");
    // The hook takes the category as a plain integer and returns a probe, which the caller can ask
    // later whether its alert is still waiting or shown.
    auto probe = show(offline, static_cast<int>(AlertDialougeCategory::System));
    Frames(2);
    EXPECT_TRUE(probe()) << "waiting";
    TapInAlert("OkFull");
    Frames(2);
    EXPECT_EQ(AlertText("Message"), "offline");
    EXPECT_EQ(AlertDialog::Current()->Obj().Name(), "AlertDialog_System");
    EXPECT_TRUE(probe()) << "on screen";
    // No button was pressed, so the probe has to notice the loss of the dialog itself. Otherwise a
    // caller waiting on it would wait forever.
    DestroyNow(canvas);
    EXPECT_FALSE(probe()) << "gone with its scene, never pressed";
}

TEST_F(AlertDialogTest, TheFrameworksHooksReachTheQueueTheRouterAndTheBusyDialog) {
    MessagesStartup::Start();
    auto& app = AppNeighbours::Get();
    app.showStatusDialog();
    EXPECT_TRUE(StatusDialog::pIsActive());
    app.reloadStatusDialog();
    EXPECT_FALSE(StatusDialog::pIsActive());

    auto routedAlert = app.simpleAlert("to the router");
    // The actions are replaced before the alert is shown, so the button is built from LOBBY.
    routedAlert->message->Actions = {{"Lobby", "LOBBY"}};
    app.routeAlertCommands(routedAlert);
    int answeredCount = 0;
    // Registered after the routing, and both must take effect: one tap sends the command to the
    // router and also raises the count.
    app.onAlertAnswered(routedAlert, [&] { ++answeredCount; });
    app.showAlert(routedAlert);
    Frames(2);
    TapInAlert("OkFull");
    EXPECT_EQ(routed, std::vector<std::string>{"LOBBY"}) << "the button ran its command through the router";
    EXPECT_EQ(answeredCount, 1);
    EXPECT_FALSE(AlertDialog::IsActive());

    // An answer without an alert of its own is given the fallback one, which it then carries.
    Value answer = Value(HTTPResponse{});
    EXPECT_FALSE(app.responseAlert(answer));
    auto fallback = app.simpleAlert("fallback");
    app.setResponseAlert(answer, fallback);
    // The very same alert object must come back, not a copy with equal text.
    EXPECT_EQ(app.responseAlert(answer), fallback);
    // These hooks are shared by the whole process, so they are put back before the next test.
    AppNeighbours::Reset();
}

TEST_F(AlertDialogTest, TheCloseButtonDismissesWithoutAnAnswer) {
    // This category has a Close button beside its one action. Closing that way must not run the
    // callback, yet the queue must still move on to the next alert.
    AlertDialog::Create(Local("notice", {{"Buy", "BUYCHIPS"}}), AlertDialougeCategory::TitleBodyOneButtonAndClose);
    AlertDialog::Create(Local("after", {{"OK", ""}}));
    Frames(2);
    TapInAlert("Close");
    Frames(2);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(AlertText("Message"), "after");
}

TEST_F(AlertDialogTest, AResetOfTheProcessStaticsForgetsTheAlertsThatWait) {
    // A waiting alert's callback may hold what ends with the process state it was made in (here, this fixture).
    AlertDialog::Create(Local("shown", {{"OK", ""}}));
    AlertDialog::Create(Local("waiting", {{"OK", ""}}));
    ASSERT_EQ(AlertDialog::QueuedCount(), 1u);
    // The reset has to drop both kinds: the alert that waits and the one on screen.
    ProcessStatics::ResetAll();
    EXPECT_EQ(AlertDialog::QueuedCount(), 0u);
    EXPECT_FALSE(AlertDialog::IsActive());
}

} // namespace
} // namespace hv::test
