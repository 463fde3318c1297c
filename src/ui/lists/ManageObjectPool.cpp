/*
 * Keeps row objects by template name and hands them out for reuse. An object's own active flag is
 * the record of its use: inactive means free. Init fills the lists, GetObjectFromPool finds a free
 * object and adds more copies when none is left, and ClearAll takes everything back or destroys
 * it.
 */
#include "ui/lists/ManageObjectPool.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include <algorithm>
#include <stdexcept>

namespace hv {

// Keeps the item pointers for later growth, so the items must outlive the pool. An empty list
// doesn't count as set up, and a later call can still fill the pool.
void ManageObjectPool::Init(const std::vector<const ObjectPoolItem*>& items, Ref<Object> parent) {
    if (items.empty() || isInit) return;
    parentPoolGo = parent;
    mObjectPoolItemList = items;
    for (auto* item : items)
        Populate(*item);
    isInit = true;
}

void ManageObjectPool::Populate(const ObjectPoolItem& item) {
    if (item.prefab.empty()) return;
    auto& assets = Engine::Get().GetAssets();
    for (int i = 0; i < item.amountToPool; ++i) {
        auto copy = assets.Instantiate(item.prefab, parentPoolGo);
        if (!copy) continue;
        copy->SetActive(false);
        AddToPool(item.prefab, copy);
    }
}

void ManageObjectPool::AddToPool(const std::string& templateName, Ref<Object> object) {
    mObjectPoolMap[templateName].goList.push_back(object);
}

Ref<Object> ManageObjectPool::FirstFree(const std::string& templateName, const std::vector<const Object*>& held) {
    auto it = mObjectPoolMap.find(templateName);
    if (it == mObjectPoolMap.end()) return nullptr;
    // Held objects are skipped because the caller may have set them aside while they are inactive
    // and would otherwise look free.
    for (auto& o : it->second.goList)
        if (o && !o->IsDestroying() && !o->ActiveSelf() && std::find(held.begin(), held.end(), o.Get()) == held.end())
            return o;
    return nullptr;
}

Ref<Object> ManageObjectPool::GetObjectFromPool(const ObjectPoolItem& item, const std::vector<const Object*>& held) {
    if (item.prefab.empty()) throw std::invalid_argument("a row template without a name");
    auto found = FirstFree(item.prefab, held);
    if (!found) {
        // Adds another full batch: with amountToPool 3 and three in use, the pool grows to 6. A
        // template not given to Init can't grow and ends in the exception below.
        for (auto* known : mObjectPoolItemList)
            if (known->prefab == item.prefab) Populate(*known);
        found = FirstFree(item.prefab, held);
    }
    if (!found) throw std::runtime_error("no pooled object of template '" + item.prefab + "'");
    Placement p = found->Place();
    p.scale = {1, 1};
    p.position = {};
    p.rotation = 0;
    found->SetPlacement(p);
    // Still inactive: until the caller activates it or lists it in held, the next request can
    // return the same object.
    return found;
}

void ManageObjectPool::ClearAll(bool isRemoveCompletePool) {
    for (auto& [name, pool] : mObjectPoolMap) {
        for (auto it = pool.goList.rbegin(); it != pool.goList.rend(); ++it) {
            auto& o = *it;
            if (!o) continue;
            if (isRemoveCompletePool) {
                DestroyNow(o);
                continue;
            }
            o->SetActive(false);
            if (parentPoolGo) o->SetParent(parentPoolGo, false);
        }
        // The names stay in the map with empty lists, so CountOf gives 0 for them.
        if (isRemoveCompletePool) pool.goList.clear();
    }
}

size_t ManageObjectPool::CountOf(const std::string& templateName) const {
    auto it = mObjectPoolMap.find(templateName);
    if (it == mObjectPoolMap.end()) return 0;
    size_t n = 0;
    for (auto& o : it->second.goList)
        if (o) ++n;
    return n;
}

size_t ManageObjectPool::Count() const {
    size_t n = 0;
    for (auto& [name, pool] : mObjectPoolMap)
        n += CountOf(name);
    return n;
}

} // namespace hv
