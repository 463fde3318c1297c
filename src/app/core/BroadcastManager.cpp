/*
 * Static calls find the one bus through TheBus and forward to Add, Remove or Deliver, which work
 * on one listener list per key. Registration goes through Instance, which can make the bus, while
 * the other calls give up when there is none. Add and Remove move a list's version on whenever
 * they change it, and Deliver compares that version after each listener to notice a change under
 * its walk. Both ways a walk can end early pass through ReportFailure.
 */
#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "app/core/Logger.h"
#include "app/core/PersistentObject.h"
#include "app/core/ProcessStatics.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include <algorithm>
#include <exception>

namespace hv {

namespace {
Ref<BroadcastManager>& TheBus() {
    static Ref<BroadcastManager> bus;
    return bus;
}
[[maybe_unused]] const bool kReset = ProcessStatics::OnReset([] { TheBus().Reset(); });

bool IsListener(const Ref<Component>& c) { return c && dynamic_cast<IBroadcastListner*>(c.Get()) != nullptr; }
} // namespace

Ref<BroadcastManager> BroadcastManager::Instance() { return KeepPersistent(TheBus(), kObjectName); }

bool BroadcastManager::Exists() { return bool(TheBus()); }

void BroadcastManager::AddListener(BroadcastKeys key, Ref<Component> listener) {
    // Tested before Instance is called, so a refused listener does not bring the bus into being.
    if (!IsListener(listener)) return;
    Instance()->Add(key, listener);
}

void BroadcastManager::AddListener(Ref<Component> listener, const std::vector<BroadcastKeys>& keys) {
    for (auto key : keys)
        AddListener(key, listener);
}

void BroadcastManager::AddListener(const std::vector<BroadcastKeys>& keys, Ref<Component> listener) {
    AddListener(listener, keys);
}

void BroadcastManager::RemoveListener(BroadcastKeys key, Ref<Component> listener) {
    if (auto bus = TheBus()) bus->Remove(key, listener);
}

void BroadcastManager::RemoveListener(const std::vector<BroadcastKeys>& keys, Ref<Component> listener) {
    for (auto key : keys)
        RemoveListener(key, listener);
}

// The empty optional tells listeners that no list was given, which differs from a list with no
// items.
void BroadcastManager::BroadcastMessage(BroadcastKeys key) { BroadcastMessage(key, std::optional<Args>()); }

void BroadcastManager::BroadcastMessage(BroadcastKeys key, Args datas) {
    BroadcastMessage(key, std::optional<Args>(std::move(datas)));
}

void BroadcastManager::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    if (auto bus = TheBus()) bus->Deliver(key, datas);
}

size_t BroadcastManager::ListenerCount(BroadcastKeys key) {
    auto bus = TheBus();
    if (!bus) return 0;
    auto it = bus->mBroadcastItemCollection.find(key);
    if (it == bus->mBroadcastItemCollection.end()) return 0;
    auto& list = it->second->mListners;
    // Dead references stay in the list until the next Add or Remove for the key, so its size could
    // be too high.
    return static_cast<size_t>(std::count_if(list.begin(), list.end(), [](auto& l) { return bool(l); }));
}

void BroadcastManager::Add(BroadcastKeys key, const Ref<Component>& listener) {
    // A new key gets a null entry here, which the next lines fill before anything reads it.
    auto& item = mBroadcastItemCollection[key];
    if (!item) {
        item = std::make_shared<BroadcastItem>();
        item->Key = key;
    }
    auto& list = item->mListners;
    if (std::erase_if(list, [](auto& l) { return !l; }) > 0) ++item->version; // listeners that died unregistered
    // A second registration keeps the listener's first place in the order. The version stays as it
    // was unless dead entries were dropped above.
    if (std::find(list.begin(), list.end(), listener) != list.end()) return;
    list.push_back(listener);
    ++item->version;
}

void BroadcastManager::Remove(BroadcastKeys key, const Ref<Component>& listener) {
    auto it = mBroadcastItemCollection.find(key);
    if (it == mBroadcastItemCollection.end()) return;
    auto& item = *it->second;
    // Clears dead entries too, so the version can move on even when the given listener was never
    // registered.
    auto removed = std::erase_if(item.mListners, [&](auto& l) { return !l || l == listener; });
    if (removed > 0) ++item.version;
    // A walk in progress holds its own pointer to the item and still sees the new version. A later
    // Add for the key starts a fresh item that this walk doesn't visit.
    if (item.mListners.empty()) mBroadcastItemCollection.erase(it);
}

void BroadcastManager::Deliver(BroadcastKeys key, const std::optional<Args>& datas) {
    auto it = mBroadcastItemCollection.find(key);
    if (it == mBroadcastItemCollection.end()) return;
    auto item = it->second; // kept alive even if the key's entry goes during the walk
    // With A, B and C registered on a new key the version is 3; if A removes itself when called,
    // it becomes 4 and the walk stops before B and C.
    const uint64_t version = item->version;
    for (size_t i = 0; i < item->mListners.size(); ++i) {
        Ref<Component> listener = item->mListners[i];
        auto* target = listener ? dynamic_cast<IBroadcastListner*>(listener.Get()) : nullptr;
        // Dead listeners are passed over, not erased, as erasing would shift the indexes of this
        // walk and of any outer one on the same key.
        if (!target) continue;
        try {
            target->BroadcastMessage(key, datas);
        } catch (const std::exception& e) {
            ReportFailure(key, e.what(), false);
            return;
        } catch (...) {
            ReportFailure(key, "a listener failed", false);
            return;
        }
        // Checked after the last listener as well, so a change made there is reported although
        // nobody was left to call.
        if (item->version != version) {
            ReportFailure(key, "the key's listener list changed during delivery", true);
            return;
        }
    }
}

void BroadcastManager::ReportFailure(BroadcastKeys key, const std::string& description, bool listChanged) {
    const auto name = ToString(key);
    GorvikUtils::Log("Broadcast send message error for key : " + name + " trace : " + Logger::StackTrace() + "\n" +
                         description,
                     ZENTLogType::Default);
    // Also into the engine's log, whatever the debug switches say: a lost broadcast must never pass unseen.
    if (listChanged)
        LogWarning("bus", "broadcast of {} stopped: {}", name, description);
    else
        log::Caught("a listener of " + name, description); // a listener that throws is a fault of our code
}

} // namespace hv
