#pragma once
/// Base of the older list layouts (Grid, Table): what they place (ChildrenToPlace, by `sorting` and `hideInactive`)
/// and when.
///
/// Contract: placing is deferred. Reposition() asks for it and it happens in this frame's layout pass (so any
/// number of children may be added first); onReposition fires after it. It also happens once when first shown.
#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/Sorting.h"

namespace hv {

class ListLayout : public LayoutElement {
public:
    static void Describe(Class<ListLayout>& c);

    Sorting sorting = Sorting::None;
    bool hideInactive = true;
    bool repositionNow = true;
    Event<> onReposition;

    void Reposition();
    bool Apply() final;

protected:
    /// The children to place, in their order.
    std::vector<Ref<Object>> Children() const { return ChildrenToPlace(Obj(), sorting, hideInactive); }
    /// Places `kids` in `own` (the object's local rectangle); true if anything moved.
    virtual bool PlaceChildren(const Rect& own, const std::vector<Ref<Object>>& kids) = 0;
};

} // namespace hv
