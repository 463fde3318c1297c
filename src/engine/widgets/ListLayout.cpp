/*
 * Turns a request to reposition into one placement in the layout pass, with the flag carrying it
 * from one to the other.
 */
#include "engine/widgets/ListLayout.h"
#include "engine/widgets/Geometry.h"

namespace hv {

void ListLayout::Describe(Class<ListLayout>& c) {
    c.Field("sorting", &ListLayout::sorting);
    c.Field("hideInactive", &ListLayout::hideInactive);
    c.Field("repositionNow", &ListLayout::repositionNow);
    c.Field("onReposition", &ListLayout::onReposition);
    c.Method("Reposition", &ListLayout::Reposition);
}

void ListLayout::Reposition() {
    repositionNow = true;
    geometry::MarkDirty();
}

bool ListLayout::Apply() {
    if (!repositionNow) return false;
    // Cleared before the listeners run, so that a Reposition called from one of them is kept for a
    // later pass.
    repositionNow = false;
    const bool changed = PlaceChildren(Obj().LocalRect(), Children());
    onReposition.Invoke();
    return changed;
}

} // namespace hv
