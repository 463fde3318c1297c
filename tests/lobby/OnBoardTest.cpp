// The coach marks of the lobby scene, played through the navigator on a scene of plain anchors with the shipped
// onboarding configuration (three steps, keys 1, 2, 3): the order, an anchor that is late or never ready, the
// notifications held meanwhile, close requests, and Skip.
#include "app/NavFixture.h"
#include "app/core/BroadcastManager.h"
#include "app/core/PlayerPrefs.h"
#include "lobby/onboard/ComponentStateListener.h"
#include "lobby/onboard/OnBoardManager.h"
#include "lobby/onboard/OnBoardViewHandler.h"

namespace hv::test {

HV_COMPONENT(RecordingSceneManager);

namespace {
using S = ZENTGameState;

/// A lobby scene whose anchors report ready only when told (`ready` lists those that report on their first frame).
std::string LobbyScene(const std::string& ready) {
    std::string anchors;
    for (int key = 1; key <= 3; ++key) {
        const bool atStart = ready.find(std::to_string(key)) != std::string::npos;
        anchors += "<Object name=\"Anchor" + std::to_string(key) + "\" size=\"100 40\"><ComponentStateListener key=\"" +
                   std::to_string(key) + "\" notifiyComponentReadyStateOn=\"" + (atStart ? "0" : "1") + "\"/></Object>";
    }
    return "<Scene><Object name=\"Manager\"><Canvas/><RecordingSceneManager scene=\"JXP_Lobby\" "
           "_PopupCanvas=\"#popups\"/>"
           "<Object id=\"popups\" name=\"Popups\" anchor=\"fill\"/>" +
           anchors + "</Object></Scene>";
}
} // namespace

class OnBoarding : public NavTest {
protected:
    // The real configuration, templates and texts beside scenes of our own; the lobby comes with each test.
    void WriteAssets() override {
        for (const char* part : {"config", "templates", "text", "art", "sound", "theme.xml"})
            std::filesystem::create_symlink(std::filesystem::absolute(AssetRoot()) / part, assets.root / part);
        for (auto* name : kScenes)
            if (std::string(name) != "JXP_Lobby") assets.WriteRecordingScene(name, "Manager");
    }
    void SetUp() override {
        NavTest::SetUp();
        E().GetAssets().LoadTheme();
        E().GetTexts().Load();
        auto probe = W().Create("Probe");
        probe->MakePersistent();
        BroadcastManager::AddListener(BroadcastKeys::OnBoardPlaying, Ref<Component>(probe->Add<Probe>()));
    }
    void OpenLobby(const std::string& ready) {
        std::ofstream(assets.root / "scenes" / "JXP_Lobby.xml") << LobbyScene(ready);
        Go(S::SlotLobby().SlotLobbyView);
        Frames(2);
    }
    Ref<ComponentStateListener> Anchor(int key) {
        return W().FindAnywhere("Anchor" + std::to_string(key))->Get<ComponentStateListener>();
    }
    static Ref<OnBoardManager> Manager() { return OnBoardManager::Instance(); }
    /// The key of the coach mark on screen, 0 for none.
    static int Shown() {
        auto manager = Manager();
        if (!manager || !manager->mOnBoardViewGo) return 0;
        const auto& steps = manager->mSceneBasedOnBoarding->OnBoardAssetInfoList;
        return steps[static_cast<size_t>(manager->currentOnboardIndex)].key;
    }
    void Next() {
        Manager()->mOnBoardViewGo->GetInChildren<OnBoardViewHandler>()->OnClickNext();
        Frames(1);
    }

    /// What the bus last said of onboarding: held (true) or let go (false).
    struct Probe final : Component, IBroadcastListner {
        static inline std::optional<bool> held;
        void BroadcastMessage(BroadcastKeys, const std::optional<Args>& datas) override {
            held = datas ? datas->At<bool>(0) : std::nullopt;
        }
    };
    void TearDown() override {
        Probe::held.reset();
        NavTest::TearDown();
    }
};

TEST_F(OnBoarding, TheFirstStepWaitsForItsAnchorWithNotificationsHeldAndLaterStepsFollowTheirAnchors) {
    OpenLobby("");
    ASSERT_TRUE(Manager());
    EXPECT_EQ(Shown(), 0) << "the first anchor is not ready";
    EXPECT_EQ(Probe::held, true) << "notifications wait for the first step";

    Anchor(1)->Ready();
    EXPECT_EQ(Shown(), 1);
    Next();
    EXPECT_EQ(Shown(), 0) << "the second anchor is not ready";
    EXPECT_EQ(Probe::held, false) << "a later step does not hold notifications";

    Anchor(2)->Ready();
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(Probe::held, true);
    // A close request for another key only forgets that anchor; for the one on screen it moves on.
    OnBoardManager::OnBoardCloseRequest(3);
    EXPECT_EQ(Shown(), 2);
    Anchor(3)->Ready();
    EXPECT_EQ(Shown(), 2) << "one coach mark at a time";
    Anchor(2)->Complete();
    EXPECT_EQ(Shown(), 3);
    Next();
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(Probe::held, false) << "after the last step";
    EXPECT_EQ(PlayerPrefs::GetInt("ob1_OBSP_29"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("ob1_OBLP_29"), 2);
}

TEST_F(OnBoarding, AShownStepCountsAsSeenSoTheNextVisitStartsAfterIt) {
    OpenLobby("123");
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("ob1_OBLP_29"), 0) << "stored as soon as it shows";
    // The player leaves with the first mark on screen.
    Go(S::LoginPortrait().WelcomScreen);
    EXPECT_FALSE(Manager()) << "the manager goes with its scene";
    EXPECT_EQ(Probe::held, false) << "and lets notifications go";

    OpenLobby("123");
    EXPECT_EQ(Shown(), 2);
}

TEST_F(OnBoarding, SkipEndsTheCoachMarksForGood) {
    OpenLobby("123");
    ASSERT_EQ(Shown(), 1);
    Manager()->mOnBoardViewGo->GetInChildren<OnBoardViewHandler>()->OnClickSkip();
    Frames(1);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(Probe::held, false);
    EXPECT_EQ(PlayerPrefs::GetInt("ob1_OBSK"), 1);

    Go(S::LoginPortrait().WelcomScreen);
    OpenLobby("123");
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(Probe::held, false) << "nothing to show holds nothing";
}

} // namespace hv::test
