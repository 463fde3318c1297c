#pragma once
// Messages to named objects: a text for a method of a scene object found by its name, delivered on the main
// thread at the start of the next frame (before any first-frame or frame step). This is how the native side and
// other loosely tied code answer an object they know only by name.
//
//   SendMessage("DeepLinkHandler", "OnDeepLink", url);
//
// Contract:
// - Delivery finds the first active object with that name and calls the bindable method of that name, with the
//   text, on every one of its components that has it (a method without parameters is called without it).
// - An unknown object or method is logged as a warning and the message dropped. An exception in the method ends
//   that call only, and is logged.
// - Messages sent while others are being delivered go out the frame after. Main thread only: the plugin bridge
//   carries what other threads report, and is drained at the same point of the frame once attached.
#include <string>
#include <string_view>
#include <vector>

namespace hv {

class IPluginBridge;

class Messages {
public:
    static void Send(std::string objectName, std::string method, std::string text);
    /// Drains `bridge` at the start of every frame from now on (null detaches it).
    static void AttachBridge(IPluginBridge* bridge);
    /// Delivers one message now. Returns whether an object and method took it.
    static bool Deliver(std::string_view objectName, std::string_view method, const std::string& text);
    /// Messages waiting for the next frame.
    static size_t Pending();
};

inline void SendMessage(std::string objectName, std::string method, std::string text) {
    Messages::Send(std::move(objectName), std::move(method), std::move(text));
}

} // namespace hv
