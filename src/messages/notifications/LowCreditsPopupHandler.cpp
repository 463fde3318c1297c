/*
 * Serves one pop-up in two modes, chosen once in SetAsset and remembered in isLaunchedFromAlert.
 * As a notification, the base fills it and HandleAction sends clicks to the lobby or to an alert
 * command. As an alert, it fills its first label and first button itself and bypasses the base's
 * filling. Both modes meet again in OnClickClose, which reads the flag to decide between
 * destroying the object and going through the navigator.
 */
#include "messages/notifications/LowCreditsPopupHandler.h"

#include "app/config/ApplicationConfig.h"
#include "app/core/AppNeighbours.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ViewSwitchInfo.h"
#include "app/nav/ZENTGameState.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "messages/notifications/UINotificationPopupContents.h"
#include "messages/notifications/UnlockNotificationPopupHandler.h"
#include "net/AlertDialogInfo.h"

namespace hv {

HV_COMPONENT(LowCreditsPopupHandler);

void LowCreditsPopupHandler::Describe(Class<LowCreditsPopupHandler>& c) {
    c.Extends<AbstractNotificationPopupHandler>();
    c.Method("OnClickBuy", &LowCreditsPopupHandler::OnClickBuy);
    c.Method("OnClickCloseButton", &LowCreditsPopupHandler::OnClickCloseButton);
}

void LowCreditsPopupHandler::SetAsset(Value target, const Args& dataList) {
    auto component = target.Opt<Ref<Component>>();
    if (component && *component && dynamic_cast<INotificationPopupListener*>(component->Get())) {
        AbstractNotificationPopupHandler::SetAsset(target, dataList);
        return;
    }
    // Set before the early returns below, so that closing still destroys the object directly when
    // there is no message to show.
    isLaunchedFromAlert = true;
    if (auto message = dataList.First<std::shared_ptr<AlertMessage>>()) alertMessage = *message;
    // A message passed directly wins over one carried by an AlertDialogInfo.
    if (auto info = dataList.FirstAs<AlertDialogInfo>(); info && !alertMessage) alertMessage = info->message;
    if (!alertMessage || !_PopupContents) return;
    if (!alertMessage->Value.empty() && !_PopupContents->_MessageLabel.empty())
        SetText(_PopupContents->_MessageLabel[0], alertMessage->Value);
    if (alertMessage->Actions.empty() || _PopupContents->_ActionButtons.empty()) return;
    const Ref<Button>& button = _PopupContents->_ActionButtons[0];
    if (!button) return;
    button->Owner()->SetActive(true);
    if (auto caption = button->Owner()->GetInChildren<Label>(true)) caption->SetText(alertMessage->Actions[0].Button);
    button->onClick.Set(Callback<>::Bind(this, &LowCreditsPopupHandler::OnClickBuy));
}

const ViewID* LowCreditsPopupHandler::LobbyView() {
    if (UserProperty::LobbyType == std::optional<std::string>(kVipLobbyType))
        return &ZENTGameState::SlotLobbyVip().SlotLobbyVIPView;
    return ApplicationConfig::Instance().LobbyScreen();
}

// Compares with the configured lobby screen alone, not with the VIP view that LobbyView may
// choose.
bool LowCreditsPopupHandler::RegularLobbyActive() {
    const ViewID* active = ViewController::IsActive() ? ViewController::pInstance()->ActiveView() : nullptr;
    const ViewID* lobby = ApplicationConfig::Instance().LobbyScreen();
    return active && lobby && active->Equals(lobby);
}

bool LowCreditsPopupHandler::HandleAction(int contentPosition, int actionPosition, const std::string& buttonType) {
    if (buttonType != ActionType::Button && buttonType != ActionType::Image) return false;
    auto action = ActionAt(contentPosition, actionPosition, buttonType);
    if (!action || action->cmd != ActionCommand::LoadView) return false;
    auto content = UnlockNotificationPopupHandler::GameActionContent::Parse(action->content);
    if (!content) return false;
    // With host "LOBBY" and view id "X", a click outside the regular lobby opens LobbyView with X
    // as switch data; inside it, X runs as a command instead.
    if (content->Host == kLobbyHost && !RegularLobbyActive()) {
        LoadView(LobbyView(),
                 {ViewLoadProperty::ViewSwitchData(Value(std::make_shared<ViewSwitchInfo>(content->ViewId)))});
        return true;
    }
    auto info = std::make_shared<AlertDialogInfo>();
    info->command = content->ViewId;
    info->data = action->content;
    LoadView(info);
    return true;
}

void LowCreditsPopupHandler::OnClickBuy() {
    std::string command;
    if (alertMessage && !alertMessage->Actions.empty()) command = alertMessage->Actions[0].Command;
    // Passes a ViewSwitchInfo even when the command is empty, because its presence is what marks a
    // purchase in OnClickClose.
    OnClickClose(ViewSwitchInfo(command));
}

void LowCreditsPopupHandler::OnClickClose(const std::optional<ViewSwitchInfo>& info) {
    if (isLaunchedFromAlert) {
        Destroy(Owner());
        // Reading info after Destroy is fine: it belongs to the caller, not to this handler.
        if (info) AppNeighbours::Call(AppNeighbours::Get().buyChips);
        return;
    }
    const ViewID* lobby = LobbyView();
    const ViewID* active = ViewController::IsActive() ? ViewController::pInstance()->ActiveView() : nullptr;
    // Already in the player's lobby, so there is nowhere to go and closing is enough.
    if (active && lobby && active->Equals(lobby)) {
        ClosePopup();
        return;
    }
    LoadView(lobby, {});
}

} // namespace hv
