/*
 * Runs each recognised switch as a coroutine that shows a background, waits and opens a lobby.
 * OpenLobby calls LodViewCompleted before it requests the lobby of the current mode, so UpdateMode
 * must have run by then. The video route may hand over to appInfoHandler instead, and
 * OnClickToLumenhall then opens the lobby.
 */
#include "app/startup/SwitchGame.h"
#include "app/config/ApplicationConfig.h"
#include "app/core/GorvikUtils.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "app/startup/LaunchScreenSet.h"
#include "engine/Object.h"

namespace hv {

HV_COMPONENT(SwitchGame);

namespace {
using Mode = ApplicationConfig::Mode;
void Show(const Ref<Object>& object, bool active = true) {
    if (object) object->SetActive(active);
}
} // namespace

void SwitchGame::Describe(Class<SwitchGame>& c) {
    c.Extends<ZentSceneManager>();
    c.Field("appInfoHandler", &SwitchGame::appInfoHandler);
    c.Field("BRIXBg", &SwitchGame::BRIXBg);
    c.Field("GrBg", &SwitchGame::GrBg);
    c.Field("skipBRIXBg", &SwitchGame::skipBRIXBg);
    c.Field("videoPlayer", &SwitchGame::videoPlayer);
    c.Method("OnClickToLumenhall", &SwitchGame::OnClickToLumenhall);
}

void SwitchGame::OnCreated() { ViewController::pInstance()->ZentSceneManager(Ref<hv::ZentSceneManager>(this)); }

void SwitchGame::OpenLobby() {
    LodViewCompleted();
    ViewController::pInstance()->LoadView(ApplicationConfig::Instance().LobbyScreen());
}

UpdateViewStatus SwitchGame::UpdateView(const ViewID* view, const Value& data) {
    const auto& s = ZENTGameState::SwitchGame();
    if (ViewID::AreEqual(view, &s.Brix)) {
        Start(Brix());
    } else if (ViewID::AreEqual(view, &s.Slot) && UserProperty::enableBRIXLobby) {
        if (videoPlayer) {
            Show(videoPlayer);
            // Kept in a member because WatchVideo needs it after the video, long after this call
            // has returned.
            mData = data;
            ApplicationConfig::UpdateMode(Mode::SLOTS);
            Start(WatchVideo());
        }
    } else if (ViewID::AreEqual(view, &s.Slot)) {
        Start(SkipToSlots());
    } else if (ViewID::AreEqual(view, &s.BrixGame)) {
        // Null when the data is not a string; JoinShow then gets an empty id.
        const std::string* showId = data.Get<std::string>();
        GorvikUtils::Log("data : " + (showId ? *showId : std::string()));
        Show(BRIXBg);
        ApplicationConfig::UpdateMode(Mode::BRIX);
        Start(JoinShow(showId ? *showId : std::string()));
    }
    return UpdateViewStatus::InComplete;
}

Task SwitchGame::Brix() {
    Show(BRIXBg);
    ApplicationConfig::UpdateMode(Mode::BRIX);
    co_await Seconds(kModeWait);
    OpenLobby();
}

Task SwitchGame::SkipToSlots() {
    Show(skipBRIXBg);
    co_await NextFrame(); // the navigator hears InComplete first
    // Called before the wait here, whereas Brix reaches it after the wait. That is why this
    // coroutine requests the lobby itself: OpenLobby would call it a second time.
    LodViewCompleted();
    co_await Seconds(kModeWait);
    // Must precede the LobbyScreen call below, which reads the configuration of the current mode.
    ApplicationConfig::UpdateMode(Mode::SLOTS);
    ViewController::pInstance()->LoadView(ApplicationConfig::Instance().LobbyScreen());
}

Task SwitchGame::WatchVideo() {
    while (!IntroEnded(videoPlayer))
        co_await EndOfFrame();
    Show(videoPlayer, false);
    Show(GrBg);
    // When the handler takes the data, the lobby stays closed until OnClickToLumenhall is called.
    if (appInfoHandler && appInfoHandler->SetSwitchAppInfo(Args{mData})) co_return;
    OpenLobby();
}

// The id is taken by value so that the coroutine owns it across the wait; a reference to the
// caller's temporary would dangle.
Task SwitchGame::JoinShow(std::string showId) {
    co_await Seconds(kGameWait);
    if (showId.empty())
        GorvikUtils::Log("game show id is null, hence switch to BRIX lobby");
    else
        GorvikUtils::Log("no show-game service in this edition, hence switch to BRIX lobby");
    OpenLobby();
}

} // namespace hv
