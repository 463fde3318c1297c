#pragma once
// The one bridge to native plugins: call a plugin by class name and method, get JSON back.
//
// Contract:
//  - Call() answers at once with the plugin's JSON (scalars written as text, as a phone plugin does). Plugins come
//    from a closed table filled in code; an unknown class or method throws BridgeError, nothing is created from text.
//  - What a plugin reports later (a push token, a deep link, a location) is queued as a message to a named scene
//    object and method, with JSON text; the engine drains the queue once a frame on the main thread. Messages that a
//    call queues are never delivered inside that call.
//  - Main thread only, except that plugins may queue messages from any thread.
#include "base/Json.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

struct BridgeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct BridgeMessage {
    std::string objectName;
    std::string method;
    std::string text;
    bool operator==(const BridgeMessage&) const = default;
};

class IPluginBridge {
public:
    virtual ~IPluginBridge() = default;
    virtual bool HasPlugin(std::string_view className) const = 0;
    virtual Json Call(std::string_view className, std::string_view method, const Json& args) = 0;
    /// Moves every message queued since the last drain into `out`, oldest first.
    virtual void DrainMessages(std::vector<BridgeMessage>& out) = 0;
};

} // namespace hv
