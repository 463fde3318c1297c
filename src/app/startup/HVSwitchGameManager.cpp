/*
 * Moves the player from one app mode to another. UpdateView finds the row for the entered view,
 * applies its settings and starts one of three coroutines, which waits and then asks the navigator
 * for the destination. The coroutines read mViewID and mViewData after their waits, so these
 * members must keep describing the current switch until it ends. A ready network status or the
 * panel's continue button can ask for a view without going through a coroutine.
 */
#include "app/startup/HVSwitchGameManager.h"
#include "app/core/BroadcastManager.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "base/Json.h"
#include "engine/Object.h"
#include <stdexcept>

namespace hv {

HV_COMPONENT(HVSwitchGameManager);

namespace {
using Mode = ApplicationConfig::Mode;
using O = ScreenOrientation;
constexpr double kWait = 1.0;
constexpr double kVipWait = 1.5;
constexpr const char* kWaitTask = "SwitchWait";
} // namespace

void HVSwitchGameManager::Describe(Class<HVSwitchGameManager>& c) {
    c.Extends<AbstractSwitchGame>();
    c.Field("LandscapeBG", &HVSwitchGameManager::LandscapeBG);
    c.Field("PortraitBG", &HVSwitchGameManager::PortraitBG);
    c.Field("VIPLobbyBG", &HVSwitchGameManager::VIPLobbyBG);
    c.Field("ShowBG", &HVSwitchGameManager::ShowBG);
    c.Method("OnClickToLumenhall", &HVSwitchGameManager::OnClickToLumenhall);
}

std::vector<HVSwitchGameManager::Row> HVSwitchGameManager::Rows() {
    // The rows hold addresses of views inside ZENTGameState, so those objects must outlive the
    // waits that use them. UpdateView takes the first matching row. For example, Brix and BrixGame
    // both lead to the BRIX lobby, because their null destination is resolved only after the mode
    // switch.
    const auto& s = ZENTGameState::SwitchGame();
    using F = WaitForm;
    return {
        {&s.Slot, O::LandscapeLeft, Mode::SLOTS, kWait, F::Plain, nullptr},
        {&s.Brix, O::LandscapeLeft, Mode::BRIX, kWait, F::Plain, nullptr},
        {&s.BrixGame, O::LandscapeLeft, Mode::BRIX, kWait, F::Plain, nullptr},
        {&s.LoginLandscapeView, O::Portrait, Mode::SLOTS, kWait, F::Plain, &ZENTGameState::Login().WelcomScreen},
        {&s.LoginPortraitView, O::Portrait, Mode::SPORTS, kWait, F::Plain,
         &ZENTGameState::LoginPortrait().WelcomScreen},
        {&s.HVSportsWebView, O::Portrait, Mode::SPORTS, kWait, F::Plain, &ZENTGameState::HVSportsWeb().HVSportsWebView},
        {&s.VIPLobbyView, O::LandscapeLeft, Mode::SLOTS, kVipWait, F::Plain,
         &ZENTGameState::SlotLobbyVip().SlotLobbyVIPView},
        {&s.SlotWebGameView, O::LandscapeLeft, Mode::SLOTS, kWait, F::SlotGame, &ZENTGameState::WebCasino().WebCasino},
        {&s.TrellisLinkPortrait, O::Portrait, Mode::SPORTS, kWait, F::Plain,
         &ZENTGameState::HVTrellisPortrait().HVTrellisPortraitView},
        {&s.TrellisLinkPortraitWebView, O::Portrait, Mode::SPORTS, kWait, F::Plain,
         &ZENTGameState::HVTrellisLink().HVTrellisLinkView},
        {&s.TrellisPriorityPassPortrait, O::Portrait, Mode::SPORTS, kWait, F::Plain,
         &ZENTGameState::HVLineBusting().HVLineBustingView},
    };
}

void HVSwitchGameManager::OnCreated() {
    ViewController::pInstance()->ZentSceneManager(Ref<hv::ZentSceneManager>(this));
    // Paired with the RemoveListener in OnDestroyed, which must name the same key.
    BroadcastManager::AddListener(BroadcastKeys::NetworkStatus, Ref<Component>(this));
}

void HVSwitchGameManager::OnDestroyed() {
    BroadcastManager::RemoveListener(BroadcastKeys::NetworkStatus, Ref<Component>(this));
}

void HVSwitchGameManager::Init() { throw std::logic_error("HVSwitchGameManager::Init is not supported"); }

UpdateViewStatus HVSwitchGameManager::UpdateView(const ViewID* view, const Value& data) {
    // Stored before the row search because showBg compares mViewID with the VIP lobby view, and
    // the coroutines started below read both members.
    mViewID = view;
    mViewData = data;
    for (const Row& row : Rows()) {
        if (!ViewID::AreEqual(view, row.view)) continue;
        StartupNeighbours::Call(StartupNeighbours::Get().setOrientation, row.orientation);
        // Must come before showBg, which chooses by the last played mode and would otherwise show
        // the background of the mode being left.
        UserProperty::LastPlayedGame(row.mode);
        showBg();
        ApplicationConfig::UpdateMode(row.mode);
        // The lobby is read after the mode switch: it is the new mode's.
        const ViewID* destination = row.destination ? row.destination : ApplicationConfig::Instance().LobbyScreen();
        // A switch view taken while an earlier one still waits (the player sent elsewhere and back meanwhile) is
        // the player's now: the earlier wait must not open its own destination.
        StopTasks(kWaitTask);
        // The slot game form is tested first, so such a view skips the switch panel even when a
        // handler and Json data are present. TrellisLinkPortrait with Json data and a handler goes
        // to the panel after 1 s; without a handler, the same view loads HVTrellisPortraitView
        // with the data attached.
        if (row.form == WaitForm::SlotGame)
            Start(LoadSlotGameView(destination, row.seconds), kWaitTask);
        else if (appInfoHandler && mViewData.Get<Json>())
            Start(ShowSwitchPanel(destination, row.seconds), kWaitTask);
        else
            Start(LoadGameView(destination, row.seconds), kWaitTask);
        return UpdateViewStatus::Complete;
    }
    return UpdateViewStatus::InComplete;
}

void HVSwitchGameManager::showBg() {
    auto show = [](const Ref<Object>& background) {
        if (background) background->SetActive(true);
    };
    // The order of tests matters. SPORTS ends the choice at once, and BRIX without a ShowBG object
    // falls through to LandscapeBG. The VIP lobby's row stores SLOTS, so it passes the first two
    // tests and gets its own background if the scene has one.
    if (UserProperty::LastPlayedGame() == Mode::SPORTS)
        show(PortraitBG);
    else if (ShowBG && UserProperty::LastPlayedGame() == Mode::BRIX)
        show(ShowBG);
    else if (VIPLobbyBG && ViewID::AreEqual(mViewID, &ZENTGameState::SwitchGame().VIPLobbyView))
        show(VIPLobbyBG);
    else
        show(LandscapeBG);
}

bool HVSwitchGameManager::NavigatorTakesRequests() const {
    return ViewController::pInstance()->Status() == ViewControllerStatus::Free;
}

// Compares with the latest mViewID, not with a view remembered by the waiting coroutine.
bool HVSwitchGameManager::StillSwitching() const {
    return ViewID::AreEqual(ViewController::pInstance()->ActiveView(), mViewID);
}

Task HVSwitchGameManager::LoadGameView(const ViewID* destination, double seconds) {
    co_await Seconds(seconds);
    // The navigator drops a request it is not free for. A pop-up that holds it (a notification shown during the
    // wait) would leave the player on this scene for good: wait until it is free, unless the player has been taken
    // elsewhere meanwhile.
    co_await Until([this] { return NavigatorTakesRequests(); });
    // Tested after the last suspension, with no further wait before LoadView, so the answer still
    // holds when the request is made.
    if (!StillSwitching()) co_return;
    std::vector<ViewLoadProperty> options;
    // Null data adds no option, so the destination is then loaded with an empty list.
    if (!mViewData.IsNull()) options.push_back(ViewLoadProperty::ViewSwitchData(mViewData));
    ViewController::pInstance()->LoadView(destination, options);
}

Task HVSwitchGameManager::ShowSwitchPanel(const ViewID* destination, double seconds) {
    co_await Seconds(seconds);
    // Tested before the panel gets the data, so a player who has left during the wait is not shown
    // it.
    if (!StillSwitching()) co_return;
    if (appInfoHandler && appInfoHandler->SetSwitchAppInfo(Args{mViewData})) co_return; // its continue goes on
    co_await Until([this] { return NavigatorTakesRequests(); });
    // A second test is needed because the wait for the navigator may have lasted many frames. This
    // fallback passes no switch data to the destination, unlike LoadGameView.
    if (StillSwitching()) ViewController::pInstance()->LoadView(destination);
}

void HVSwitchGameManager::OnClickToLumenhall() {
    ViewController::pInstance()->LoadView(ApplicationConfig::Instance().LobbyScreen());
}

Task HVSwitchGameManager::LoadSlotGameView(const ViewID* destination, double seconds) {
    co_await Seconds(seconds);
    co_await Until([this] { return NavigatorTakesRequests(); }); // as in LoadGameView
    if (!StillSwitching()) co_return;
    // The game's id, provider and play mode, in this order, as the web-casino loader takes them.
    std::vector<ViewLoadProperty> options;
    // Options are added only when the view data holds Args; data of another type loads the
    // destination without a request.
    if (auto request = mViewData.Get<Args>()) options.push_back(ViewLoadProperty::ViewRequestData(*request));
    ViewController::pInstance()->LoadView(destination, options);
}

void HVSwitchGameManager::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& data) {
    // The tests run left to right, so the data is read only once it is known to exist. A first
    // value of 5 goes on, while 2 or a message without data is ignored.
    if (key != BroadcastKeys::NetworkStatus || !data || data->At<int>(0) != kNetworkReady) return;
    // SPORTS goes to its web view instead of the configured lobby. Once the new view is the active
    // one, a coroutine still waiting finds StillSwitching false and ends without opening its own
    // destination.
    const ViewID* next = UserProperty::LastPlayedGame() == Mode::SPORTS ? &ZENTGameState::HVSportsWeb().HVSportsWebView
                                                                        : ApplicationConfig::Instance().LobbyScreen();
    ViewController::pInstance()->LoadView(next);
}

} // namespace hv
