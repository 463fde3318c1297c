#pragma once
// The session-alert notification pop-up (a reminder of how long the player has played, for instance): the base
// fills its title, lines and buttons, and its buttons run the shared default actions: "LOAD_URL" opens the
// action content's "url" outside the app and stays open, "CLOSE" and any other command close it.
#include "messages/notifications/AbstractNotificationPopupHandler.h"

namespace hv {

class SessionAlertHandler final : public AbstractNotificationPopupHandler {
public:
    static void Describe(Class<SessionAlertHandler>& c);

protected:
    void FillContent(const Args&) override {}
    bool HandleAction(int, int, const std::string&) override { return false; }
};

} // namespace hv
