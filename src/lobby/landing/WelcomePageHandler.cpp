#include "lobby/landing/WelcomePageHandler.h"
#include "app/core/AppNeighbours.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "app/startup/StartupNeighbours.h"
#include "engine/Engine.h"
#include "engine/Texts.h"
#include "engine/widgets/Image.h"
#include "lobby/landing/LandingPageInfo.h"
#include "messages/AlertDialog.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"

namespace hv {

namespace {
constexpr const char* kQuitCommand = "QUIT";

bool SessionActive() {
    const auto& hook = AppNeighbours::Get().isSessionActive;
    return hook && hook();
}
void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

void WelcomePageHandler::Describe(Class<WelcomePageHandler>& c) {
    c.Extends<ZentSceneManager>();
    c.Field("_LandingGo", &WelcomePageHandler::_LandingGo);
    c.Field("_StatusDialogGo", &WelcomePageHandler::_StatusDialogGo);
    c.Field("_ComingSoonGo", &WelcomePageHandler::_ComingSoonGo);
    c.Field("_GamblingHelplineGo", &WelcomePageHandler::_GamblingHelplineGo);
    c.Field("_ImgBG", &WelcomePageHandler::_ImgBG);
    c.Field("_ImgMain", &WelcomePageHandler::_ImgMain);
    c.Method("OnClickPlaySlots", &WelcomePageHandler::OnClickPlaySlots);
    c.Method("onClickBack", &WelcomePageHandler::OnClickPlaySlots);
    c.Method("OnClickShowComingSoon", &WelcomePageHandler::OnClickShowComingSoon);
    c.Method("OnClickShowLandingView", &WelcomePageHandler::OnClickShowLandingView);
}

void WelcomePageHandler::OnCreated() {
    if (auto controller = ViewController::pInstance()) controller->ZentSceneManager(Ref<hv::ZentSceneManager>(this));
    UserProperty::LastPlayedGame(ApplicationConfig::Mode::NONE);
}

UpdateViewStatus WelcomePageHandler::UpdateView(const ViewID* view, const Value&) {
    // The landing page is a portrait screen, whichever screen came before.
    StartupNeighbours::Call(StartupNeighbours::Get().setOrientation, ScreenOrientation::Portrait);
    ShowLandingView(true);
    SetShown(_StatusDialogGo, false);
    return UpdateViewStatus::Complete;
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
    default:
        return {info.ImgAvailableFullPath(), info.ImgAvailableBgFullPath()};
    }
}

void WelcomePageHandler::ShowLandingView(bool status) {
    if (!_LandingGo) return;
    _LandingGo->SetActive(status);
    auto info = UserProperty::LandingPageInfo;
    if (!status || !info) return;
    auto [title, background] = PicturesFor(*info, ZentDeviceDetail::GetResolution());
    if (_ImgMain && !title.empty()) _ImgMain->SetSprite(title);
    if (_ImgBG && !background.empty()) _ImgBG->SetSprite(background);
    SetShown(_GamblingHelplineGo, info->GamblingHelpline.IsPresent());
}

void WelcomePageHandler::OnClickPlaySlots() { ShowSlotsScreen(); }

void WelcomePageHandler::ShowSlotsScreen() {
    auto controller = ViewController::pInstance();
    if (!actionFlag || !controller) return;
    actionFlag = false; // the page is left once
    SetShown(_StatusDialogGo, true);
    controller->LoadView(SessionActive() ? &ZENTGameState::SwitchGame().Slot
                                         : &ZENTGameState::SwitchGame().LoginLandscapeView);
}

void WelcomePageHandler::OnClickShowComingSoon() {
    SetShown(_ComingSoonGo, true);
    SetShown(_LandingGo, false);
}

void WelcomePageHandler::OnClickShowLandingView() {
    ShowLandingView(true);
    SetShown(_ComingSoonGo, false);
}

void WelcomePageHandler::TriggerBackAction() {
    auto& texts = Engine::Get().GetTexts();
    std::vector<AlertDialogAction> actions{{texts.Get("ALERT_BUTTON_CONTINUE"), kQuitCommand},
                                           {texts.Get("ALERT_BUTTON_CANCEL"), ""}};
    auto alert = AlertDialogInfo::GetSimpleAlertWithActions(
        texts.Get("EXIT_THE_APP"), "", AlertResponseDelegate::Bind(this, &WelcomePageHandler::OnExitAnswer), actions);
    if (alert) AlertDialog::Create(alert);
}

void WelcomePageHandler::OnExitAnswer(const std::shared_ptr<AlertDialogInfo>& answer) {
    if (answer && answer->command == kQuitCommand) Engine::Get().RequestQuit();
}

HV_COMPONENT(WelcomePageHandler);

} // namespace hv
