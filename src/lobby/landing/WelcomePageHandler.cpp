/*
 * Switches one scene between the landing view and the embedded web view, and leaves it for the
 * slots, the live show or the sign-in. UpdateView picks the view by its ID, while the click
 * handlers either change panels in place or load another view through ViewController.
 * ShowSlotsScreen and OnClickPlayShow share actionFlag, so whichever runs first blocks the other.
 * OrientationLandscape can put a wait for a turned device in front of the slots, and the
 * orientation callback ends that wait.
 */
#include "lobby/landing/WelcomePageHandler.h"
#include "app/config/ApplicationProperty.h"
#include "app/config/Constants.h"
#include "app/core/AppNeighbours.h"
#include "app/core/GorvikUtils.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "app/startup/StartupNeighbours.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "engine/Texts.h"
#include "lobby/landing/LandingPageInfo.h"
#include "lobby/menus/SlotMenuHandler.h"
#include "media/images/LazyLoader.h"
#include "media/sound/ZentSoundManager.h"
#include "media/web/WebViewLoader.h"
#include "messages/AlertDialog.h"
#include "net/AlertDialogInfo.h"

namespace hv {

namespace {
constexpr double kMarginDelay = 1.0; // the web view's area has its final size by then

// An unset hook counts as no session, which sends the player to the sign-in.
bool SessionActive() {
    const auto& hook = AppNeighbours::Get().isSessionActive;
    return hook && hook();
}
void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
bool Landscape(DeviceOrientation orientation) {
    return orientation == DeviceOrientation::LandscapeLeft || orientation == DeviceOrientation::LandscapeRight;
}
void Load(const ViewID* view) {
    if (auto controller = ViewController::pInstance()) controller->LoadView(view);
}
} // namespace

void WelcomePageHandler::Describe(Class<WelcomePageHandler>& c) {
    c.Extends<ZentSceneManager>();
    c.Field("_LandingGo", &WelcomePageHandler::_LandingGo);
    c.Field("_StatusDialogGo", &WelcomePageHandler::_StatusDialogGo);
    c.Field("_WebView", &WelcomePageHandler::_WebView);
    c.Field("orientationOnBoard", &WelcomePageHandler::orientationOnBoard);
    c.Field("_ComingSoonGo", &WelcomePageHandler::_ComingSoonGo);
    c.Field("_GamblingHelplineGo", &WelcomePageHandler::_GamblingHelplineGo);
    c.Field("_ImgBG", &WelcomePageHandler::_ImgBG);
    c.Field("_ImgMain", &WelcomePageHandler::_ImgMain);
    c.Field("_LandingPageMenuHandler", &WelcomePageHandler::_LandingPageMenuHandler);
    c.Method("OnClickPlaySlots", &WelcomePageHandler::OnClickPlaySlots);
    c.Method("onClickBack", &WelcomePageHandler::OnClickPlaySlots);
    c.Method("ShowSlotsScreen", &WelcomePageHandler::ShowSlotsScreen);
    c.Method("ShowSportsScreen", &WelcomePageHandler::ShowSportsScreen);
    c.Method("OnClickPlayShow", &WelcomePageHandler::OnClickPlayShow);
    c.Method("OnClickHome", &WelcomePageHandler::OnClickHome);
    c.Method("OnClickGoToHalvern", &WelcomePageHandler::OnClickGoToHalvern);
    c.Method("OnClickShowComingSoon", &WelcomePageHandler::OnClickShowComingSoon);
    c.Method("OnClickShowLandingView", &WelcomePageHandler::OnClickShowLandingView);
    c.Method("ChangeInstance", &WelcomePageHandler::ChangeInstance);
}

void WelcomePageHandler::OnCreated() {
    if (auto controller = ViewController::pInstance()) controller->ZentSceneManager(Ref<hv::ZentSceneManager>(this));
    UserProperty::LastPlayedGame(ApplicationConfig::Mode::NONE);
}

void WelcomePageHandler::OnDestroyed() {
    // The callback is bound to this object, so it has to go before the object does; otherwise the
    // next turn of the device would call into a destroyed handler.
    ScreenOrientationSensor::DeRegisterCallback(OrientationCallback());
    ZentSceneManager::OnDestroyed();
}

UpdateViewStatus WelcomePageHandler::UpdateView(const ViewID* view, const Value&) {
    // Both views are portrait screens, whichever screen came before.
    StartupNeighbours::Call(StartupNeighbours::Get().setOrientation, ScreenOrientation::Portrait);
    // An ID that is neither of the two leaves both views as they are, yet the panels below are
    // still hidden and the update still reports Complete.
    if (ViewID::AreEqual(view, &ZENTGameState::HVWebScreen().HVWebView)) {
        ShowWebView(true);
        ShowLandingView(false);
    } else if (ViewID::AreEqual(view, &ZENTGameState::HVWebScreen().HVLandingView)) {
        ShowWebView(false);
        ShowLandingView(true);
    }
    // The coming-soon panel belongs to neither view: whichever view opens, it is put away.
    SetShown(_ComingSoonGo, false);
    SetShown(orientationOnBoard, false);
    SetShown(_StatusDialogGo, false);
    return UpdateViewStatus::Complete;
}

// The built-in address serves two cases: no landing block at all, and a block whose own address is
// empty. Which one is used depends on the Trellis card.
std::string WelcomePageHandler::SiteAddress() {
    if (auto info = UserProperty::LandingPageInfo) {
        std::string address = info->HalvernURLByUser();
        if (!address.empty()) return address;
    }
    return UserProperty::IsTrellisCardAttached() ? Constants::TRELLIS_CARD_USER_URL()
                                                 : Constants::NON_TRELLIS_CARD_USER_URL();
}

void WelcomePageHandler::ShowWebView(bool state) {
    if (!_WebView) return;
    if (!state) {
        _WebView->Hide();
        _WebView->Owner()->SetActive(false);
        return;
    }
    // The owner is switched on before the tasks start, because LoadSite checks two frames later
    // that it is still active.
    _WebView->Owner()->SetActive(true);
    // A margin task still waiting from an earlier showing is stopped, so the delay counts from the
    // latest one.
    StopTasks("WebMargins");
    Start(MarginsLater(), "WebMargins");
    Start(LoadSite(), "WebLoad");
}

Task WelcomePageHandler::MarginsLater() {
    co_await Seconds(kMarginDelay);
    // The reference is tested again because the browser may have gone during the wait.
    if (_WebView) _WebView->SetMarigins();
}

Task WelcomePageHandler::LoadSite() {
    co_await NextFrame(); // the browser learns the screen's size first
    co_await NextFrame();
    // The view can be hidden during the two frames; the page is then not loaded. The address is
    // worked out only now, so it reflects the landing block and card state at this moment.
    if (_WebView && _WebView->Owner()->ActiveSelf()) _WebView->LoadURL(SiteAddress());
}

std::pair<std::string, std::string> WelcomePageHandler::PicturesFor(const LandingPageInfo& info,
                                                                    ZentDeviceDetail::Resolution shape) {
    using R = ZentDeviceDetail::Resolution;
    switch (shape) {
    case R::Three_isto_Two:
        return {info.ImgIPADFullPath(), info.ImgIPADBgFullPath()};
    case R::Sixteen_isto_Nine:
        return {info.ImgFullPath(), info.ImgBgFullPath()};
    case R::Nineteen_point_Five_isto_Nine:
        return {info.ImgXRFullPath(), info.ImgXRBgFullPath()};
    // Shapes without a case of their own, Four_isto_Three among them, take the "available" pair.
    default:
        return {info.ImgAvailableFullPath(), info.ImgAvailableBgFullPath()};
    }
}

void WelcomePageHandler::ShowLandingView(bool status) {
    if (!_LandingGo) return;
    _LandingGo->SetActive(status);
    auto info = UserProperty::LandingPageInfo; // read afresh on every showing
    // Hiding stops here. Without a landing block the view still shows, with whatever pictures it
    // already has.
    if (!status || !info) return;
    auto [title, background] = PicturesFor(*info, ZentDeviceDetail::GetResolution());
    if (_ImgMain && !title.empty()) _ImgMain->SetAsset(Value(Ref<Component>(this)), Args{Value(title)});
    if (_ImgBG && !background.empty()) _ImgBG->SetAsset(Value(Ref<Component>(this)), Args{Value(background)});
    // The panel is switched on before it is filled. Later showings send the block again, but a
    // ProblemGamblingHelplineHandler keeps its first fill.
    if (_GamblingHelplineGo && info->GamblingHelpline) {
        _GamblingHelplineGo->SetActive(true);
        if (auto panel = _GamblingHelplineGo->GetInChildren<AssetParser>(true))
            panel->SetAsset(Value(Ref<Component>(this)), Args{Value(info->GamblingHelpline)});
    }
}

// Builds a new binding on each call, so deregistering relies on two bindings of the same object
// and method counting as equal.
ScreenOrientationSensor::DeviceOrientationCallback WelcomePageHandler::OrientationCallback() {
    return ScreenOrientationSensor::DeviceOrientationCallback::Bind(this,
                                                                    &WelcomePageHandler::DeviceOrientationCallback);
}

void WelcomePageHandler::OrientationLandscape() {
    const DeviceOrientation orientation = ScreenOrientationSensor::GetDeviceOrientation();
    GorvikUtils::Log("OpenWebViewPortrait : " + ToString(orientation));
    // With the device already turned, or no panel to ask for it, there is nothing to wait for.
    // Otherwise the slots open later, from DeviceOrientationCallback.
    if (Landscape(orientation) || !orientationOnBoard) return ShowSlotsScreen();
    ShowWebView(false);
    orientationOnBoard->SetActive(true);
    ScreenOrientationSensor::DeRegisterCallback(OrientationCallback()); // a second tap waits once
    ScreenOrientationSensor::SetDeviceOrientationCallback(OrientationCallback());
}

void WelcomePageHandler::DeviceOrientationCallback(DeviceOrientation orientation) {
    // Any other orientation keeps the callback registered, so the wait goes on until a landscape
    // one arrives.
    if (!Landscape(orientation)) return;
    // ShowSlotsScreen deregisters too, but only while actionFlag is still set; doing it here ends
    // the wait in either case.
    ScreenOrientationSensor::DeRegisterCallback(OrientationCallback());
    GorvikUtils::Log("DeviceOrientationCallback mode detected : lands : " + ToString(orientation));
    GorvikUtils::Log("Trigger port scene : " + ToString(orientation));
    ShowSlotsScreen();
}

void WelcomePageHandler::ShowSlotsScreen() {
    if (!actionFlag) return;
    actionFlag = false; // the page is left once
    SetShown(_StatusDialogGo, true);
    // This method can also be called directly while the page waits for a turn, so the pending
    // callback is dropped before leaving.
    ScreenOrientationSensor::DeRegisterCallback(OrientationCallback());
    if (UserProperty::IsSoundEnable() && ZentSoundManager::Exists())
        ZentSoundManager::Instance()->PlayBackgroundSound();
    Load(SessionActive() ? &ZENTGameState::SwitchGame().Slot : &ZENTGameState::SwitchGame().LoginLandscapeView);
}

void WelcomePageHandler::OnClickPlayShow() {
    if (!actionFlag) return;
    actionFlag = false; // the page is left once
    SetShown(_StatusDialogGo, true);
    ScreenOrientationSensor::DeRegisterCallback(OrientationCallback());
    // True just when the player is about to be sent to the sign-in. With a session it is set to
    // false, which clears a value left by an earlier tap. It is written before the load so that
    // the next view finds it in place.
    UserProperty::ReturnToShow = !SessionActive();
    Load(SessionActive() ? &ZENTGameState::SwitchGame().Brix : &ZENTGameState::SwitchGame().LoginLandscapeView);
}

// The sports lobby is not part of this client yet: its way in shows the coming-soon panel, which leads to the
// resort's site or to the casino instead.
void WelcomePageHandler::ShowSportsScreen() {
    // OnClickShowComingSoon hides only the landing view, so the web view has to be put away first.
    ShowWebView(false);
    OnClickShowComingSoon();
}

void WelcomePageHandler::OnClickHome() {
    // The browser is hidden at once rather than when the landing view opens; UpdateView then hides
    // it again, which changes nothing.
    if (_WebView) {
        _WebView->Hide();
        _WebView->Owner()->SetActive(false);
    }
    StartupNeighbours::Call(StartupNeighbours::Get().setOrientation, ScreenOrientation::Portrait);
    Load(&ZENTGameState::HVWebScreen().HVLandingView);
}

// Changes panels in place without loading a view, so ViewController is not told that the web view
// is now showing.
void WelcomePageHandler::OnClickGoToHalvern() {
    ShowWebView(true);
    SetShown(_ComingSoonGo, false);
    SetShown(_LandingGo, false);
}

void WelcomePageHandler::OnClickShowComingSoon() {
    SetShown(_ComingSoonGo, true);
    SetShown(_LandingGo, false);
}

void WelcomePageHandler::OnClickShowLandingView() {
    // Goes through ShowLandingView rather than just switching the object on, so the pictures and
    // the helpline are taken from the current landing block.
    ShowLandingView(true);
    SetShown(_ComingSoonGo, false);
}

void WelcomePageHandler::ChangeInstance() {
    // Choosing another back-end instance is a developer's screen: players never reach it.
    if (Constants::ENABLE_CHANGE_INSTANCE || ApplicationProperty::DeveloperMode())
        Engine::Get().GetScenes().Load(Constants::CHANGE_INSTANCE_SCENE);
}

void WelcomePageHandler::TriggerBackAction() { GorvikUtils::QuitApp(); }

HV_COMPONENT(WelcomePageHandler);

} // namespace hv
