/*
 * Fills the terms link from the notification's data and sorts clicks by the "vid" in their
 * content. FillContent stores the address and title that OnClickTOS later hands to the web view.
 * In HandleAction, answering true keeps the base's default action from running, which is how the
 * purchase and terms branches leave the offer open.
 */
#include "messages/notifications/MarketingPopupHandler.h"

#include "app/core/AppNeighbours.h"
#include "app/core/GorvikUtils.h"
#include "app/nav/ViewController.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "media/web/WebViewController.h"
#include "messages/MessagesNeighbours.h"
#include "net/AlertDialogInfo.h"

namespace hv {

HV_COMPONENT(MarketingPopupHandler);

void MarketingPopupHandler::Describe(Class<MarketingPopupHandler>& c) {
    c.Extends<AbstractNotificationPopupHandler>();
    c.Field("_TosGo", &MarketingPopupHandler::_TosGo);
    c.Method("OnClickTOS", &MarketingPopupHandler::OnClickTOS);
    c.Method("DeinitPopup", &MarketingPopupHandler::DeinitPopup);
}

void MarketingPopupHandler::FillContent(const Args&) {
    const Json* data = mNotification ? mNotification->data.Get<Json>() : nullptr;
    if (!data || !data->IsObject() || !data->HasMembers()) return;
    mTOSURL = (*data)["tosURL"].Text();
    // Without "tosLabel" the title keeps its earlier value, initially empty, and an empty title
    // hides the link below.
    if ((*data)["tosLabel"].IsPresent()) mTOSTitle = (*data)["tosLabel"].Text();
    if (!_TosGo) return;
    if (mTOSTitle.empty()) {
        _TosGo->SetActive(false);
        return;
    }
    if (auto label = _TosGo->GetInChildren<Label>(true)) label->SetText(mTOSTitle);
    if (auto button = _TosGo->GetInChildren<Button>(true))
        button->onClick.Set(Callback<>::Bind(this, &MarketingPopupHandler::OnClickTOS));
    _TosGo->SetActive(true);
}

void MarketingPopupHandler::OnClickTOS() {
    if (mTOSURL.empty()) {
        GorvikUtils::Log("TOS URL is null or empty");
        return;
    }
    // Stays null when there is no navigator or scene manager, and the web view is then started
    // without a parent.
    Ref<Object> parent;
    if (ViewController::IsActive())
        if (auto scene = ViewController::pInstance()->ZentSceneManager()) parent = scene->Owner();
    WebViewController::Init(parent, mTOSTitle, mTOSURL, WebViewType::WebView, false, false);
}

bool MarketingPopupHandler::HandleAction(int contentPosition, int actionPosition, const std::string& buttonType) {
    if (buttonType != ActionType::Button && buttonType != ActionType::Image) return false;
    auto action = ActionAt(contentPosition, actionPosition, buttonType);
    if (!action || !action->content.IsObject()) return false;
    const std::string vid = action->content["vid"].Text();
    auto info = std::make_shared<AlertDialogInfo>();
    info->command = vid;
    info->data = action->content;
    if (vid == kBuyChips) {
        // The navigator is given back before the purchase starts, since this branch does not close
        // the pop-up.
        if (auto* listener = NotificationPopupListeners()) listener->ReleaseViewController();
        AppNeighbours::Call(AppNeighbours::Get().buyChipsWithCode, action->content["prid"].Text());
        return true;
    }
    if (vid == kTerms) {
        if (auto& router = MessagesNeighbours::Get().alertDialogActionListener) router(info);
        return true;
    }
    LoadView(info);
    // The default action still follows the command, so a LOAD_URL action also opens its address.
    return false;
}

} // namespace hv
