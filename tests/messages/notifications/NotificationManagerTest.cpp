/*
 * Pushes notification texts into the manager, runs frames, and checks what comes out: the pop-up
 * on the canvas, the messages a recorder heard on the bus, the navigator's status and the queue
 * counts. Type 0 (explicit) texts become pop-ups that take turns, type 1 (implicit) texts become
 * bus messages, and type 2 texts become toasts beside them. The tests hold messages back through
 * broadcasts such as SpinStart and LobbyReady, the replaceable functions in
 * NotificationNeighbours, and the scene. The last test goes through the real start-up, where the
 * manager does not exist until a scene has loaded.
 */
#include "app/nav/ZENTGameState.h"
#include "engine/Scenes.h"
#include "engine/Ui.h"
#include "media/web/WebViewController.h"
#include "messages/notifications/NotificationFixture.h"
#include "messages/notifications/NotificationsStartup.h"
#include "net/AlertDialogInfo.h"
#include "net/rts/RtsNeighbours.h"
#include "slots/popups/SlotPopupOnStack.h"

namespace hv::test {

HV_COMPONENT(NotifySceneManager);
HV_COMPONENT(BusRecorder);

namespace {

using NotificationManagerTest = NotificationTest;

// The manager's state and the navigator's are checked as a pair, because they must be taken
// together when the pop-up opens and both be given back once it has closed.
TEST_F(NotificationManagerTest, AnExplicitNotificationOpensItsPopupHoldsTheNavigatorAndGivesItBack) {
    Push(News("Hello"));
    Frames(1);
    EXPECT_EQ(OnScreen(), "Hello");
    EXPECT_NE(Navigator(), ViewControllerStatus::Free) << "held while the pop-up is open";
    EXPECT_EQ(manager->State(), NotificationState::BUSY);

    CloseNews();
    EXPECT_EQ(OnScreen(), "<none>");
    EXPECT_EQ(Navigator(), ViewControllerStatus::Free);
    EXPECT_EQ(manager->State(), NotificationState::FREE);
}

TEST_F(NotificationManagerTest, PopupsWaitForTheReelsAndThenGoByPriorityOneAtATime) {
    // The spin comes before the pushes, so none of the three messages can slip out before the
    // reels hold the queue.
    Broadcast(BroadcastKeys::SpinStart);
    Push(News("Later", 5));
    // A smaller number goes first: this 1 overtakes the 5 that was pushed before it.
    Push(News("First", 1));
    // The 1 here is the message type (implicit), not a priority as in News.
    Push(Text("LEVEL_UP", 1, R"("data":{"lvl":"9"})"));
    Frames(1);
    EXPECT_EQ(OnScreen(), "<none>") << "no pop-up during a spin";
    ASSERT_EQ(recorder->heard.size(), 1u) << "implicit ones go at once";
    // The text's key and the bus key differ: LEVEL_UP goes out as LevelXp.
    EXPECT_EQ(recorder->heard[0].key, BroadcastKeys::LevelXp);

    Broadcast(BroadcastKeys::SpinStop);
    Frames(1);
    EXPECT_EQ(OnScreen(), "First");
    // No Frames call follows in this test: the close itself is enough to bring the next pop-up on.
    CloseNews();
    EXPECT_EQ(OnScreen(), "Later") << "the next only after the first closed";
    CloseNews();
    EXPECT_EQ(OnScreen(), "<none>");
    EXPECT_EQ(manager->QueuedCount(NotificationType::Explicit), 0u);
}

TEST_F(NotificationManagerTest, BadTextsAreDroppedAndTheQueueGoesOn) {
    // While the lobby is not ready, explicit messages stay in the queue, where the surviving one
    // can be counted. The implicit WALLET message is not held by this and is heard straight away.
    Broadcast(BroadcastKeys::LobbyReady, Args{false});
    Push("{broken");
    Push(Text("NO_SUCH_KEY", 0));
    Push(R"({"notif":{"key":"LOBBY_UPDATE","vtyp":"T1"}})"); // no kind: dropped
    Push(Text("WALLET", 1, R"("data":"not an object")"));    // a malformed payload: passed on as it reads
    Push(News("Kept"));
    // Of the five texts three vanish, one is heard on the bus and one is queued. A bad text must
    // neither throw nor block the ones behind it.
    ASSERT_EQ(recorder->heard.size(), 1u);
    EXPECT_EQ(recorder->heard[0].key, BroadcastKeys::SpinWallet);
    EXPECT_EQ(manager->QueuedCount(NotificationType::Explicit), 1u);
    Broadcast(BroadcastKeys::LobbyReady, Args{true});
    Frames(1);
    EXPECT_EQ(OnScreen(), "Kept");
}

// Contrast with a spin, which holds only pop-ups: without a usable network the implicit message
// has to stay queued as well.
TEST_F(NotificationManagerTest, WithoutANetworkEvenImplicitOnesWaitAndGoAtTheNextWorkingOff) {
    bool usable = false;
    // The function captures the local by reference, so flipping the variable later changes the
    // answer without installing another function. The capture is valid only while the test body
    // runs.
    NotificationNeighbours::Get().networkUsable = [&] { return usable; };
    Push(Text("LEVEL_UP", 1, R"("data":{"lvl":"9"})"));
    Push(News("Back online"));
    EXPECT_TRUE(recorder->heard.empty());
    usable = true;
    // This broadcast is what prompts the manager to work its queues off again; the level message
    // and the news then both go.
    Broadcast(BroadcastKeys::NetworkStatus, Args{NotificationManager::kNetworkReady});
    Frames(1);
    EXPECT_EQ(recorder->heard.size(), 1u);
    EXPECT_EQ(OnScreen(), "Back online");
}

TEST_F(NotificationManagerTest, WithoutASessionOnlyMessagesThatNeedNoneGo) {
    bool session = false;
    NotificationNeighbours::Get().sessionActive = [&] { return session; };
    // The two level messages differ only in auth. A message that does not mention it counts as
    // needing a session, so the first goes at once and the second waits.
    Push(Text("LEVEL_UP", 1, R"("auth":false,"data":{})"));
    Push(Text("LEVEL_UP", 1, R"("data":{})"));
    EXPECT_EQ(recorder->heard.size(), 1u);
    EXPECT_EQ(manager->QueuedCount(NotificationType::Implicit), 1u);
    session = true;
    // The lobby's ready message sends the waiting one out without a frame being run: the recorder
    // goes from one message to two.
    Broadcast(BroadcastKeys::LobbyReady, Args{true});
    EXPECT_EQ(recorder->heard.size(), 2u);
}

TEST_F(NotificationManagerTest, WithoutASessionNewsThatNeedsNoneFollowsTheClosingPopupAndTheRestWaits) {
    bool session = false;
    NotificationNeighbours::Get().sessionActive = [&] { return session; };
    // Builds an explicit lobby message with the wanted auth flag. The text is joined from pieces,
    // so the heading must not hold quotes or backslashes, which would break the JSON.
    auto news = [](const std::string& heading, bool auth) {
        return Text("LOBBY_UPDATE", 0,
                    std::string(R"("auth":)") + (auth ? "true" : "false") + R"(,"detail":{"cont":[{"title":[")" +
                        heading + R"("]}]})");
    };
    Push(news("First", false));
    Frames(1);
    EXPECT_EQ(OnScreen(), "First");
    // This one is pushed before "Second" on purpose. It cannot go without a session, and the queue
    // has to step past it instead of stopping at it.
    Push(news("Signed in only", true));
    Push(news("Second", false));
    EXPECT_EQ(manager->QueuedCount(NotificationType::Explicit), 2u) << "behind the open pop-up";
    CloseNews();
    EXPECT_EQ(OnScreen(), "Second") << "it needs no session: it follows at once";
    CloseNews();
    EXPECT_EQ(OnScreen(), "<none>");
    EXPECT_EQ(manager->QueuedCount(NotificationType::Explicit), 1u) << "the other waits for a session";
}

// A start-up link's answer can come back while the first screen is still being switched to: the navigator refuses
// the pop-up's hold then, and the news must wait for the switch rather than be lost.
TEST_F(NotificationManagerTest, WithoutASessionNewsThatComesDuringASwitchShowsWhenItEndsInArrivalOrder) {
    NotificationNeighbours::Get().sessionActive = [] { return false; };
    auto guestNews = [](const std::string& heading) {
        return Text("LOBBY_UPDATE", 0, R"("auth":false,"detail":{"cont":[{"title":[")" + heading + R"("]}]})");
    };
    // With this answer the scene's view never reports itself finished, so LoadView leaves the
    // navigator in ViewSwitch until CompleteViewSwitch is called by hand.
    scene->viewAnswer = UpdateViewStatus::InComplete;
    ViewController::pInstance()->LoadView(&ZENTGameState::SplashScreen().SplashScreen);
    ASSERT_EQ(Navigator(), ViewControllerStatus::ViewSwitch);
    Push(guestNews("First"));
    Push(guestNews("Second"));
    Frames(1);
    EXPECT_EQ(OnScreen(), "<none>") << "not over a switch";
    // The count includes the message at the head: a refused hold must leave it queued, or it would
    // be lost with the refusal.
    EXPECT_EQ(manager->QueuedCount(NotificationType::Explicit), 2u) << "both wait";

    ViewController::pInstance()->CompleteViewSwitch();
    Frames(1);
    EXPECT_EQ(OnScreen(), "First");
    EXPECT_EQ(Navigator(), ViewControllerStatus::OnHold);
    CloseNews();
    // Neither message names a priority, so arrival order decides between them.
    EXPECT_EQ(OnScreen(), "Second");
    CloseNews();
    EXPECT_EQ(OnScreen(), "<none>");
    EXPECT_EQ(Navigator(), ViewControllerStatus::Free);
    EXPECT_EQ(manager->QueuedCount(NotificationType::Explicit), 0u);
}

TEST_F(NotificationManagerTest, ASceneThatHoldsNotificationsBackStillLetsItsListedKeysThrough) {
    scene->AllowAll(false);
    // The list holds bus keys, not the keys of the texts: LevelXp is what lets LEVEL_UP pass.
    scene->_AllowNotifications = {BroadcastKeys::LevelXp};
    Push(Text("LEVEL_UP", 1, R"("data":{})"));
    Push(News("Queued"));
    EXPECT_EQ(recorder->heard.size(), 1u);
    EXPECT_EQ(manager->QueuedCount(NotificationType::Explicit), 1u);
}

TEST_F(NotificationManagerTest, TheAppModeFollowsEveryHandledNotification) {
    const std::vector<std::pair<std::string, ApplicationConfig::Mode>> cases = {
        {R"("appMode":"SLOTS")", ApplicationConfig::Mode::SLOTS},
        {R"("appMode":"TVSHOWS")", ApplicationConfig::Mode::BRIX},
        {R"("appMode":"HVSPORTS")", ApplicationConfig::Mode::SPORTS},
        {R"("appMode":"ELSE")", ApplicationConfig::Mode::NONE},
        {"", ApplicationConfig::Mode::NONE},
    };
    // The mode is set anew by each message. ELSE comes right after HVSPORTS, so the expected NONE
    // shows that an unknown name clears the earlier mode and does not keep it.
    for (const auto& [member, mode] : cases) {
        Push(Text("LEVEL_UP", 1, member));
        EXPECT_EQ(manager->AppMode(), mode) << member;
    }
}

// A server pop-up never opens over one the player is reading, whether a pop-up of the scene's stack (a machine's
// rules), an alert or a web page (the terms), nor between two of them; it follows once the last has closed, and
// still not during a spin.
TEST_F(NotificationManagerTest, APopupWaitsForEveryOtherPopupOnScreenAndFollowsTheLastToClose) {
    auto rules = W().Create("Rules", canvas);
    rules->SetActive(false);
    // The component is added while the object is off; after switching it on, one frame is run
    // before the scene is asked whether it counts a pop-up as active.
    rules->Add<SlotPopupOnStack>();
    rules->SetActive(true);
    Frames(1);
    // Without this the checks below would prove nothing, as the news might be waiting for some
    // other reason.
    ASSERT_TRUE(scene->IsPopupActive());

    Push(News("Winners"));
    Frames(2);
    EXPECT_EQ(OnScreen(), "<none>") << "not over the rules";
    EXPECT_EQ(Navigator(), ViewControllerStatus::Free) << "the queued pop-up does not hold the navigator";

    // The alert opens before the rules are destroyed, so there is no frame without a pop-up in
    // which the news could get through.
    AlertDialog::Create(AlertDialogInfo::GetSimpleAlertDialog("Saved.", {}));
    Frames(1);
    DestroyNow(rules);
    Frames(2);
    EXPECT_EQ(OnScreen(), "<none>") << "nor over the alert that is still open";

    // The blockers overlap here too: the spin starts before the alert is tapped away, leaving the
    // reels as the only thing in the way.
    Broadcast(BroadcastKeys::SpinStart);
    TapInAlert("OkFull");
    Frames(2);
    EXPECT_FALSE(AlertDialog::IsActive());
    EXPECT_EQ(OnScreen(), "<none>") << "and still not during a spin";
    Broadcast(BroadcastKeys::SpinStop);
    Frames(1);
    EXPECT_EQ(OnScreen(), "Winners");
    EXPECT_EQ(manager->QueuedCount(NotificationType::Explicit), 0u);
    CloseNews();

    // The terms, a web page of their own, hold the next one back until the player closes them.
    auto terms =
        WebViewController::Init(nullptr, "Terms", "http://127.0.0.1/terms", WebViewType::WebView, false, false);
    ASSERT_TRUE(terms);
    Push(News("Later"));
    Frames(2);
    EXPECT_EQ(OnScreen(), "<none>") << "not over the terms";
    // Closes the page the way the player's back button does; the news gets a few frames to follow.
    terms->OnClickBackListener();
    Frames(3);
    EXPECT_FALSE(WebViewController::IsActive());
    EXPECT_EQ(OnScreen(), "Later");
}

TEST_F(NotificationManagerTest, AToastShowsDuringASpinAndClosesItself) {
    Broadcast(BroadcastKeys::SpinStart);
    Push(Text("LEVEL_TOAST", 2, R"("data":{"lvl":"12","displayName":"Ada"})"));
    Frames(1);
    // With false as its second argument FindDeep may come back empty, which is how the tests ask
    // whether something is on screen.
    auto toast = canvas->FindDeep("LevelToast", false);
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->FindDeep("Level")->Get<Label>()->Shown(), "12");
    EXPECT_EQ(Navigator(), ViewControllerStatus::Free) << "toasts do not hold the navigator";
    auto group = toast->Get<CanvasGroup>();
    Frames(10);
    EXPECT_GT(toast->Place().position.y, 0.f) << "rising into view";
    EXPECT_LT(group->alpha, 1.f);
    // About 321 frames have run by now, or 5.35 seconds at 60 a second: past the five seconds of
    // standing still but not yet through the sinking, so height and alpha are caught in between.
    Frames(5 * 60 + 10);
    ASSERT_TRUE(toast) << "after its five seconds it sinks away before it goes";
    EXPECT_LT(toast->Place().position.y, 40.f);
    EXPECT_GT(group->alpha, 0.f);
    EXPECT_LT(group->alpha, 1.f);
    Frames(60);
    EXPECT_FALSE(canvas->FindDeep("LevelToast", false));
    // Toasts have a state of their own, apart from the State() that pop-ups occupy.
    EXPECT_EQ(manager->AutoNotificationState(), NotificationState::FREE);
}

// The client's own start-up, before any notification arrived: the manager must already hear the first spin.
class NotificationStartupTest : public MessagesTest {
protected:
    // The start-up installs process-wide functions and configuration. They are reset before the
    // base class tears down, so that nothing of them reaches the next test.
    void TearDown() override {
        RtsNeighbours::Reset();
        NotificationNeighbours::Reset();
        NotificationMessage::ResetConfig();
        MessagesTest::TearDown();
    }
};

TEST_F(NotificationStartupTest, TheManagerIsThereForTheFirstSpinSoAPushDuringItWaitsForTheReels) {
    NotificationMessage::ResetConfig();
    NotificationsStartup::Start();
    // Installed after Start, so that whatever the start-up puts there cannot replace it.
    NotificationNeighbours::Get().sessionActive = [] { return true; };
    auto scene = W().Create("SceneManager")->Add<NotifySceneManager>();
    scene->_PopupCanvas = canvas;
    ASSERT_FALSE(NotificationManager::Exists());
    // Start alone makes no manager; it is the loaded event, with a scene manager already in the
    // world, that does.
    E().GetScenes().onLoaded.Invoke("Lobby");
    EXPECT_TRUE(NotificationManager::Exists()) << "made once a scene with the navigator is up";

    BroadcastManager::BroadcastMessage(BroadcastKeys::LobbyReady, Args{Value(true)});
    BroadcastManager::BroadcastMessage(BroadcastKeys::SpinStart);
    // The text comes in through the handler on the network side, so this also shows that the
    // start-up has connected the two.
    RtsNeighbours::Get().notificationHandler(
        R"({"notif":{"key":"LOBBY_UPDATE","typ":0,"vtyp":"T1","detail":{"cont":[{"title":["Pushed"]}]}}})");
    Frames(1);
    EXPECT_FALSE(canvas->FindDeep("LobbyUpdatePopup", false)) << "the reels are still turning";
    BroadcastManager::BroadcastMessage(BroadcastKeys::SpinStop);
    Frames(1);
    EXPECT_TRUE(canvas->FindDeep("LobbyUpdatePopup", false));
}

} // namespace
} // namespace hv::test
