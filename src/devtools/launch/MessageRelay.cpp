/*
 * Takes the queued plugin messages off the bridge and calls the named method on the components of
 * the named object. Pump empties the queue into its own list first, so a message queued by a
 * receiver waits for a later Pump.
 */
#include "devtools/launch/MessageRelay.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Registry.h"

namespace hv {

int MessageRelay::Pump(IPluginBridge& bridge) {
    std::vector<BridgeMessage> messages;
    bridge.DrainMessages(messages);
    int delivered = 0;
    for (auto& m : messages)
        delivered += Deliver(m) ? 1 : 0;
    return delivered;
}

namespace {

/// The method of that name on a component; one added in code has no class attached, so the registry is asked.
const ClassInfo::MethodInfo* MethodOf(const Component& c, std::string_view name) {
    // A component with a class attached is looked up there alone, even when that finds no method.
    if (const ClassInfo* info = c.Info()) return info->FindMethod(name);
    for (auto* info : Registry::All())
        if (info->isInstance(&c))
            if (auto* m = info->FindMethod(name)) return m;
    return nullptr;
}

} // namespace

bool MessageRelay::Deliver(const BridgeMessage& message) {
    auto target = Engine::Get().GetWorld().FindAnywhere(message.objectName);
    bool taken = false;
    if (target)
        for (auto& c : target->GetAll<Component>()) {
            const ClassInfo::MethodInfo* method = MethodOf(*c, message.method);
            // Components that are switched off are passed over; if no other takes the message, it
            // counts as undelivered.
            if (!method || !c->IsActiveAndEnabled()) continue;
            World::Guard(c.Get(), message.method.c_str(), [&] { method->invoke(c.Get(), Args{Value(message.text)}); });
            taken = true;
        }
    if (!taken) LogWarning("bridge", "no receiver for {}.{}", message.objectName, message.method);
    return taken;
}

} // namespace hv
