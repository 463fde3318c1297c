/*
 * Turns a click on a button or picture into an alert command run through the base's LoadView.
 * HandleAction answers false on every path, so the base's default action follows even after
 * LoadView has closed the pop-up.
 */
#include "messages/notifications/LobbyUpdateNotificationPopupHandler.h"

#include "net/AlertDialogInfo.h"

namespace hv {

HV_COMPONENT(LobbyUpdateNotificationPopupHandler);

void LobbyUpdateNotificationPopupHandler::Describe(Class<LobbyUpdateNotificationPopupHandler>& c) {
    c.Extends<AbstractNotificationPopupHandler>();
}

bool LobbyUpdateNotificationPopupHandler::HandleAction(int contentPosition, int actionPosition,
                                                       const std::string& buttonType) {
    if (buttonType != ActionType::Button && buttonType != ActionType::Image) return false;
    auto action = ActionAt(contentPosition, actionPosition, buttonType);
    // An action without an object as content runs no command.
    if (!action || !action->content.IsObject()) return false;
    auto info = std::make_shared<AlertDialogInfo>();
    info->command = action->content["vid"].Text();
    info->data = action->content;
    LoadView(info);
    return false;
}

} // namespace hv
