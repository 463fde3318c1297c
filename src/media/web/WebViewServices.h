#pragma once
// What the web view needs from the platform and cannot find through the engine: the plugin bridge and the picture
// decoder. Start-up (or a test) sets both and keeps them alive while the engine runs; without a bridge the web view
// stays uninitialised, as on a device with no web-view plugin.
//
// NOTE (start-up wiring): until the app framework drains the plugin bridge once a frame and hands each message to
// its named object, the web view's own frame step does it through DeliverPluginMessages(). This is the one place
// to remove when that lands; SetDeliversMessages(false) turns it off.
#include <string_view>

namespace hv {

class IPluginBridge;
class IImageDecoder;
struct BridgeMessage;

class WebViewServices {
public:
    static IPluginBridge* Bridge();
    static void SetBridge(IPluginBridge* bridge);
    static IImageDecoder* Decoder();
    static void SetDecoder(IImageDecoder* decoder);

    static bool DeliversMessages();
    static void SetDeliversMessages(bool deliver);
    /// Drains the bridge and calls, for each message, the method of that name (one text argument) on the
    /// components of the root object of that name. Messages for objects that are gone are dropped.
    static void DeliverPluginMessages();
    static void Deliver(const BridgeMessage& message);
};

} // namespace hv
