#include "engine/anim/Messages.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/World.h"
#include "engine/platform/Bridge.h"

namespace hv {

namespace {

struct Message {
    std::string object, method, text;
};

struct State {
    const Engine* engine = nullptr;
    std::vector<Message> queue;
    IPluginBridge* bridge = nullptr;
    TaskHandle pump;
};

/// The messages of the engine that runs now; a new engine starts with none.
State& Current() {
    static State state;
    const Engine* engine = &Engine::Get();
    if (state.engine != engine) state = State{engine, {}, nullptr, {}};
    return state;
}

void DeliverWaiting() {
    State& s = Current();
    std::vector<Message> batch;
    batch.swap(s.queue);
    if (s.bridge) {
        std::vector<BridgeMessage> fromBridge;
        s.bridge->DrainMessages(fromBridge);
        for (auto& m : fromBridge)
            batch.push_back({std::move(m.objectName), std::move(m.method), std::move(m.text)});
    }
    for (auto& m : batch)
        Messages::Deliver(m.object, m.method, m.text);
}

// Resumes in the fixed phase, the first of every frame that runs tasks; it ends once nothing can arrive.
Task Pump() {
    while (true) {
        co_await FixedStep();
        DeliverWaiting();
        State& s = Current();
        if (s.queue.empty() && !s.bridge) co_return;
    }
}

/// The method of that name on a component; one added in code has no class attached, so the registry is asked.
const ClassInfo::MethodInfo* MethodOf(const Component& c, std::string_view method) {
    if (c.Info()) return c.Info()->FindMethod(method);
    for (auto* info : Registry::All())
        if (info->isInstance(&c))
            if (auto* m = info->FindMethod(method)) return m;
    return nullptr;
}

void EnsurePump() {
    State& s = Current();
    if (!s.pump.IsRunning()) s.pump = Engine::Get().GetScheduler().Start(nullptr, Pump(), "messages");
}

} // namespace

void Messages::Send(std::string objectName, std::string method, std::string text) {
    Current().queue.push_back({std::move(objectName), std::move(method), std::move(text)});
    EnsurePump();
}

void Messages::AttachBridge(IPluginBridge* bridge) {
    Current().bridge = bridge;
    if (bridge) EnsurePump();
}

size_t Messages::Pending() { return Current().queue.size(); }

bool Messages::Deliver(std::string_view objectName, std::string_view method, const std::string& text) {
    Ref<Object> target = Engine::Get().GetWorld().FindAnywhere(objectName);
    if (!target) {
        // The text may carry a token: it stays out of the log.
        LogWarning("messages", "no active object '{}' for method '{}': dropped", objectName, method);
        return false;
    }
    std::vector<std::pair<Ref<Component>, const ClassInfo::MethodInfo*>> takers;
    for (auto& c : target->Components())
        if (auto* m = MethodOf(*c, method)) takers.emplace_back(c.get(), m);
    if (takers.empty()) {
        LogWarning("messages", "object '{}' has no method '{}': dropped", objectName, method);
        return false;
    }
    for (auto& [c, m] : takers) {
        if (!c) continue; // an earlier call destroyed it
        World::Guard(c.Get(), "message", [&, m = m, c = c] { m->invoke(c.Get(), Args{Value(text)}); });
    }
    return true;
}

} // namespace hv
