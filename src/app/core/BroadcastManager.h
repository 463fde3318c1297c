#pragma once
// The in-process message bus: listeners register per key; a broadcast calls every listener of its key at once, on
// the sender's stack, in registration order, each listener at most once.
//
// Contract:
//  - The bus is a component on a persistent object "BroadcastManager", made by the first registration (or Instance)
//    and kept across scene loads. Broadcasts and removals before that do nothing and do not make it.
//  - A listener that throws ends that broadcast: the listeners after it miss it; the failure is logged with the key's
//    name and never reaches the sender. Later broadcasts are delivered normally.
//  - The walk is over the live list. When the key's list changes during the walk (a listener of the same key is
//    added or removed, also the current one removing itself), the walk stops after the current listener and the
//    bus logs it as it logs a failure. Changes to other keys' lists are safe and count from the next broadcast.
//  - A broadcast raised inside a handler is delivered completely before the outer walk goes on.
#include "app/core/IBroadcastListner.h"
#include "engine/Component.h"
#include <map>
#include <memory>
#include <vector>

namespace hv {

/// A key and its data, as badge components keep the last data of each key.
struct BroadCastData {
    BroadcastKeys key = BroadcastKeys::None;
    std::optional<Args> datas;
    BroadCastData(BroadcastKeys k, std::optional<Args> d) : key(k), datas(std::move(d)) {}
};

class BroadcastManager final : public Component {
public:
    static constexpr const char* kObjectName = "BroadcastManager";

    static Ref<BroadcastManager> Instance();
    /// Whether the bus exists (it is never made by asking this).
    static bool Exists();

    /// The listener must be a component implementing IBroadcastListner; anything else is ignored.
    static void AddListener(BroadcastKeys key, Ref<Component> listener);
    static void AddListener(Ref<Component> listener, const std::vector<BroadcastKeys>& keys);
    static void AddListener(const std::vector<BroadcastKeys>& keys, Ref<Component> listener);
    static void RemoveListener(BroadcastKeys key, Ref<Component> listener);
    static void RemoveListener(const std::vector<BroadcastKeys>& keys, Ref<Component> listener);

    /// A broadcast with no data list.
    static void BroadcastMessage(BroadcastKeys key);
    static void BroadcastMessage(BroadcastKeys key, Args datas);
    static void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas);

    /// The number of listeners registered for a key (0 without a bus).
    static size_t ListenerCount(BroadcastKeys key);

private:
    /// One key's listeners. `version` moves on with every change of the list, so a walk can tell.
    struct BroadcastItem {
        BroadcastKeys Key = BroadcastKeys::None;
        std::vector<Ref<Component>> mListners;
        uint64_t version = 0;
    };

    void Add(BroadcastKeys key, const Ref<Component>& listener);
    void Remove(BroadcastKeys key, const Ref<Component>& listener);
    void Deliver(BroadcastKeys key, const std::optional<Args>& datas);
    static void ReportFailure(BroadcastKeys key, const std::string& description, bool listChanged);

    std::map<BroadcastKeys, std::shared_ptr<BroadcastItem>> mBroadcastItemCollection;
};

} // namespace hv
