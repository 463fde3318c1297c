#include "messages/notifications/NotificationsStartup.h"

#include "app/core/AppNeighbours.h"
#include "messages/notifications/NotificationManager.h"
#include "messages/notifications/NotificationNeighbours.h"
#include "net/rts/RtsNeighbours.h"

namespace hv {

void NotificationsStartup::Start() {
    // The session service answers whether a session is active; before it has registered there is none.
    NotificationNeighbours::Get().sessionActive = [] {
        auto& active = AppNeighbours::Get().isSessionActive;
        return active && active();
    };
    RtsNeighbours::Get().notificationHandler = [](const std::string& json) {
        NotificationManager::Instance()->NotifcationHandler(json, NotificationOrigin::Rts);
    };
}

} // namespace hv
