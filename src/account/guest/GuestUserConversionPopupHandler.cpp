#include "account/guest/GuestUserConversionPopupHandler.h"
#include "account/login/SocialLoginRequest.h"
#include "messages/notifications/NotificationContent.h"

namespace hv {

HV_COMPONENT(GuestUserConversionPopupHandler);

void GuestUserConversionPopupHandler::Describe(Class<GuestUserConversionPopupHandler>& c) {
    c.Extends<AbstractNotificationPopupHandler>();
}

bool GuestUserConversionPopupHandler::HandleAction(int contentPosition, int actionPosition,
                                                   const std::string& buttonType) {
    auto action = ActionAt(contentPosition, actionPosition, buttonType);
    if (!action || action->cmd != "LOGIN_FB") return false;
    FacebookLoginRequest::ConvertUser();
    ClosePopup();
    return true;
}

} // namespace hv
