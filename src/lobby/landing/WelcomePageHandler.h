#pragma once
// The landing page, the first screen of the casino, and the operator's web site inside the same scene. The landing
// view shows a title and background picture for the screen's shape (from the server's landing block when there is
// one), the problem-gambling helpline, the caption buttons and the landing footer; Play leads to the slot lobby
// with a session or to the sign-in without one, once per visit. The web view shows the operator's site in the
// embedded browser, with a way home. The back key asks before quitting.
#include "app/nav/ZentSceneManager.h"
#include "app/startup/ZentDeviceDetail.h"
#include "ui/controls/layout/ScreenOrientationSensor.h"
#include <memory>

namespace hv {

class AlertDialogInfo;
class LazyLoader;
class WebViewLoader;
class LandingPageMenuHandler;
struct LandingPageInfo;

class WelcomePageHandler final : public ZentSceneManager {
public:
    static void Describe(Class<WelcomePageHandler>& c);

    Ref<Object> _LandingGo;
    Ref<Object> _StatusDialogGo;
    Ref<WebViewLoader> _WebView;
    /// Asks the player to turn the device before the (landscape) slots open; without it Play goes at once.
    Ref<Object> orientationOnBoard;
    Ref<Object> _ComingSoonGo;
    bool actionFlag = true;
    Ref<Object> _GamblingHelplineGo;
    Ref<LazyLoader> _ImgBG, _ImgMain;
    Ref<LandingPageMenuHandler> _LandingPageMenuHandler;

    UpdateViewStatus UpdateView(const ViewID* view, const Value& data) override;
    void ShowWebView(bool state);
    void ShowLandingView(bool status);
    /// The title and background addresses for a screen shape; empty ones leave their pictures.
    static std::pair<std::string, std::string> PicturesFor(const LandingPageInfo& info,
                                                           ZentDeviceDetail::Resolution shape);
    /// The operator's site for this player: the landing block's address, else the built-in one.
    static std::string SiteAddress();

    void OnClickPlaySlots() { OrientationLandscape(); }
    void OrientationLandscape();
    void ShowSlotsScreen();
    /// The live show: its lobby for a signed-in player, else the sign-in first.
    void OnClickPlayShow();
    void ShowSportsScreen();
    void OnClickHome();
    void OnClickGoToHalvern();
    void OnClickShowComingSoon();
    void OnClickShowLandingView();
    void ChangeInstance();
    void TriggerBackAction() override;

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void DeviceOrientationCallback(DeviceOrientation orientation);
    Task MarginsLater();
    Task LoadSite();
    ScreenOrientationSensor::DeviceOrientationCallback OrientationCallback();
};

} // namespace hv
