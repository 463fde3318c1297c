/*
 * Routes taps on the buy buttons and pictures to the special offer's purchase and leaves other
 * actions to the default handling by returning false.
 */
#include "bonus/vip/VIPDetailsNotificationPopupHandler.h"

#include "messages/notifications/NotificationContent.h"

namespace hv {

HV_COMPONENT(VIPDetailsNotificationPopupHandler);

void VIPDetailsNotificationPopupHandler::Describe(Class<VIPDetailsNotificationPopupHandler>& c) {
    c.Extends<SpecialOfferPopupHandler>();
}

bool VIPDetailsNotificationPopupHandler::HandleAction(int contentPosition, int actionPosition,
                                                      const std::string& buttonType) {
    if (buttonType != ActionType::Button && buttonType != ActionType::Image) return false;
    auto action = ActionAt(contentPosition, actionPosition, buttonType);
    // The order matters: the action may be missing and its content may be no object, so both are
    // tested before "vid" is read.
    if (!action || !action->content.IsObject() || action->content["vid"].Text() != kBuyChips) return false;
    // The action's position picks the package; one the offer does not have buys nothing.
    return BuyPackageAt(static_cast<size_t>(actionPosition));
}

} // namespace hv
