#pragma once
// A server notification that offers a guest the Facebook conversion: its "LOGIN_FB" button starts it and closes
// the notification; every other action is the notification's own.
#include "messages/notifications/AbstractNotificationPopupHandler.h"

namespace hv {

class GuestUserConversionPopupHandler final : public AbstractNotificationPopupHandler {
public:
    static void Describe(Class<GuestUserConversionPopupHandler>& c);

protected:
    void FillContent(const Args&) override {}
    bool HandleAction(int contentPosition, int actionPosition, const std::string& buttonType) override;
};

} // namespace hv
