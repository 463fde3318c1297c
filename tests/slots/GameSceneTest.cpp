// The game scene's manager: the lobby music fades when a machine opens, the screen turns back to landscape once
// the last pop-up over the machine has closed, and a web game's page is loaded (and remembered) only when it changes.
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "app/startup/StartupNeighbours.h"
#include "engine/widgets/Label.h"
#include "media/sound/SoundManager.h"
#include "media/web/WebViewComponent.h"
#include "media/web/WebViewPlugin.h"
#include "messages/AlertDialog.h"
#include "messages/StatusDialog.h"
#include "slots/loaders/SlotGamePlayScene.h"
#include "slots/records/SlotGameResponse.h"
#include "slots/web/WebCasinoGame.h"
#include "support/EngineFixture.h"

namespace hv {
namespace {

// The smallest concrete pop-up: its only override is an empty back handler, so whatever the tests
// see when one is made or destroyed comes from the base class.
class ScenePopup final : public ZentSceneManager::PopupManager {
public:
    void OnClickBackListener() override {}
};

class GameSceneTest : public test::EngineTest {
protected:
    void TearDown() override {
        // Reset comes first because the orientation hook set by a test captures that test's local
        // vector by reference. The vector is gone by now, so a turn of the screen during the
        // engine's teardown would write to dead memory.
        StartupNeighbours::Reset();
        EngineTest::TearDown();
    }
    // Each call makes an object of its own, so one pop-up can be destroyed through its owner while
    // another stays open.
    Ref<ScenePopup> Popup() { return W().Create("Popup")->Add<ScenePopup>(); }
};

TEST_F(GameSceneTest, TheMusicFadesOutWhenTheSceneIsMade) {
    auto sound = SoundManager::instance();
    // Starts at full volume, so a lower reading afterwards can only come from the scene.
    sound->musicSource.SetVolume(1);
    W().Create("Machine")->Add<SlotGamePlayScene>();
    // Sixty frames are one second. The check asks only for a value below 0.9, which leaves the
    // fade's length and curve free to change.
    Frames(60);
    EXPECT_LT(sound->musicSource.Volume(), 0.9f) << "the music is fading";
}

TEST_F(GameSceneTest, OnlyTheLastPopupToCloseTurnsTheScreenToLandscape) {
    std::vector<ScreenOrientation> turned;
    StartupNeighbours::Get().setOrientation = [&](ScreenOrientation o) { turned.push_back(o); };
    W().Create("Machine")->Add<SlotGamePlayScene>();
    Frames(1); // the manager's start step makes its pop-up stack
    auto first = Popup();
    auto second = Popup();
    // The pop-up opened last goes first, so one is still open when the list is checked. Destroying
    // the owner is what closes a pop-up here.
    DestroyNow(second->Owner());
    EXPECT_TRUE(turned.empty()) << "a pop-up is still open";
    DestroyNow(first->Owner());
    // Comparing the whole list also proves that the screen was turned once, not once for each
    // pop-up.
    EXPECT_EQ(turned, std::vector<ScreenOrientation>{ScreenOrientation::LandscapeLeft});
}

TEST_F(GameSceneTest, AWebGameIsRememberedOnlyWhenItsPageIsLoaded) {
    auto scene = W().Create("Game")->Add<SlotGamePlayScene>();
    auto web = scene->Owner()->Add<WebViewComponent>();
    scene->WebViewComponent = web;
    web->LoadURL("http://x/a", "101", "HVW", "cfg"); // the page already shown
    // Emptied after the direct load, so any value found later was written by UpdateView.
    UserProperty::GameProvider = UserProperty::GameId = UserProperty::GameUrl = "";
    // The id and provider are fixed, so two games differ only in the page address and settings
    // passed in.
    auto game = [](std::string url, std::string config) {
        auto g = std::make_shared<SlotGameResponse>();
        g->htmlUrl = std::move(url), g->gameId = "102", g->provider = "HVX", g->iosegqp = std::move(config);
        return Value(g);
    };
    const auto* view = &ZENTGameState::WebCasino().WebCasino;

    // The id and provider differ from those loaded above (102 and HVX against 101 and HVW), yet
    // nothing is remembered: the address and settings alone decide whether this is a new page.
    EXPECT_EQ(scene->UpdateView(view, game("http://x/a", "cfg")), UpdateViewStatus::Complete);
    EXPECT_EQ(UserProperty::GameUrl, "") << "the same page with the same settings is not loaded again";
    EXPECT_EQ(UserProperty::GameId, "");

    // The order matters, as each pair is compared with the page loaded before it: the first
    // changes only the settings (cfg to other), the second only the address (a to b).
    for (const auto& [url, config] : {std::pair{"http://x/a", "other"}, std::pair{"http://x/b", "other"}}) {
        // Without this the second pass could succeed on values left by the first.
        UserProperty::GameProvider = UserProperty::GameId = UserProperty::GameUrl = "";
        EXPECT_EQ(scene->UpdateView(view, game(url, config)), UpdateViewStatus::Complete);
        EXPECT_EQ(web->GamePath(), url);
        EXPECT_EQ(UserProperty::GameUrl, url);
        EXPECT_EQ(UserProperty::GameId, "102");
        EXPECT_EQ(UserProperty::GameProvider, "HVX");
    }
    // These fields are static and outlive the scene, so they are emptied for whichever test runs
    // next.
    UserProperty::GameProvider = UserProperty::GameId = UserProperty::GameUrl = "";
}

/// The lighter web casino screen, from its template.
class WebCasinoTest : public GameSceneTest {
protected:
    // Texts and theme are in place before the screen is made from its template; the one frame lets
    // its start step run before a test calls it.
    void SetUp() override {
        GameSceneTest::SetUp();
        E().GetTexts().Load();
        E().GetAssets().LoadTheme();
        screen = E().GetAssets().Instantiate("slots/WebCasino")->Get<WebCasinoGame>();
        Frames(1);
    }
    static Value Game(std::string url) {
        auto game = std::make_shared<SlotGameResponse>();
        game->htmlUrl = std::move(url);
        return Value(game);
    }
    Ref<WebCasinoGame> screen;
};

TEST_F(WebCasinoTest, KeepsTheLastGameWithAPageAndSendsThePlayerToTheLobbyWithoutOne) {
    const auto* view = &ZENTGameState::WebCasino().WebCasino;
    EXPECT_TRUE(ViewController::pInstance()->ZentSceneManager() == Ref<ZentSceneManager>(screen));
    // The data is sound but addressed to the slot machine's view, so it must be refused and leave
    // no trace in the screen.
    EXPECT_EQ(screen->UpdateView(&ZENTGameState::SlotMachine().SlotScene, Game("http://x/a")),
              UpdateViewStatus::Failed);
    EXPECT_FALSE(screen->mCurrGameDetails) << "another view's data is not kept";

    EXPECT_EQ(screen->UpdateView(view, Game("http://x/a")), UpdateViewStatus::Complete);
    EXPECT_EQ(screen->UpdateView(view, Value()), UpdateViewStatus::Complete);
    ASSERT_TRUE(screen->mCurrGameDetails);
    EXPECT_EQ(screen->mCurrGameDetails->htmlUrl, "http://x/a") << "no data keeps the game shown";
    // Two frames give a scene change time to begin, so a Free status means that none was asked
    // for. The same wait further down does see the switch.
    Frames(2);
    EXPECT_EQ(ViewController::pInstance()->Status(), ViewControllerStatus::Free) << "a game with a page stays";

    // A missing page does not show in the returned status; only the controller's status, some
    // frames later, tells that the player is being sent away.
    EXPECT_EQ(screen->UpdateView(view, Game("")), UpdateViewStatus::Complete) << "still complete";
    Frames(2);
    EXPECT_EQ(ViewController::pInstance()->Status(), ViewControllerStatus::SceneSwitch) << "off to the lobby";
}

TEST_F(WebCasinoTest, ItsButtonsShowThePageFlashTheBusyDialogAndPutUpAnAlertAndAPopUpHidesThePage) {
    WebViewPlugin::Init(Ref<Component>(screen));
    screen->OnClickShowWebView();
    EXPECT_TRUE(WebViewPlugin::IsVisible());
    // Calls the pop-up hook directly, so hiding the page is tested without making a pop-up.
    screen->OnPopupInit();
    EXPECT_FALSE(WebViewPlugin::IsVisible()) << "a pop-up is seen over the page";

    screen->ShowStatusDiag();
    EXPECT_TRUE(StatusDialog::pIsActive());
    Frames(30);
    EXPECT_TRUE(StatusDialog::pIsActive()) << "up for a second";
    // This brings the total to 90 frames, or 1.5 seconds, well past the one second the dialog
    // stays up.
    Frames(60);
    // Passes when the dialog is gone or when it is still active but has been told to hide.
    // Current() is asked only while a dialog is active.
    EXPECT_FALSE(StatusDialog::pIsActive() && !StatusDialog::Current()->IsHideCalled());

    screen->ShowAlertDiag();
    Frames(1);
    std::vector<Ref<Label>> labels;
    // The alert may hang under any root object, so the labels of all roots are searched for its
    // text.
    for (auto& root : W().Roots())
        root->GetAllInChildren<Label>(labels, true);
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](auto& l) { return l->Text() == "Alert Created"; }))
        << "the test alert is up";
}

} // namespace
} // namespace hv
