#include "messages/notifications/NotificationsStartup.h"

#include "app/core/AppNeighbours.h"
#include "app/nav/ViewController.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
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
    // The manager must hear every spin, lobby and onboarding broadcast, not only those after the first
    // notification: one pushed during the first spin must still wait for the reels. So it is made as soon as a
    // scene with the navigator has loaded.
    Engine::Get().GetScenes().onLoaded.Add(Callback<const std::string&>::Function([](const std::string&) {
        if (ViewController::IsActive() && !NotificationManager::Exists()) NotificationManager::Instance();
    }));
}

} // namespace hv
