/*
 * Holds the process-wide bridge and decoder pointers, which it does not own, and routes the
 * bridge's messages to components by object and method name.
 */
#include "media/web/WebViewServices.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/platform/Bridge.h"

namespace hv {
namespace {

IPluginBridge* sBridge = nullptr;
IImageDecoder* sDecoder = nullptr;
bool sDelivers = true;

/// The method by name of the component's registered class (components added in code carry no class of their own).
const ClassInfo::MethodInfo* FindMethod(const Component& component, std::string_view name) {
    // A component with a class of its own is answered from that class alone, even when the method
    // is missing there. The search through the registry serves the others, and the first matching
    // class wins.
    if (const ClassInfo* info = component.Info()) return info->FindMethod(name);
    for (const ClassInfo* info : Registry::All())
        if (info->isInstance(&component))
            if (auto* method = info->FindMethod(name)) return method;
    return nullptr;
}

} // namespace

IPluginBridge* WebViewServices::Bridge() { return sBridge; }
void WebViewServices::SetBridge(IPluginBridge* bridge) { sBridge = bridge; }
IImageDecoder* WebViewServices::Decoder() { return sDecoder; }
void WebViewServices::SetDecoder(IImageDecoder* decoder) { sDecoder = decoder; }
bool WebViewServices::DeliversMessages() { return sDelivers; }
void WebViewServices::SetDeliversMessages(bool deliver) { sDelivers = deliver; }

void WebViewServices::DeliverPluginMessages() {
    if (!sBridge) return;
    // The batch is drained into a local list first, so the handlers run after the drain has ended.
    std::vector<BridgeMessage> messages;
    sBridge->DrainMessages(messages);
    for (auto& message : messages)
        Deliver(message);
}

void WebViewServices::Deliver(const BridgeMessage& message) {
    Ref<Object> target = Engine::Get().GetWorld().FindRoot(message.objectName);
    if (!target) return;
    for (auto& component : target->Components()) {
        const ClassInfo::MethodInfo* method = FindMethod(*component, message.method);
        // A component without the method is passed over and the loop goes on, so two components
        // that both have it both get the text.
        if (!method) continue;
        Component* raw = component.get();
        World::Guard(raw, message.method.c_str(), [&] { method->invoke(raw, Args{Value(message.text)}); });
    }
}

} // namespace hv
