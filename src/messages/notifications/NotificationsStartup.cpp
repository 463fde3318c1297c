#include "messages/notifications/NotificationsStartup.h"

#include "messages/notifications/NotificationManager.h"
#include "net/rts/RtsNeighbours.h"

namespace hv {

void NotificationsStartup::Start() {
    RtsNeighbours::Get().notificationHandler = [](const std::string& json) {
        NotificationManager::Instance()->NotifcationHandler(json, NotificationOrigin::Rts);
    };
}

} // namespace hv
