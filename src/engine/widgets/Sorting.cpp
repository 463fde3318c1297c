/*
 * Collects a parent's children that are not being destroyed, for layouts to place, leaving out
 * inactive ones on request.
 */
#include "engine/widgets/Sorting.h"
#include <algorithm>

namespace hv {

std::vector<Ref<Object>> ChildrenToPlace(const Object& parent, Sorting sorting, bool hideInactive) {
    std::vector<Ref<Object>> out;
    for (auto& ch : parent.Children())
        if (!ch->IsDestroying() && (ch->ActiveSelf() || !hideInactive)) out.push_back(ch);
    // A stable sort keeps children of equal name in sibling order.
    if (sorting == Sorting::Alphabetic)
        std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a->Name() < b->Name(); });
    return out;
}

} // namespace hv
