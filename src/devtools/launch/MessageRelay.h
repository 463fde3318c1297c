#pragma once
// Delivers what plugins report (a deep link, a push token) to the scene object they name, on the main thread: the
// first active object of that name gets the call on every component whose class has a bindable method of that name,
// with the message's text as its one argument. A message nobody takes is logged and dropped.
#include "engine/platform/Bridge.h"

namespace hv {

class MessageRelay {
public:
    /// Moves every queued message to its object. Returns how many found a receiver.
    static int Pump(IPluginBridge& bridge);
    static bool Deliver(const BridgeMessage& message);
};

} // namespace hv
