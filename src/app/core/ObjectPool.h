#pragma once
// A pool of instances of one template: its settings (set in a template) and its contents. An instance is free exactly
// when it is inactive.
#include "engine/Handle.h"
#include "engine/Object.h"
#include <string>
#include <vector>

namespace hv {

/// How many instances of a template to make ahead. Row templates of the lists build on it.
struct ObjectPoolItem {
    int amountToPool = 5;
    std::string prefab;        // the template's name
    bool shouldExpand = false; // declared for templates; nothing reads it
};

struct ObjectPool {
    std::vector<Ref<Object>> goList; // active and inactive (free) instances
    int noObjInUse = 0;              // declared; nothing reads it
};

} // namespace hv
