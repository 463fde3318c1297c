/*
 * Shows a long list with a fixed set of children that take turns as its rows. Each late frame
 * Update sizes a bounded content, measures how far it has scrolled and works out which run of
 * indices the children cover. mShown holds the child and index last given to each slot, so only
 * changed rows are placed, labelled and announced. Refresh takes the same path but treats every
 * visible row as changed.
 */
#include "engine/widgets/WrapContent.h"
#include "base/Text.h"
#include "engine/widgets/Geometry.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/ScrollView.h"
#include <cmath>

namespace hv {

void WrapContent::Describe(Class<WrapContent>& c) {
    c.Field("itemSize", &WrapContent::itemSize);
    c.Field("minIndex", &WrapContent::minIndex);
    c.Field("maxIndex", &WrapContent::maxIndex);
    c.Field("indexFormat", &WrapContent::indexFormat);
    c.Field("onInitializeItem", &WrapContent::onInitializeItem);
    c.Method("Refresh", &WrapContent::Refresh);
}

void WrapContent::OnCreated() {
    // Climbs until a scroll view names this object as its content; others on the way are passed
    // over.
    for (auto p = Obj().Parent(); p && !mScroll; p = p->Parent())
        for (auto& s : p->GetAll<ScrollView>())
            if (s->content == Owner()) mScroll = s;
}

bool WrapContent::Vertical() const { return !mScroll || mScroll->vertical; }

int WrapContent::IndexOf(const Ref<Object>& child) const {
    for (auto& [o, i] : mShown)
        if (o == child) return i;
    return -1;
}

void WrapContent::Refresh() { Update(true); }

void WrapContent::OnLateFrame() { Update(false); }

void WrapContent::Update(bool force) {
    if (itemSize <= 0) return;
    bool vertical = Vertical();
    bool bounded = maxIndex >= minIndex;
    Object& content = Obj();
    if (bounded) {
        float length = static_cast<float>(maxIndex - minIndex + 1) * itemSize;
        Rect now = geometry::RectInParent(content);
        // Only the scrolling axis gets the list's length; the other keeps its present size.
        LayoutElement::SetLaidSize(content, vertical ? Vec2{now.w, length} : Vec2{length, now.h}, !vertical, vertical);
    }
    // How far the list has moved past the viewport's top (or left) edge, in rows.
    Rect c = geometry::RectInParent(content);
    float scrolled = 0;
    if (mScroll) {
        Rect v = mScroll->ViewRect();
        scrolled = vertical ? (c.y + c.h) - (v.y + v.h) : v.x - c.x;
    }
    auto kids = content.Children();
    // Children being destroyed are still listed and must not take up a slot.
    std::erase_if(kids, [](const Ref<Object>& o) { return o->IsDestroying(); });
    int n = static_cast<int>(kids.size());
    if (n == 0) return;
    int first = static_cast<int>(std::floor(scrolled / itemSize)) + minIndex - 1; // one spare row before
    // Keeps the window inside the list: indices 0 to 9 with 4 children stop at first = 6. A list
    // shorter than the child count starts at minIndex.
    if (bounded) first = std::clamp(first, minIndex, std::max(minIndex, maxIndex - n + 1));
    // The content's own rectangle measured from its pivot: width 200 with pivot 0.5 starts at
    // -100.
    Rect local{-content.Place().pivot.x * c.w, -content.Place().pivot.y * c.h, c.w, c.h};
    // A changed child count clears the table, so the visible rows are handed out afresh.
    if (mShown.size() != kids.size()) mShown.assign(kids.size(), {nullptr, 0});
    // With n = 4 and first = 5 the slots show 8, 5, 6, 7; at first = 6 only slot 1 changes, to 9.
    // Adding n before the second % is needed because C++ remainders can be negative.
    for (int k = 0; k < n; ++k) {
        // The slot keeps its row as the window slides, so only rows that wrap around move.
        int index = first + ((k - first) % n + n) % n;
        auto& child = kids[static_cast<size_t>(k)];
        bool visible = !bounded || index <= maxIndex;
        auto& shown = mShown[static_cast<size_t>(k)];
        bool moved = force || shown.first != child || shown.second != (visible ? index : -1);
        // Recorded before the listeners run, so IndexOf called from one already gives the new
        // index.
        shown = {child, visible ? index : -1};
        if (child->ActiveSelf() != visible) child->SetActive(visible);
        if (!visible || !moved) continue;
        Rect r = geometry::RectInParent(*child, local);
        float at = static_cast<float>(index - minIndex) * itemSize;
        // Centres the row in its slot on both axes. Vertical offsets are subtracted from the top
        // because y grows upwards.
        Rect slot = vertical ? Rect{local.x + (local.w - r.w) / 2,
                                    local.y + local.h - at - itemSize + (itemSize - r.h) / 2, r.w, r.h}
                             : Rect{local.x + at + (itemSize - r.w) / 2, local.y + (local.h - r.h) / 2, r.w, r.h};
        LayoutElement::Place(*child, local, slot);
        if (!indexFormat.empty())
            if (auto label = child->GetInChildren<Label>())
                label->SetText(ReplaceAll(indexFormat, "{0}", std::to_string(index + 1)));
        onInitializeItem.Invoke(child, index);
    }
}

HV_COMPONENT(WrapContent);

} // namespace hv
