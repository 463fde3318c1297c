#include "app/config/ApplicationConfig.h"
#include "app/nav/ZentSceneManager.h"
#include "messages/AlertDialog.h"
#include "messages/MessagesFixture.h"
#include "messages/StatusDialougeHandler.h"

namespace hv::test {
namespace {

/// A scene's manager that names its own canvases and does nothing else.
class PlainSceneManager final : public ZentSceneManager {
public:
    static void Describe(Class<PlainSceneManager>& c) { c.Extends<ZentSceneManager>(); }
    UpdateViewStatus UpdateView(const ViewID*, const Value&) override { return UpdateViewStatus::Complete; }
};

/// A scene's manager that counts what its pop-up stack tells it and may refuse new pop-ups.
class CountingSceneManager final : public ZentSceneManager {
public:
    static void Describe(Class<CountingSceneManager>& c) { c.Extends<ZentSceneManager>(); }
    UpdateViewStatus UpdateView(const ViewID*, const Value&) override { return UpdateViewStatus::Complete; }
    void OnClickBackListener() override { ++backs; }
    bool refuse = false;
    int backs = 0, opened = 0, allClosed = 0;

protected:
    bool AllowPopupInit() override { return !refuse; }
    void OnPopupInit() override { ++opened; }
    void OnAllPopupClosed() override { ++allClosed; }
};

class StatusDialogTest : public MessagesTest {
protected:
    std::string Shown(const std::string& name) {
        auto dialog = StatusDialog::Current();
        if (!dialog) return "<none>";
        return dialog->Owner()->FindDeep(name)->Get<Label>()->Shown();
    }
    /// Frames enough for any fade to end.
    void Settle() { Frames(40); }
};

TEST_F(StatusDialogTest, ShowsTheLoadingTitleThenGivenTextsAndKeepsThemOnARepeatedShow) {
    StatusDialog::Show();
    Frames(1);
    ASSERT_TRUE(StatusDialog::pIsActive());
    EXPECT_EQ(Shown("Title"), E().GetTexts().Get("TITLE_LOADING"));

    auto title = E().GetTexts().Get("WARNING_RECONNECTING");
    auto body = E().GetTexts().Get("WARNING_RECONNECTING_MSG");
    StatusDialog::Show(title, body);
    auto first = StatusDialog::Current();
    StatusDialog::Show();
    Frames(1);
    EXPECT_EQ(StatusDialog::Current(), first) << "a repeated Show re-labels the same dialog";
    EXPECT_EQ(Shown("Title"), title);
    EXPECT_EQ(Shown("Body"), body);

    StatusDialog::Show("please wait", "", LabelCasing::Upper, LabelCasing::None);
    Frames(1);
    EXPECT_EQ(Shown("Title"), "PLEASE WAIT");
    EXPECT_EQ(Shown("Body"), body);
}

TEST_F(StatusDialogTest, OneHideEndsAnyNumberOfShowsOnceTheFadeEnds) {
    StatusDialog::Show();
    StatusDialog::Show();
    StatusDialog::Hide();
    Frames(2);
    EXPECT_TRUE(StatusDialog::pIsActive()) << "still fading out";
    Settle();
    EXPECT_FALSE(StatusDialog::pIsActive());
    EXPECT_FALSE(canvas->FindDeep("StatusDialog_Default")) << "nothing left on screen";
}

TEST_F(StatusDialogTest, AShowDuringTheFadeTurnsItBackAndKeepsTheDialog) {
    StatusDialog::Show("busy");
    auto dialog = StatusDialog::Current();
    StatusDialog::Hide();
    Frames(6);
    StatusDialog::Show();
    Settle();
    ASSERT_TRUE(StatusDialog::pIsActive());
    EXPECT_EQ(StatusDialog::Current(), dialog);
    EXPECT_FALSE(dialog->IsHideCalled());
    EXPECT_FLOAT_EQ(dialog->Get<CanvasGroup>()->alpha, 1) << "fully visible again";
    EXPECT_EQ(Shown("Title"), "Busy");

    StatusDialog::Hide();
    Settle();
    EXPECT_FALSE(StatusDialog::pIsActive());
}

TEST_F(StatusDialogTest, HideWithoutADialogAndReloadInstance) {
    StatusDialog::Hide();
    Frames(1);
    EXPECT_FALSE(StatusDialog::pIsActive());

    StatusDialog::Show();
    StatusDialog::ReloadInstance();
    EXPECT_FALSE(StatusDialog::pIsActive());
    EXPECT_FALSE(canvas->FindDeep("StatusDialog_Default"));
    StatusDialog::Show();
    EXPECT_TRUE(StatusDialog::pIsActive()) << "the next Show builds a new one";
}

TEST_F(StatusDialogTest, ASceneChangeTakesTheDialogAndTheNextShowBuildsANewOne) {
    StatusDialog::Show();
    DestroyNow(canvas);
    EXPECT_FALSE(StatusDialog::pIsActive());
    StatusDialog::Show(); // between scenes: nowhere to show it
    EXPECT_FALSE(StatusDialog::pIsActive());

    canvas = W().Create("Canvas");
    canvas->Add<Canvas>();
    StatusDialog::Show();
    EXPECT_TRUE(StatusDialog::pIsActive());
}

TEST_F(StatusDialogTest, ACanvasThatOutlivesScenesNeverTakesTheDialog) {
    // An object kept across scenes with a canvas of its own (the web view's surface) comes first in the world: the
    // dialog still goes on the scene's canvas, so that it goes with the scene and cannot stay over the next one.
    DestroyNow(canvas);
    auto kept = W().Create("Kept");
    kept->Add<Canvas>();
    kept->MakePersistent();
    StatusDialog::Show();
    EXPECT_FALSE(StatusDialog::pIsActive()) << "no scene canvas: nowhere to show it";

    canvas = W().Create("Canvas");
    canvas->Add<Canvas>();
    StatusDialog::Show();
    ASSERT_TRUE(StatusDialog::pIsActive());
    EXPECT_EQ(StatusDialog::Current()->Owner()->Parent(), canvas);
    DestroyNow(canvas);
    EXPECT_FALSE(StatusDialog::pIsActive());
    DestroyNow(kept);
}

TEST_F(StatusDialogTest, TheDialogAndAlertsGoOnTheCanvasesOfTheScenesManager) {
    // The scene's first canvas sorts below its pop-ups' canvas: a dialog or an alert placed there would lie under an
    // open pop-up, out of the player's reach. The canvases the scene's manager names sort above them.
    auto busy = W().Create("Busy", canvas);
    busy->Add<Canvas>();
    auto alerts = W().Create("Alerts", canvas);
    alerts->Add<Canvas>();
    auto manager = W().Create("Manager")->Add<PlainSceneManager>();
    manager->_AlertCanvas = alerts;
    manager->_StatusDialog_Canvas = busy;
    Frames(1); // the manager is the scene's from its first frame

    StatusDialog::Show();
    ASSERT_TRUE(StatusDialog::pIsActive());
    EXPECT_EQ(StatusDialog::Current()->Owner()->Parent(), busy);
    AlertDialog::Create(AlertDialogInfo::GetSimpleAlertWithActions("Over the pop-ups", "", {}, {{"OK", "ACK"}}));
    ASSERT_TRUE(AlertDialog::Current());
    EXPECT_EQ(AlertDialog::Current()->Owner()->Parent(), alerts);
}

TEST_F(StatusDialogTest, TheParticleSwitch) {
    std::vector<bool> particles;
    MessagesNeighbours::Get().setActiveParticles = [&](bool on) { particles.push_back(on); };
    StatusDialog::Show();
    StatusDialog::Hide();
    Frames(40);
    EXPECT_EQ(particles, (std::vector<bool>{false, true})) << "off while shown, on again after";
}

TEST_F(StatusDialogTest, TheDialogAndAlertsAreOnTheScenesPopupStack) {
    auto manager = W().Create("Manager")->Add<CountingSceneManager>();
    Frames(1); // the manager's start step gives it its stack

    // The busy dialog is on top: the back key stops at it and never reaches the scene, and the scene hears it open
    // (a web page steps aside for it).
    StatusDialog::Show();
    ASSERT_TRUE(StatusDialog::pIsActive());
    EXPECT_EQ(manager->ActivePopups->Peek(), Ref<ZentSceneManager::PopupManager>(StatusDialog::Current().Get()));
    EXPECT_EQ(manager->opened, 1);
    Key("Escape");
    Frames(1);
    EXPECT_EQ(manager->backs, 0) << "the back key went past the busy dialog to the scene";
    EXPECT_TRUE(StatusDialog::pIsActive());
    StatusDialog::Hide();
    Key("Escape");
    Frames(1);
    EXPECT_EQ(manager->backs, 1) << "a dialog fading out kept the back key from the scene";
    StatusDialog::Show(); // turns the fade back, and the dialog takes the back key again
    Key("Escape");
    Frames(1);
    EXPECT_EQ(manager->backs, 1);
    StatusDialog::Hide();
    Frames(40);
    EXPECT_EQ(manager->allClosed, 1) << "the scene hears its last pop-up go";

    // An alert likewise, and it stays open; with it gone the back key is the scene's again.
    AlertDialog::Create(AlertDialogInfo::GetSimpleAlertWithActions("Stay", "", {}, {{"OK", "ACK"}}));
    Frames(1);
    ASSERT_TRUE(AlertDialog::IsActive());
    EXPECT_EQ(manager->ActivePopups->Peek(), Ref<ZentSceneManager::PopupManager>(AlertDialog::Current().Get()));
    Key("Escape");
    Frames(1);
    EXPECT_EQ(manager->backs, 1);
    EXPECT_TRUE(AlertDialog::IsActive());
    AlertDialog::Current()->DestroyAlert();
    Frames(1);
    Key("Escape");
    Frames(1);
    EXPECT_EQ(manager->backs, 2);

    // A scene that refuses pop-ups closes a new dialog or alert the moment it opens.
    manager->refuse = true;
    StatusDialog::Show();
    EXPECT_FALSE(StatusDialog::pIsActive());
    Frames(1);
    EXPECT_FALSE(canvas->FindDeep("StatusDialog_Default"));
    AlertDialog::Create(AlertDialogInfo::GetSimpleAlertDialog("refused"));
    EXPECT_FALSE(AlertDialog::IsActive());
    Frames(1);
    EXPECT_FALSE(canvas->FindDeep("AlertDialog_Default"));
    EXPECT_EQ(manager->opened, 3) << "a refused pop-up never reached the stack";
}

TEST_F(StatusDialogTest, WithoutAConfigurationNothingIsShown) {
    // The mode names an asset of another kind.
    ApplicationConfig::Instance().Dependencies()->_StatusDialougeConfig = ZentConfig::Load("DeveloperSettings");
    StatusDialog::Show();
    StatusDialog::Hide();
    EXPECT_FALSE(StatusDialog::pIsActive());
}

TEST_F(StatusDialogTest, AResetOfTheProcessStaticsForgetsTheDialogAndItsConfiguration) {
    StatusDialog::Show(); // reads the configuration and keeps it
    ASSERT_TRUE(StatusDialog::pIsActive());
    ProcessStatics::ResetAll();
    EXPECT_FALSE(StatusDialog::pIsActive());
    ApplicationConfig::Instance().Dependencies()->_StatusDialougeConfig = ZentConfig::Load("DeveloperSettings");
    StatusDialog::Show();
    EXPECT_FALSE(StatusDialog::pIsActive()) << "the configuration was read again, and is not one";
}

} // namespace
} // namespace hv::test
