#pragma once
// The session's network state. Every change is broadcast (NetworkStatus, with the state as an int), and the REST and
// real-time clients read it through their neighbour hooks, which Register points here.
#include "base/EnumNames.h"

namespace hv {

enum class NetworkState {
    INACTIVE = 1,
    AUTHENTICATING = 2,
    RE_AUTHENTICATING = 3,
    GET_Rts_LOBBY = 4,
    READY = 5,
    PROCESSING = 6,
    FAILED = 7,
    Rts_RERTY_INT = 8,
};
HV_ENUM_NAMES(NetworkState, INACTIVE, AUTHENTICATING, RE_AUTHENTICATING, GET_Rts_LOBBY, READY, PROCESSING, FAILED,
              Rts_RERTY_INT)

class SessionNetwork {
public:
    static NetworkState State() { return sState; }
    static void State(NetworkState state);
    /// Points the REST and real-time clients' state hooks here.
    static void Register();
    static void Reset() { sState = NetworkState::INACTIVE; }

private:
    static inline NetworkState sState = NetworkState::INACTIVE;
};

} // namespace hv
