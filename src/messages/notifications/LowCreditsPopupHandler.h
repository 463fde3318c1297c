#pragma once
// Low on chips. As a notification it takes the player back to the lobby (the VIP lobby for a VIP player) or runs
// its action's command; opened directly with a low-credit alert (a game load refused) it shows the alert's text
// and a buy button, and its close button only closes it.
#include "app/nav/ViewSwitchInfo.h"
#include "messages/notifications/AbstractNotificationPopupHandler.h"
#include <optional>

namespace hv {

class AlertMessage;

class LowCreditsPopupHandler final : public AbstractNotificationPopupHandler {
public:
    static void Describe(Class<LowCreditsPopupHandler>& c);
    static constexpr const char* kLobbyHost = "LOBBY";
    static constexpr const char* kVipLobbyType = "VIP";

    /// With the notification manager as target, a notification pop-up; with anything else, the alert mode:
    /// data holds the AlertMessage (or an AlertDialogInfo carrying one).
    void SetAsset(Value target, const Args& dataList) override;
    void TurnedOff() override { OnClickClose(std::nullopt); }
    void OnClickBuy();
    void OnClickClose(const std::optional<ViewSwitchInfo>& info);
    /// For the template's close button.
    void OnClickCloseButton() { OnClickClose(std::nullopt); }
    bool IsLaunchedFromAlert() const { return isLaunchedFromAlert; }

protected:
    void FillContent(const Args&) override {}
    bool HandleAction(int contentPosition, int actionPosition, const std::string& buttonType) override;

private:
    static const ViewID* LobbyView();
    static bool RegularLobbyActive();
    std::shared_ptr<AlertMessage> alertMessage;
    bool isLaunchedFromAlert = false;
};

} // namespace hv
