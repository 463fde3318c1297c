/*
 * Runs the splash from creation to the first real view. OnCreated starts the services and the
 * intro sound, StartApp shows the splash view and waits for the animation, and
 * ValidateVersionListner sorts the version check's answer. Paths that start no sign-in and show no
 * update call pIsResReceived(true). OnResponseRecivedAction then lets sound and video finish and
 * picks the lobby or the welcome view.
 */
#include "app/startup/SplashSceneManager.h"
#include "app/config/ApplicationConfig.h"
#include "app/core/AppNeighbours.h"
#include "app/core/GorvikUtils.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "app/startup/TimeOut.h"
#include "app/startup/ZentAppEventListener.h"
#include "messages/AlertDialog.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"
#include "net/HTTPResponse.h"

namespace hv {

HV_COMPONENT(SplashSceneManager);

namespace {
using Mode = ApplicationConfig::Mode;
}

void SplashSceneManager::Describe(Class<SplashSceneManager>& c) {
    c.Extends<ZentSceneManager>();
    c.Field("playIntroClipOnLaunch", &SplashSceneManager::playIntroClipOnLaunch);
    c.Field("player", &SplashSceneManager::player);
    c.Field("introClip", &SplashSceneManager::introClip);
    c.Field("loopMusic", &SplashSceneManager::loopMusic);
    c.Field("_MaxAudioWaitTime", &SplashSceneManager::_MaxAudioWaitTime);
    c.Field("_DeepLinkWaitTime", &SplashSceneManager::_DeepLinkWaitTime);
    c.Method("OnAnimCompleted", &SplashSceneManager::OnAnimCompleted);
    c.Method("PartnerTokenReceiver", &SplashSceneManager::PartnerTokenReceiver);
}

void SplashSceneManager::PartnerTokenReceiver(const std::string& json) {
    jsonStrFromNative = json;
    GorvikUtils::Log("[PartnerTokenReceiver] : received " + std::to_string(json.size()) + " characters");
}

void SplashSceneManager::OnCreated() {
    std::string bar(kBannerWidth, '#');
    GorvikUtils::Log(bar + "\nApplication Launch\n" + bar);
    GorvikUtils::LogLastCrashLog();
    ViewController::pInstance()->ZentSceneManager(Ref<hv::ZentSceneManager>(this));
    StartLinksAndPush();
    ZentAppEventListener::Init();
    // With no clip or with sound off, the source is never started, so the later audio wait has
    // nothing to wait for.
    if (introClip.empty() || !UserProperty::IsSoundEnable()) return;
    _AudioSource.clip = AudioClips::Find(introClip);
    _AudioSource.Play();
}

Task SplashSceneManager::StartApp() {
    ViewController::pInstance()->LoadView(&ZENTGameState::SplashScreen().SplashScreen,
                                          {ViewLoadProperty::CacheStateTree(false)});
    UserProperty::UpdateDataCollectionPrefs(std::nullopt, std::nullopt);
    SendAppVersion();
    UpdateAppStartInDataCollection();
    if (auto listener = ZentAppEventListener::Instance()) listener->InitSocialPlugin();
    TimeOut limit(kAnimationWait);
    // Polled once a frame. The deadline keeps a missing animation call-back from holding up the
    // web view for good.
    while (!mIsAnimCompleted && !limit.mIsTimeExceeded())
        co_await NextFrame();
    StartupNeighbours::Call(StartupNeighbours::Get().initWebView);
}

void SplashSceneManager::ValidateVersionListner(const HTTPResponse& response) {
    GorvikUtils::Log("[ValidateVersionListner] Called");
    switch (response.responseStatus) {
    case ResponseStatus::ServerError:
        if (response.alertinfo) AlertDialog::Create(response.alertinfo);
        StatusDialog::Hide();
        pIsResReceived(true);
        return;
    case ResponseStatus::Fail:
        // A failed check can still sign the player in from a live stored session. The response is
        // not marked as received on that path, since the sign-in has only just begun.
        if (HasLiveStoredSession())
            StartAutoLogin();
        else
            pIsResReceived(true);
        return;
    case ResponseStatus::Success:
        ApplySuccess(response.responseData);
        return;
    default:
        StatusDialog::Hide();
        pIsResReceived(true);
        return;
    }
}

void SplashSceneManager::ApplySuccess(const std::string& body) {
    Json answer = Json::Parse(body);
    KeepDrawAndPrivacy(answer); // no geofences, landing page, helpline or migration here
    ApplySettings(answer["userInfo"]["profile"]["settings"]);
    // A shown update ends the work here without marking the response as received, so the session
    // is not offered either. If OfferSession returns false, nothing else is pending and the mark
    // is set at once.
    if (ShowVersionUpdate(answer)) return;
    if (!OfferSession(answer)) pIsResReceived(true);
}

Task SplashSceneManager::OnResponseRecivedAction() {
    auto& hooks = StartupNeighbours::Get();
    // The limit counts from this point, not from the start of the sound. With the default of 5, a
    // clip with 8 s left delays routing by about 5 s, and one with 2 s left by about 2 s.
    TimeOut audioWait(_MaxAudioWaitTime);
    while (_AudioSource.IsPlaying() && !audioWait.mIsTimeExceeded())
        co_await NextFrame();
    StartupNeighbours::Call(hooks.loadWebViewUrl, std::string("about:blank"));
    if (ViewController::pInstance()->Status() != ViewControllerStatus::Free) co_await NextFrame();
    // A missing player counts as ended, so a splash without an intro video passes straight
    // through.
    while (!IntroEnded(player))
        co_await NextFrame();
    StartupNeighbours::Call(hooks.playBackgroundSound);
    ApplicationConfig& config = ApplicationConfig::Instance();
    Mode fallback = config.GetDefaultMode();
    // Replaces whatever mode was stored before, for signed-in and signed-out players alike.
    UserProperty::LastPlayedGame(fallback);
    auto& session = AppNeighbours::Get().isSessionActive;
    // An unset hook counts as signed out and leads to the welcome view.
    if (session && session()) {
        ViewController::pInstance()->LoadView(config.LobbyScreen());
        co_return;
    }
    // Only the signed-out route looks at the notification's mode. A mode named there wins over the
    // default, and NONE falls back to the default, so the welcome view receives a usable mode.
    auto mode = static_cast<Mode>(hooks.notificationAppMode ? hooks.notificationAppMode() : 0);
    if (mode == Mode::NONE) mode = fallback;
    ViewController::pInstance()->LoadView(
        &ZENTGameState::Login().WelcomScreen,
        {ViewLoadProperty::ProgressBarStaus(false), ViewLoadProperty::ViewSwitchData(Value(mode))});
}

} // namespace hv
