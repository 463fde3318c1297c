#pragma once
// What the notification manager reads of its neighbours: whether a session is active and whether the network is
// usable. Unset, a session counts as active and the network as usable (tests); at start the client points the
// session hook at the session service (NotificationsStartup) and the network hook at the network state
// (SessionNetwork::Register).
#include <functional>

namespace hv {

struct NotificationNeighbours {
    static NotificationNeighbours& Get();
    static void Reset();

    // AuthService::IsSessionActive.
    std::function<bool()> sessionActive;
    // ZentNetworkManager::NetworkState is READY or PROCESSING.
    std::function<bool()> networkUsable;

    bool SessionActive() const { return !sessionActive || sessionActive(); }
    bool NetworkUsable() const { return !networkUsable || networkUsable(); }
};

} // namespace hv
