/*
 * Holds one network state for the whole client and broadcasts each change made through State();
 * the hooks set by Register let other parts read or change it.
 */
#include "account/session/SessionNetwork.h"
#include "app/core/BroadcastManager.h"
#include "messages/MessagesNeighbours.h"
#include "messages/notifications/NotificationNeighbours.h"
#include "net/NetNeighbours.h"
#include "net/rts/RtsNeighbours.h"

namespace hv {

void SessionNetwork::State(NetworkState state) {
    // Stored before the broadcast, so a listener that reads State() sees the new value.
    sState = state;
    BroadcastManager::BroadcastMessage(BroadcastKeys::NetworkStatus, Args{Value(static_cast<int>(state))});
}

void SessionNetwork::Register() {
    RtsNeighbours& rts = RtsNeighbours::Get();
    // PROCESSING counts as ready too; in AUTHENTICATING, for example, the hook gives false.
    rts.networkReady = [] { return sState == NetworkState::READY || sState == NetworkState::PROCESSING; };
    rts.setRetryState = [] { State(NetworkState::Rts_RERTY_INT); };
    NotificationNeighbours::Get().networkUsable = [] {
        return sState == NetworkState::READY || sState == NetworkState::PROCESSING;
    };
    NetNeighbours::Get().networkFailed = [] { return sState == NetworkState::FAILED; };
    MessagesNeighbours::Get().setNetworkInactive = [] { State(NetworkState::INACTIVE); };
}

} // namespace hv
