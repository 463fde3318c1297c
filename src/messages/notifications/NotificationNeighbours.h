#pragma once
// What the notification manager reads of neighbours whose classes do not exist yet: whether a session is active
// and whether the network is usable. When their owners land, each member becomes a call of the class it names.
// Unset, a session counts as active and the network as usable (tests); the client sets the session hook at start.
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
