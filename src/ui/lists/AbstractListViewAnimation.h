#pragma once
// What a list tells its row animation: when its content starts and stops moving, and which rows are in view once
// it is still.
#include "engine/Component.h"
#include "engine/Registry.h"
#include <vector>

namespace hv {

class AbstractListViewAnimation : public Component {
public:
    static void Describe(Class<AbstractListViewAnimation>&) {}
    /// The content started (true) or stopped (false) moving.
    virtual void ListViewScrollState(bool isScroll) = 0;
    /// The rows now in view, in list order.
    virtual void AnimateListView(const std::vector<Ref<Object>>& rectTransforms) { (void)rectTransforms; }
};

} // namespace hv
