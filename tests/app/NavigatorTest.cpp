// The navigator: routing (first request, same scene, other scene, scene references), the gate, the back stack,
// hold and release, view loaders, failures and redirects, and a scene load that outlives its request.
#include "NavFixture.h"
#include "app/core/AppNeighbours.h"

namespace hv::test {

HV_COMPONENT(RecordingSceneManager);

namespace {

using S = ZENTGameState;

class Holder final : public Component, public IViewControllerStatusHandler {
public:
    std::string id = "NotificationManager";
    std::vector<ViewControllerStatus> told;
    bool leaveWhenTold = false;
    bool holdWhenFree = false; // once, as the notification manager does with a pop-up that waited
    std::string HandlerId() const override { return id; }
    void OnViewControllerStatusUpdated(ViewControllerStatus status, const ViewID*) override {
        told.push_back(status);
        if (leaveWhenTold) ViewController::pInstance()->RemoveViewControllerStatusListner(StatusHandler(this));
        if (holdWhenFree && status == ViewControllerStatus::Free) {
            holdWhenFree = false;
            ViewController::pInstance()->HoldViewController(StatusHandler(this));
        }
    }
};

class ShowingLoader final : public AbstractLoadView {
public:
    static inline std::vector<std::shared_ptr<ShowingLoader>> made;
    static inline bool fetches = true; // false: it waits on the player first, as a choice of play mode does
    std::optional<Args> startedWith;
    void LoadView(const std::optional<Args>& args) override {
        startedWith = args;
        if (fetches) ShowStatusDialog();
    }
    void LoadViewListener(const Value&) override {}
    /// The answer arrived: ask for the view again, naming this loader.
    void Answer(const ViewID& view) {
        ViewController::pInstance()->LoadView(&view,
                                              {ViewLoadProperty::ViewLoadHandler(StatusHandler(shared_from_this())),
                                               ViewLoadProperty::ViewSwitchData(Value(std::string("answer")))});
    }
};

class NavigatorTest : public NavTest {
protected:
    void SetUp() override {
        NavTest::SetUp();
        ShowingLoader::made.clear();
        ShowingLoader::fetches = true;
        AbstractLoadView::RegisterLoader("SlotGameLoader", [] {
            auto loader = std::make_shared<ShowingLoader>();
            ShowingLoader::made.push_back(loader);
            return loader;
        });
    }
    /// A handler that lives across scenes, as the managers that hold the navigator do.
    Ref<Holder> MakeHolder(const char* id) {
        auto object = W().Create(id);
        object->MakePersistent();
        auto holder = object->Add<Holder>();
        holder->id = id;
        return holder;
    }
    void ToLobby() {
        Go(S::LaunchScene().Launch);
        Go(S::SlotLobby().SlotLobbyView);
        RecordingSceneManager::events.clear();
    }
};

TEST_F(NavigatorTest, TheFirstRequestLoadsItsSceneUnlessItIsTheSplash) {
    Go(S::LaunchScene().Launch);
    EXPECT_EQ(Nav().ActiveView(), &S::LaunchScene().Launch);
    EXPECT_EQ(Nav().Status(), ViewControllerStatus::Free);
    EXPECT_EQ(Nav().BackStackSize(), 0u); // there was no view to leave
    EXPECT_EQ(
        RecordingSceneManager::events,
        (std::vector<std::string>{"Portrait_Launch_Screen StartState", "Portrait_Launch_Screen Loaded Portrait_Launch",
                                  "Portrait_Launch_Screen UpdateView Portrait_Launch",
                                  "Portrait_Launch_Screen Switched Portrait_Launch from none"}));
    EXPECT_TRUE(W().FindRoot(ViewController::kObjectName));
}

TEST_F(NavigatorTest, TheSplashAsFirstRequestIsSwitchedInPlace) {
    W().Create("here")->Add<RecordingSceneManager>();
    Nav().LoadView(&S::SplashScreen().SplashScreen);
    EXPECT_EQ(Nav().ActiveView(), &S::SplashScreen().SplashScreen); // at once, no scene load
    EXPECT_EQ(RecordingSceneManager::events.front(), "code UpdateView SplashScreen");
}

TEST_F(NavigatorTest, RequestingTheActiveViewAgainRecordsNothing) {
    ToLobby();
    int heard = 0;
    Nav().AddVewUpdateListner(Callback<const ViewID*, const ViewID*>::Function([&](auto, auto) { ++heard; }, &heard));
    auto depth = Nav().BackStackSize();
    Go(S::SlotLobby().SlotLobbyView);
    EXPECT_EQ(RecordingSceneManager::events, (std::vector<std::string>{"JXP_Lobby UpdateView SlotLobby"}));
    EXPECT_EQ(Nav().BackStackSize(), depth);
    EXPECT_EQ(heard, 0);
}

TEST_F(NavigatorTest, ASceneReferenceOfTheSceneOnScreenReloadsItOnItsDefaultView) {
    ToLobby();
    Go(S::SlotLobby());
    EXPECT_TRUE(Saw("JXP_Lobby EndState"));
    EXPECT_TRUE(Saw("JXP_Lobby StartState"));
    EXPECT_EQ(Nav().ActiveView(), &S::SlotLobby().SlotLobbyView);
    int managers = 0;
    for (auto& root : W().Roots())
        managers += root->Get<RecordingSceneManager>() ? 1 : 0;
    EXPECT_EQ(managers, 1);
}

TEST_F(NavigatorTest, TheOldSceneEndsTwiceAndItsTransitionImageShows) {
    Go(S::LaunchScene().Launch);
    auto cover = W().Create("cover");
    cover->SetActive(false);
    Nav().ZentSceneManager()->_TransitionImage = cover;
    Nav().LoadView(&S::SlotLobby().SlotLobbyView);
    EXPECT_TRUE(cover->ActiveSelf()); // shown at once, in the frame the load starts
    Settle();
    auto& e = RecordingSceneManager::events;
    EXPECT_EQ(std::count(e.begin(), e.end(), "Portrait_Launch_Screen EndState"), 2);
    EXPECT_TRUE(Saw("Portrait_Launch_Screen PauseState"));
}

TEST_F(NavigatorTest, RequestsDuringASwitchAreRefusedWhoeverAsks) {
    ToLobby();
    RecordingSceneManager::answer = UpdateViewStatus::InComplete;
    Go(S::SlotLobby().SlotLobbyView); // stays open until the manager completes it
    ASSERT_EQ(Nav().Status(), ViewControllerStatus::ViewSwitch);
    EXPECT_FALSE(Nav().WouldTake(&S::HVWebScreen().HVLandingView));
    Nav().LoadView(&S::HVWebScreen().HVLandingView, {ViewLoadProperty::ViewLoadHandler(StatusHandler(&Nav()))});
    Frames(3);
    EXPECT_EQ(Nav().ActiveView(), &S::SlotLobby().SlotLobbyView);
    EXPECT_FALSE(Saw("HV_Web_Screen StartState"));
    Nav().ZentSceneManager()->LoadViewFailed(LoadViewError::None, nullptr, {}); // a hook call is no report
    EXPECT_EQ(Nav().Status(), ViewControllerStatus::ViewSwitch);
    static_cast<RecordingSceneManager&>(*Nav().ZentSceneManager()).Complete();
    EXPECT_EQ(Nav().Status(), ViewControllerStatus::Free);
    EXPECT_TRUE(Nav().WouldTake(&S::HVWebScreen().HVLandingView));
    EXPECT_FALSE(Nav().WouldTake(nullptr));
}

TEST_F(NavigatorTest, AManagerEndsOnlyTheViewSwitchItWasHanded) {
    // The lobby's manager also says it is ready after a reload of its games. Said while another scene loads (a
    // machine's), it used to end that switch: the navigator then took the other scene to be up over the lobby, and the
    // next game request went to the lobby's manager as a view of its own scene and waited for ever.
    for (int framesBefore = 0; framesBefore < 2; ++framesBefore) {
        SCOPED_TRACE(framesBefore);
        ToLobby();
        auto lobby = Nav().ZentSceneManager();
        Nav().LoadView(&S::HVWebScreen().HVLandingView);
        Frames(framesBefore);
        ASSERT_EQ(Nav().Status(), ViewControllerStatus::SceneSwitch);
        static_cast<RecordingSceneManager&>(*lobby).Complete();
        EXPECT_EQ(Nav().Status(), ViewControllerStatus::SceneSwitch);
        Settle();
        EXPECT_EQ(E().GetScenes().Current(), "HV_Web_Screen");
        EXPECT_EQ(Nav().ActiveView(), &S::HVWebScreen().HVLandingView);
        EXPECT_EQ(Nav().Status(), ViewControllerStatus::Free);
        Go(S::SlotLobby().SlotLobbyView);
    }
    // A manager that is not the one on screen cannot end the view switch the one on screen was handed.
    RecordingSceneManager::answer = UpdateViewStatus::InComplete;
    auto lobby = Nav().ZentSceneManager();
    Go(S::HVWebScreen().HVLandingView);
    ASSERT_EQ(Nav().Status(), ViewControllerStatus::ViewSwitch);
    ASSERT_NE(Nav().ZentSceneManager(), lobby);
    auto current = Nav().ZentSceneManager();
    auto stranger = W().Create("Stranger")->Add<RecordingSceneManager>();
    Nav().ZentSceneManager(current); // a new manager registers itself as it is made
    stranger->Complete();
    EXPECT_EQ(Nav().Status(), ViewControllerStatus::ViewSwitch);
    static_cast<RecordingSceneManager&>(*Nav().ZentSceneManager()).Complete();
    EXPECT_EQ(Nav().Status(), ViewControllerStatus::Free);
}

TEST_F(NavigatorTest, TheBackStackPushesWhatIsLeftAndUnwindsToAViewOnIt) {
    ToLobby();
    Go(S::Settings().Settings);
    Go(S::Settings().Language);
    Go(S::Settings().Feedback);
    EXPECT_EQ(Nav().BackStackSize(), 4u); // launch, lobby, settings, language
    EXPECT_EQ(Nav().PrevoiusView(), &S::Settings().Language);
    Go(S::SlotLobby().SlotLobbyView); // on the stack: unwinds down to it and removes it
    EXPECT_EQ(Nav().BackStackSize(), 1u);
    Go(S::Settings().Settings, {ViewLoadProperty::CacheStateTree(false)});
    EXPECT_EQ(Nav().BackStackSize(), 1u);
    Nav().LoadPreviousView();
    Settle();
    EXPECT_EQ(Nav().ActiveView(), &S::LaunchScene().Launch);
    EXPECT_EQ(Nav().BackStackSize(), 0u);
}

TEST_F(NavigatorTest, GoingBackWithAnEmptyStackGoesToTheDefaultView) {
    Go(S::LaunchScene().Launch);
    Nav().ClearStateCollection();
    EXPECT_EQ(Nav().PrevoiusView(), &S::Login().WelcomScreen);
    Nav().LoadPreviousView();
    Settle();
    EXPECT_EQ(Nav().ActiveView(), &S::LoginPortrait().WelcomScreen);
    EXPECT_EQ(Nav().BackStackSize(), 1u); // the view left is pushed

    AppNeighbours::Get().isSessionActive = [] { return true; };
    Nav().ClearStateCollection();
    Nav().LoadPreviousView();
    Settle();
    EXPECT_EQ(Nav().ActiveView(), &S::SlotLobby().SlotLobbyView);
}

TEST_F(NavigatorTest, AHolderAloneMayRequestAndIsHeldAgainAfterItsSwitch) {
    ToLobby();
    auto holder = MakeHolder("NotificationManager");
    auto other = MakeHolder("OnBoardManager");
    Nav().AddViewControllerStatusListner(StatusHandler(holder.Get()));
    ASSERT_TRUE(Nav().HoldViewController(StatusHandler(holder.Get())));
    EXPECT_TRUE(Nav().HoldViewController(StatusHandler(holder.Get()))); // already held by it: nothing changes
    EXPECT_FALSE(Nav().HoldViewController(StatusHandler(other.Get())));
    EXPECT_EQ(holder->told.back(), ViewControllerStatus::OnHold);

    CaptureLog();
    EXPECT_FALSE(Nav().WouldTake(&S::Settings().Settings));
    EXPECT_TRUE(
        Nav().WouldTake(&S::Settings().Settings, {ViewLoadProperty::ViewLoadHandler(StatusHandler(holder.Get()))}));
    EXPECT_FALSE(Logged("OnHold by")) << "asking is not a refused request";
    Go(S::Settings().Settings); // names no handler: refused
    EXPECT_TRUE(Logged("OnHold by"));
    EXPECT_EQ(Nav().ActiveView(), &S::SlotLobby().SlotLobbyView);
    Go(S::Settings().Settings, {ViewLoadProperty::ViewLoadHandler(StatusHandler(holder.Get()))});
    EXPECT_EQ(Nav().ActiveView(), &S::Settings().Settings);
    EXPECT_EQ(Nav().Status(), ViewControllerStatus::OnHold);

    EXPECT_FALSE(Nav().ReleaseViewController(StatusHandler(other.Get())));
    Nav().ForceReleaseViewController(StatusHandler(other.Get()));
    EXPECT_EQ(Nav().Status(), ViewControllerStatus::OnHold);
    EXPECT_TRUE(Nav().ReleaseViewController(StatusHandler(holder.Get())));
    EXPECT_EQ(Nav().Status(), ViewControllerStatus::Free);
}

TEST_F(NavigatorTest, AHoldDuringASwitchFailsAndTheSessionServiceForcesItFree) {
    ToLobby();
    int shown = 0, hidden = 0;
    AppNeighbours::Get().showStatusDialog = [&] { ++shown; };
    AppNeighbours::Get().hideStatusDialog = [&] { ++hidden; };
    RecordingSceneManager::answer = UpdateViewStatus::Failed;
    Go(S::SlotLobby().SlotLobbyView);
    ASSERT_EQ(shown, 1);
    auto holder = MakeHolder("NotificationManager");
    EXPECT_FALSE(Nav().HoldViewController(StatusHandler(holder.Get())));
    EXPECT_TRUE(Nav().HoldViewController(StatusHandler(&Nav()))); // the switch's own handler id
    auto auth = MakeHolder("AuthenticationService");
    Nav().ForceReleaseViewController(StatusHandler(auth.Get()));
    EXPECT_EQ(Nav().Status(), ViewControllerStatus::Free);
    EXPECT_EQ(hidden, 1) << "the busy dialog of the dropped switch comes down with it";
    Nav().ForceReleaseViewController(StatusHandler(auth.Get()));
    EXPECT_EQ(hidden, 1) << "with no switch there is no dialog of the navigator's to take down";

    // Freed from a hook of the completion, which has taken its dialog down already: no second hide, which could
    // only take down a dialog that somebody else has put up since.
    RecordingSceneManager::answer = UpdateViewStatus::Complete;
    Nav().AddVewUpdateListner(Callback<const ViewID*, const ViewID*>::Function(
        [&](auto, auto) { Nav().ForceReleaseViewController(StatusHandler(auth.Get())); }, &hidden));
    Go(S::Settings().Settings);
    EXPECT_EQ(Nav().ActiveView(), &S::Settings().Settings);
    EXPECT_EQ(hidden, 2);
}

// A listener may take the hold as soon as it hears that the navigator is free, whether a holder let it go or the
// session service forced it free: that hold must last through the new holder's own switch, as any other hold does.
TEST_F(NavigatorTest, AHoldTakenOnHearingTheNavigatorIsFreeLastsThroughTheHoldersSwitch) {
    ToLobby();
    auto auth = MakeHolder("AuthenticationService");
    const ViewID* views[] = {&S::Settings().Settings, &S::SlotLobby().SlotLobbyView};
    for (bool forced : {false, true}) {
        SCOPED_TRACE(forced ? "forced free" : "released");
        auto first = MakeHolder("OnBoardManager");
        auto next = MakeHolder("NotificationManager");
        next->holdWhenFree = true;
        Nav().AddViewControllerStatusListner(StatusHandler(next.Get()));
        ASSERT_TRUE(Nav().HoldViewController(StatusHandler(first.Get())));
        if (forced)
            Nav().ForceReleaseViewController(StatusHandler(auth.Get()));
        else
            ASSERT_TRUE(Nav().ReleaseViewController(StatusHandler(first.Get())));
        ASSERT_EQ(Nav().Status(), ViewControllerStatus::OnHold) << "the listener held it on hearing it was free";

        Go(*views[forced], {ViewLoadProperty::ViewLoadHandler(StatusHandler(next.Get()))});
        EXPECT_EQ(Nav().ActiveView(), views[forced]);
        EXPECT_EQ(Nav().Status(), ViewControllerStatus::OnHold) << "held again once its switch is done";
        EXPECT_TRUE(Nav().ReleaseViewController(StatusHandler(next.Get())));
        EXPECT_EQ(Nav().Status(), ViewControllerStatus::Free);
        Nav().RemoveViewControllerStatusListner(StatusHandler(next.Get()));
    }
}

TEST_F(NavigatorTest, StatusListenersAreToldOverACopy) {
    auto a = MakeHolder("a");
    auto b = MakeHolder("b");
    a->leaveWhenTold = true;
    Nav().AddViewControllerStatusListner(StatusHandler(a.Get()));
    Nav().AddViewControllerStatusListner(StatusHandler(b.Get()));
    Go(S::LaunchScene().Launch);
    EXPECT_EQ(a->told.size(), 1u);
    EXPECT_EQ(b->told,
              (std::vector<ViewControllerStatus>{ViewControllerStatus::SceneSwitch, ViewControllerStatus::ViewSwitch,
                                                 ViewControllerStatus::Free}));
}

TEST_F(NavigatorTest, ALoaderFetchesFirstAndOnlyItsOwnSecondRequestPasses) {
    ToLobby();
    auto requester = MakeHolder("LobbyTile");
    S::SlotMachine3x1().SetViewData(Args{Value(std::string("game-3"))});
    Go(S::SlotMachine3x1().SlotScene3x1, {ViewLoadProperty::ViewLoadHandler(StatusHandler(requester.Get()))});
    ASSERT_EQ(ShowingLoader::made.size(), 1u);
    const auto& loader = ShowingLoader::made[0];
    EXPECT_EQ(Nav().Status(), ViewControllerStatus::ViewRequest);
    EXPECT_EQ(loader->startedWith->At<std::string>(0), "game-3");

    Go(S::Settings().Settings, {ViewLoadProperty::ViewLoadHandler(StatusHandler(requester.Get()))});
    EXPECT_EQ(Nav().Status(), ViewControllerStatus::ViewRequest); // refused: not the loader

    loader->Answer(S::SlotMachine3x1().SlotScene3x1);
    Settle();
    EXPECT_EQ(Nav().ActiveView(), &S::SlotMachine3x1().SlotScene3x1);
    EXPECT_EQ(Nav().Status(), ViewControllerStatus::Free);
    EXPECT_TRUE(loader->IsCleared());
    EXPECT_EQ(ShowingLoader::made.size(), 1u); // the second request did not look for a loader
}

TEST_F(NavigatorTest, ALoaderThatFailsIsDroppedAndTheNavigatorFreed) {
    ToLobby();
    int hidden = 0;
    AppNeighbours::Get().hideStatusDialog = [&] { ++hidden; };
    Go(S::SlotMachine3x1().SlotScene3x1, {ViewLoadProperty::ViewRequestData(Args{Value(std::string("game-9"))})});
    const auto& loader = ShowingLoader::made.at(0);
    EXPECT_EQ(loader->startedWith->At<std::string>(0), "game-9");
    Nav().LoadViewErrorHandler(LoadViewError::None);
    EXPECT_TRUE(loader->IsCleared());
    EXPECT_EQ(Nav().Status(), ViewControllerStatus::Free);
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(Saw("JXP_Lobby Failed None"));
    Go(S::SlotMachine3x1().SlotScene3x1);
    EXPECT_EQ(ShowingLoader::made.size(), 2u); // a new loader for the next request

    // Forced free while it fetches: the loader goes, and the busy dialog it fetches behind with it.
    auto auth = MakeHolder("AuthenticationService");
    Nav().ForceReleaseViewController(StatusHandler(auth.Get()));
    EXPECT_TRUE(ShowingLoader::made[1]->IsCleared());
    EXPECT_EQ(Nav().Status(), ViewControllerStatus::Free);
    EXPECT_EQ(hidden, 2);
}

TEST_F(NavigatorTest, AForcedReleaseTakesDownOnlyABusyDialogPutUpForTheLoaderItDrops) {
    ToLobby();
    int shown = 0, hidden = 0;
    AppNeighbours::Get().showStatusDialog = [&] { ++shown; };
    AppNeighbours::Get().hideStatusDialog = [&] { ++hidden; };
    auto auth = MakeHolder("AuthenticationService");
    for (bool fetches : {true, false}) {
        SCOPED_TRACE(fetches ? "fetching" : "waiting on the player");
        ShowingLoader::fetches = fetches;
        shown = hidden = 0;
        Go(S::SlotMachine3x1().SlotScene3x1);
        ASSERT_EQ(Nav().Status(), ViewControllerStatus::ViewRequest);
        EXPECT_EQ(shown, fetches ? 1 : 0);
        Nav().ForceReleaseViewController(StatusHandler(auth.Get()));
        EXPECT_EQ(Nav().Status(), ViewControllerStatus::Free);
        EXPECT_EQ(hidden, shown) << "a dialog the loader never showed is somebody else's";
    }
}

TEST_F(NavigatorTest, FailuresShowTheRightAlertAndRedirect) {
    ToLobby();
    E().GetTexts().Set("ERROR_INVALID_RESPONSE", "en", "Something went wrong");
    std::vector<std::string> shown;
    std::function<void()> onAnswer;
    auto& n = AppNeighbours::Get();
    n.showAlert = [&](const std::shared_ptr<AlertDialogInfo>& a) { shown.push_back(a ? "alert" : "null"); };
    n.simpleAlert = [&](const std::string& text) {
        shown.push_back("simple " + text);
        return std::shared_ptr<AlertDialogInfo>();
    };
    n.onAlertAnswered = [&](auto&, std::function<void()> answered) { onAnswer = std::move(answered); };
    // The alert's type belongs to the alerts; here it is only handed around, never looked into.
    auto token = std::make_shared<int>(0);
    auto alert = std::shared_ptr<AlertDialogInfo>(token, reinterpret_cast<AlertDialogInfo*>(token.get()));

    Nav().LoadViewErrorHandler(LoadViewError::Redirection, alert, &S::Settings().Settings);
    EXPECT_TRUE(shown.empty());
    Frames(2); // the redirect starts a frame later
    Settle();
    EXPECT_EQ(Nav().ActiveView(), &S::Settings().Settings);
    EXPECT_EQ(Nav().BackStackSize(), 1u); // the redirect never pushes the view it leaves (the lobby)

    Nav().LoadViewErrorHandler(LoadViewError::InvalidData, alert);
    Nav().LoadViewErrorHandler(LoadViewError::Server_ServerError, alert, &S::SlotLobby().SlotLobbyView);
    Frames(3);
    EXPECT_EQ(shown, (std::vector<std::string>{"alert", "alert"}));
    EXPECT_EQ(Nav().ActiveView(), &S::Settings().Settings);

    // The fallback alert goes into the answer, which the scene manager then hears of.
    n.setResponseAlert = [](Value& response, const std::shared_ptr<AlertDialogInfo>&) {
        response = Value(std::string("answer with its fallback alert"));
    };
    Nav().LoadViewErrorHandler(LoadViewError::Server_AuthFailed, Value(std::string("answer without alert")));
    EXPECT_EQ(shown.back(), "simple Something went wrong");
    EXPECT_EQ(RecordingSceneManager::failedWith.Opt<std::string>(), "answer with its fallback alert");

    Nav().LoadViewErrorHandler(LoadViewError::Redirection_Alert, alert, &S::SlotLobby().SlotLobbyView);
    ASSERT_TRUE(onAnswer);
    onAnswer(); // any button: the view in the alert's data
    Settle();
    EXPECT_EQ(Nav().ActiveView(), &S::SlotLobby().SlotLobbyView);
}

TEST_F(NavigatorTest, ARedirectDuringASwitchWaitsForItsEnd) {
    ToLobby();
    RecordingSceneManager::answer = UpdateViewStatus::InComplete;
    Go(S::SlotLobby().SlotLobbyView);
    Nav().LoadViewErrorHandler(LoadViewError::Redirection, &S::Settings().Settings);
    // The failure end closed the switch; the redirect started a frame later.
    RecordingSceneManager::answer = UpdateViewStatus::Complete;
    Settle();
    Frames(3);
    EXPECT_EQ(Nav().ActiveView(), &S::Settings().Settings);
}

TEST_F(NavigatorTest, AFailureWhileHeldLeavesTheHold) {
    ToLobby();
    auto holder = MakeHolder("NotificationManager");
    ASSERT_TRUE(Nav().HoldViewController(StatusHandler(holder.Get())));
    Nav().LoadViewErrorHandler(LoadViewError::Alert);
    EXPECT_EQ(Nav().Status(), ViewControllerStatus::OnHold);
    EXPECT_TRUE(Nav().ReleaseViewController(StatusHandler(holder.Get())));
}

TEST_F(NavigatorTest, ASceneLoadThatOutlivesItsRequestNeverComesUp) {
    // The session service frees the navigator while the sign-in scene is still loading (at each frame of the
    // load before it comes up): the lobby stays on screen and its own manager keeps answering for it. Had the
    // sign-in scene come up anyway, the next lobby request would go to the sign-in's manager, which turns all
    // its views off for a view it does not know.
    auto auth = MakeHolder("AuthenticationService");
    for (int framesBefore = 0; framesBefore < 2; ++framesBefore) {
        SCOPED_TRACE(framesBefore);
        ToLobby();
        Nav().LoadView(&S::LoginPortrait().WelcomScreen);
        Frames(framesBefore);
        Nav().ForceReleaseViewController(StatusHandler(auth.Get()));
        Frames(5);
        EXPECT_EQ(E().GetScenes().Current(), "JXP_Lobby");
        EXPECT_EQ(Nav().ActiveView(), &S::SlotLobby().SlotLobbyView);
        EXPECT_EQ(Nav().Status(), ViewControllerStatus::Free);
        Go(S::SlotLobby().SlotLobbyView);
        EXPECT_TRUE(Saw("JXP_Lobby UpdateView SlotLobby"));
        EXPECT_FALSE(Saw("Common_Login_Portrait UpdateView SlotLobby"));
    }
    Go(S::LoginPortrait().SignIn);
    EXPECT_EQ(E().GetScenes().Current(), "Common_Login_Portrait");
    EXPECT_TRUE(Saw("Common_Login_Portrait UpdateView SocialZentSignIn"));
}

TEST_F(NavigatorTest, SignInViewsArriveInThePortraitScene) {
    Go(S::LaunchScene().Launch);
    Go(S::Login().SignIn);
    EXPECT_EQ(Nav().ActiveView(), &S::LoginPortrait().SignIn);
    EXPECT_TRUE(Saw("Common_Login_Portrait UpdateView SocialZentSignIn"));
}

} // namespace
} // namespace hv::test
