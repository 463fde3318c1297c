#pragma once
// The landing page, the first screen of the casino: a title and background picture for the screen's shape (from
// the server's landing block when there is one), the landing footer, and Play, which leads to the slot lobby with a
// session or to the sign-in without one, once per visit. The back key asks before quitting.
#include "app/nav/ZentSceneManager.h"
#include "app/startup/ZentDeviceDetail.h"
#include <memory>

namespace hv {

class AlertDialogInfo;
class Image;
struct LandingPageInfo;

class WelcomePageHandler final : public ZentSceneManager {
public:
    static void Describe(Class<WelcomePageHandler>& c);

    Ref<Object> _LandingGo;
    Ref<Object> _StatusDialogGo;
    Ref<Object> _ComingSoonGo;
    Ref<Object> _GamblingHelplineGo;
    Ref<Image> _ImgBG, _ImgMain;
    bool actionFlag = true;

    UpdateViewStatus UpdateView(const ViewID* view, const Value& data) override;
    void ShowLandingView(bool status);
    /// The title and background addresses for a screen shape; empty ones leave their pictures.
    static std::pair<std::string, std::string> PicturesFor(const LandingPageInfo& info,
                                                           ZentDeviceDetail::Resolution shape);
    void OnClickPlaySlots();
    void ShowSlotsScreen();
    void OnClickShowComingSoon();
    void OnClickShowLandingView();
    void TriggerBackAction() override;

    void OnCreated() override;

private:
    void OnExitAnswer(const std::shared_ptr<AlertDialogInfo>& answer);
};

} // namespace hv
