// The mode-switch scene: each switch view's orientation, mode, background, wait and destination; the network
// status shortcut; and the show-game edition's manager.
#include "app/startup/SwitchGame.h"
#include "StartupFixture.h"
#include "app/core/BroadcastManager.h"
#include "app/core/UserProperty.h"
#include "app/startup/HVSwitchGameManager.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/widgets/Label.h"

namespace hv::test {
namespace {

using S = ZENTGameState;
using Mode = ApplicationConfig::Mode;

/// Holds the navigator, as a notification pop-up does while it is shown.
class Holder final : public Component, public IViewControllerStatusHandler {
public:
    // The navigator is given this component as a status handler; the same handler is passed for
    // the hold and for the release.
    std::string HandlerId() const override { return "NotificationManager"; }
    void OnViewControllerStatusUpdated(ViewControllerStatus, const ViewID*) override {}
};

class SwitchGameTest : public StartupTest {
protected:
    /// Starts from a recording scene, so that the switch scene is entered as in the client.
    void FromLanding() {
        // The landing view is one of the recording scenes, so it loads without a start-up flow of
        // its own.
        Nav().LoadView(&S::HVWebScreen().HVLandingView);
        ASSERT_TRUE(ReachView(S::HVWebScreen().HVLandingView, 60));
    }
    // Looked up anew on each call, because the object exists only while the switch scene is
    // loaded; the result is null before and after.
    Ref<Object> Switch() { return W().FindRoot("SwitchGame"); }
    // False while the switch scene is absent. The background name must exist under the switch
    // object, since the found child is used without a check.
    bool Shown(const char* background) { return Switch() && Switch()->Find(background)->ActiveSelf(); }
};

TEST_F(SwitchGameTest, SlotsTurnsLandscapeStoresTheModeWaitsASecondAndOpensTheSlotLobby) {
    std::vector<ScreenOrientation> turned;
    // Records each requested orientation instead of turning a device; the last entry is the one
    // that counts.
    Hooks().setOrientation = [&](ScreenOrientation o) { turned.push_back(o); };
    FromLanding();
    Nav().LoadView(&S::SwitchGame().Slot);
    ASSERT_TRUE(ReachView(S::SwitchGame().Slot, 60));
    EXPECT_EQ(turned.back(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(UserProperty::LastPlayedGame(), Mode::SLOTS);
    EXPECT_EQ(ApplicationConfig::AppMode(), Mode::SLOTS);
    EXPECT_TRUE(Shown("LandscapeBG"));
    EXPECT_FALSE(Shown("PortraitBG"));
    // 50 frames are about 0.83 s, short of the one-second wait.
    Frames(50);
    EXPECT_EQ(Active(), &S::SwitchGame().Slot) << "still waiting";
    ASSERT_TRUE(ReachView(S::SlotLobby().SlotLobbyView, 120));
}

TEST_F(SwitchGameTest, SportsTurnsPortraitShowsThePortraitBackgroundAndPassesTheSwitchDataOn) {
    FromLanding();
    // The data given with the view load must arrive unchanged in the manager's mViewData, where
    // the scene behind the switch can be handed it.
    Nav().LoadView(&S::SwitchGame().LoginPortraitView, {ViewLoadProperty::ViewSwitchData(Value(std::string("hi")))});
    ASSERT_TRUE(ReachView(S::SwitchGame().LoginPortraitView, 60));
    EXPECT_EQ(UserProperty::LastPlayedGame(), Mode::SPORTS);
    EXPECT_TRUE(Shown("PortraitBG"));
    auto manager = Switch()->Get<HVSwitchGameManager>();
    ASSERT_TRUE(manager->mViewData.Get<std::string>());
    EXPECT_EQ(*manager->mViewData.Get<std::string>(), "hi");
    EXPECT_TRUE(ReachView(S::LoginPortrait().WelcomScreen, 120));
}

TEST_F(SwitchGameTest, TheVipLobbyWaitsLongerBehindItsOwnBackground) {
    FromLanding();
    Nav().LoadView(&S::SwitchGame().VIPLobbyView);
    ASSERT_TRUE(ReachView(S::SwitchGame().VIPLobbyView, 60));
    EXPECT_TRUE(Shown("VIPLobbyBG"));
    EXPECT_FALSE(Shown("LandscapeBG"));
    Frames(75); // past one second, short of one and a half
    EXPECT_EQ(Active(), &S::SwitchGame().VIPLobbyView);
    EXPECT_TRUE(ReachView(S::SlotLobbyVip().SlotLobbyVIPView, 60));
}

TEST_F(SwitchGameTest, AHoldDuringTheWaitDelaysTheDestinationAndDoesNotLoseIt) {
    FromLanding();
    // Both waits are covered, 1.5 s for the VIP lobby and 1 s for the slots. The second round
    // starts from the VIP lobby that the first one opened, so the switch scene is entered afresh.
    for (const ViewID* view : {&S::SwitchGame().VIPLobbyView, &S::SwitchGame().Slot}) {
        Nav().LoadView(view);
        ASSERT_TRUE(ReachView(*view, 60));
        auto holderObject = W().Create("Holder");
        auto holder = holderObject->Add<Holder>();
        ASSERT_TRUE(Nav().HoldViewController(StatusHandler(holder.Get())));
        // 150 frames are 2.5 s, longer than either wait, so the destination is already due while
        // the hold is still on.
        Frames(150); // past the wait
        EXPECT_EQ(Active(), view) << "held: nothing may open";
        // Released before its object is destroyed, so that the navigator no longer refers to the
        // component when it goes.
        ASSERT_TRUE(Nav().ReleaseViewController(StatusHandler(holder.Get())));
        Destroy(holderObject);
        const ViewID& destination =
            view == &S::SwitchGame().Slot ? S::SlotLobby().SlotLobbyView : S::SlotLobbyVip().SlotLobbyVIPView;
        EXPECT_TRUE(ReachView(destination, 120)) << view->LogName();
    }
}

TEST_F(SwitchGameTest, AnotherViewOfTheSwitchDuringTheWaitReplacesTheDestination) {
    FromLanding();
    Nav().LoadView(&S::SwitchGame().Slot);
    ASSERT_TRUE(ReachView(S::SwitchGame().Slot, 60));
    Frames(15); // a quarter of the slot lobby's wait
    Nav().LoadView(&S::SwitchGame().VIPLobbyView);
    // Ten frames are enough here because the switch scene is already loaded and just changes its
    // view.
    ASSERT_TRUE(ReachView(S::SwitchGame().VIPLobbyView, 10));
    // With the 15 frames before, at least 75 have passed since the slot view, beyond its 60-frame
    // wait. The VIP view's own wait of about 90 frames started later and is still running, so
    // neither lobby may be open yet.
    Frames(60); // past the end of the first wait
    EXPECT_EQ(Active(), &S::SwitchGame().VIPLobbyView) << "the first wait's destination is not the player's now";
    EXPECT_TRUE(ReachView(S::SlotLobbyVip().SlotLobbyVIPView, 120));
}

TEST_F(SwitchGameTest, TheShowTurnsLandscapeInShowModeAndOpensTheShowLobby) {
    for (const ViewID* view : {&S::SwitchGame().Brix, &S::SwitchGame().BrixGame}) {
        // Each round goes back to the landing view first, since the previous one ended in the show
        // lobby.
        FromLanding();
        Nav().LoadView(view);
        ASSERT_TRUE(ReachView(*view, 60));
        EXPECT_EQ(ApplicationConfig::AppMode(), Mode::BRIX);
        EXPECT_EQ(UserProperty::LastPlayedGame(), Mode::BRIX);
        EXPECT_TRUE(Shown("ShowBG"));
        EXPECT_FALSE(Shown("LandscapeBG"));
        ASSERT_TRUE(ReachView(S::BRIXLobby().BRIXLobbyView, 240)) << view->ViewName;
    }
}

TEST_F(SwitchGameTest, FromTheShowThePanelShowsWhatTheShowsHeaderLastShowedAndItsContinueOpensTheSlots) {
    FromLanding();
    UserProperty::SeasonScore = "250";
    UserProperty::ChipBalance = "1234";
    // The passed numbers differ from the stored ones on purpose: the label reading 250 and not 9
    // tells which source won.
    Json passed = Json::Parse(R"({"chips": "9", "sscore": "9"})");
    Nav().LoadView(&S::SwitchGame().Slot, {ViewLoadProperty::ViewSwitchData(Value(passed))});
    ASSERT_TRUE(ReachView(S::SwitchGame().Slot, 60));
    // 240 frames are four seconds, well past the one-second wait that would otherwise open the
    // slot lobby.
    Frames(240);
    EXPECT_EQ(Active(), &S::SwitchGame().Slot) << "the panel waits for the player";
    auto panel = Switch()->FindDeep("SwitchPanel");
    ASSERT_TRUE(panel && panel->ActiveSelf());
    EXPECT_EQ(Switch()->FindDeep("Season")->Get<Label>()->Text(), "250") << "the header's value, not the one passed";
    // Calls the button's handler directly; from here the switch goes on to the lobby as it would
    // after a wait.
    Switch()->Get<HVSwitchGameManager>()->OnClickToLumenhall();
    EXPECT_TRUE(ReachView(S::SlotLobby().SlotLobbyView, 120));
}

TEST_F(SwitchGameTest, AViewOfNoRowStaysIncompleteAndOnlyAReadyNetworkShortcutsTheWait) {
    FromLanding();
    Nav().LoadView(&S::SwitchGame().Slot);
    ASSERT_TRUE(ReachView(S::SwitchGame().Slot, 60));
    auto manager = Switch()->Get<HVSwitchGameManager>();
    // The slot lobby's view belongs to another scene, so the manager has no row for it and must
    // report InComplete rather than pick some destination.
    EXPECT_EQ(manager->UpdateView(&S::SlotLobby().SlotLobbyView, Value()), UpdateViewStatus::InComplete);

    // Neither a message without data nor one carrying 2 may end the wait, so the switch view must
    // still be active after both.
    manager->BroadcastMessage(BroadcastKeys::NetworkStatus, Args{});
    manager->BroadcastMessage(BroadcastKeys::NetworkStatus, Args{Value(2)});
    EXPECT_EQ(Active(), &S::SwitchGame().Slot) << "the wait goes on";
}

TEST_F(SwitchGameTest, TheShowEditionsManagerFinishesTheSwitchItself) {
    namespace fs = std::filesystem;
    // The scene in the scratch folder is a symbolic link to the shipped one. Removing the link
    // first makes the stream below create a new file; writing through the link would overwrite the
    // shipped scene.
    fs::remove(root / "scenes" / "SwitchGame.xml");
    std::ofstream(root / "scenes" / "SwitchGame.xml")
        << "<Scene>\n  <Object name=\"SwitchGame\">\n    <Canvas/>\n    <SwitchGame BRIXBg=\"#brix\" "
           "skipBRIXBg=\"#skip\"/>\n"
           "    <Object name=\"Brix\" id=\"brix\" active=\"false\"/>\n    <Object name=\"Skip\" id=\"skip\" "
           "active=\"false\"/>\n  </Object>\n</Scene>\n";
    UserProperty::enableBRIXLobby = false; // no switch video: straight to the slots
    FromLanding();
    Nav().LoadView(&S::SwitchGame().Slot);
    // The result isn't tested here; the assertions that follow check the scene and its SwitchGame
    // component one by one, so a failure names what is absent.
    E().RunUntil([&] { return Switch() && Switch()->Get<SwitchGame>(); }, 60);
    ASSERT_TRUE(Switch());
    ASSERT_TRUE(Switch()->Get<SwitchGame>());
    ASSERT_TRUE(Switch()->Find("Skip"));
    // Skip starts inactive in the scene above, so seeing it active means the component chose the
    // background for the way without the switch video.
    ASSERT_TRUE(E().RunUntil([&] { return Switch()->Find("Skip")->ActiveSelf(); }, 60));
    EXPECT_TRUE(ReachView(S::SwitchGame().Slot, 10)); // completed before its wait
    EXPECT_TRUE(ReachView(S::SlotLobby().SlotLobbyView, 240));
    EXPECT_EQ(ApplicationConfig::AppMode(), Mode::SLOTS);
}

} // namespace
} // namespace hv::test
