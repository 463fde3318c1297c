#pragma once
// The row objects of one list's templates, made in batches and reused. An object is free exactly when it is
// inactive: whatever a list deactivates is free for the next request, wherever it sits.
#include "app/core/ObjectPool.h"
#include <map>
#include <string>
#include <vector>

namespace hv {

class ManageObjectPool {
public:
    /// Fills the pool once: one batch of every template under `parent`. A second call does nothing.
    void Init(const std::vector<const ObjectPoolItem*>& items, Ref<Object> parent);
    /// One batch of inactive copies of a template.
    void Populate(const ObjectPoolItem& item);
    void AddToPool(const std::string& templateName, Ref<Object> object);
    /// A free object of the template, still inactive, with its placement reset; a new batch when none is free.
    /// Throws for a template the pool was not given.
    /// `held` names inactive objects that are not free all the same (a grid's hidden spare cells).
    Ref<Object> GetObjectFromPool(const ObjectPoolItem& item, const std::vector<const Object*>& held = {});
    /// Deactivates every object and puts it back under the parent, or destroys them all.
    void ClearAll(bool isRemoveCompletePool);

    /// Every object of a template's pool, free or in use.
    size_t CountOf(const std::string& templateName) const;
    size_t Count() const;

private:
    Ref<Object> FirstFree(const std::string& templateName, const std::vector<const Object*>& held);

    bool isInit = false;
    std::map<std::string, ObjectPool> mObjectPoolMap;
    std::vector<const ObjectPoolItem*> mObjectPoolItemList;
    Ref<Object> parentPoolGo;
};

} // namespace hv
