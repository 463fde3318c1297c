#include "account/guest/GuestUserConversionPopupHandler.h"
#include "account/login/SocialLoginRequest.h"
#include "messages/notifications/INotificationPopupListener.h"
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
    // The conversion leaves the lobby for the sign-in scene: the navigator must not wait for this pop-up.
    if (auto* listener = NotificationPopupListeners()) listener->ReleaseViewController();
    FacebookLoginRequest::ConvertUser();
    ClosePopup();
    return true;
}

} // namespace hv
