#pragma once
// Lobby news. A button or picture whose action carries content runs content["vid"] as an alert command (with the
// content as its data) and closes; the default action follows for the same click, so a LOAD_URL action also
// opens its address.
#include "messages/notifications/AbstractNotificationPopupHandler.h"

namespace hv {

class LobbyUpdateNotificationPopupHandler final : public AbstractNotificationPopupHandler {
public:
    static void Describe(Class<LobbyUpdateNotificationPopupHandler>& c);
    void TurnedOff() override { ClosePopup(); }

protected:
    void FillContent(const Args&) override {}
    bool HandleAction(int contentPosition, int actionPosition, const std::string& buttonType) override;
};

} // namespace hv
