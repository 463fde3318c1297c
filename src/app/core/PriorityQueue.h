#pragma once
// Items under unique keys, each key filed under a whole-number priority. The most urgent item is the one of the
// lowest priority number, and within one priority the key filed first. Looking at it does not take it out: the owner
// removes a key when its work is done. Not safe for concurrent use by itself.
//
// Priorities are positive numbers; kDefault (the lowest int) asks for the queue's default priority. A priority's
// list stays after its last key goes; serving skips empty lists.
#include <algorithm>
#include <climits>
#include <list>
#include <map>
#include <optional>
#include <vector>

namespace hv {

template <class K, class V> class PriorityQueue {
public:
    static constexpr int kDefault = INT_MIN;

    explicit PriorityQueue(int DefaultPriority) : mDefaultPriority(DefaultPriority) {}

    /// False (and nothing changes) when the key is already there.
    bool Add(const K& key, V item, int priority = kDefault) {
        if (mKeyDataCollection.contains(key)) return false;
        mKeyDataCollection.emplace(key, std::move(item));
        mKeys.push_back(key);
        File(key, priority == kDefault ? mDefaultPriority : priority);
        return true;
    }
    /// The item of the most urgent key, left in the queue; nothing when the queue is empty.
    std::optional<V> GetHighPriorityItem() const {
        for (auto& [priority, keys] : mPriorityKeyCollection)
            if (!keys.empty()) return mKeyDataCollection.at(keys.front());
        return std::nullopt;
    }
    bool Remove(const K& key) {
        if (!mKeyDataCollection.erase(key)) return false;
        mKeys.erase(std::find(mKeys.begin(), mKeys.end(), key));
        TakeOut(key);
        return true;
    }
    /// Files the key at the end of `newPriority` (also when it is its old one). False when it is not filed.
    bool UpdatePriority(int newPriority, const K& key) {
        if (!TakeOut(key)) return false;
        File(key, newPriority);
        return true;
    }
    size_t Count() const { return mKeyDataCollection.size(); }
    void Clear() {
        mPriorityKeyCollection.clear();
        mKeyDataCollection.clear();
        mKeys.clear();
    }
    /// The keys in the order they were added.
    const std::vector<K>& Keys() const { return mKeys; }

private:
    void File(const K& key, int priority) { mPriorityKeyCollection[priority].push_back(key); }
    bool TakeOut(const K& key) {
        for (auto& [priority, keys] : mPriorityKeyCollection) {
            auto it = std::find(keys.begin(), keys.end(), key);
            if (it == keys.end()) continue;
            keys.erase(it);
            return true;
        }
        return false;
    }

    std::map<int, std::list<K>> mPriorityKeyCollection;
    std::map<K, V> mKeyDataCollection;
    std::vector<K> mKeys;
    int mDefaultPriority;
};

} // namespace hv
