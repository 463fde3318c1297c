/*
 * Keeps the shared list of enabled layout elements and runs them until a pass changes nothing or
 * the pass limit is reached. Enabling or disabling an element edits the list and marks the
 * geometry dirty. The first late step of a frame does the work for all elements, since the frame
 * number is shared. The static helpers size and place objects for subclasses and report a change
 * only for a real difference, which is what lets the passes end early.
 */
#include "engine/widgets/LayoutElement.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "engine/widgets/Geometry.h"
#include "engine/widgets/Label.h"
#include <algorithm>
#include <vector>

namespace hv {

namespace {
using Registered = Ui::LayoutEntry;
std::vector<Registered>& Elements() { return Engine::Get().GetUi().Layouts().elements; }

int Depth(const Object& o) {
    int d = 0;
    for (auto p = o.Parent(); p; p = p->Parent())
        ++d;
    return d;
}
// The tolerance keeps float rounding from counting as a move, which would use up further passes on
// a settled screen.
bool Near(float a, float b) { return std::fabs(a - b) < 0.01f; }
} // namespace

void LayoutElement::OnEnabled() {
    auto& list = Elements();
    std::erase_if(list, [](const Registered& r) { return !r.element; });
    list.push_back({this, 0});
    geometry::MarkDirty();
}

void LayoutElement::OnDisabled() {
    std::erase_if(Elements(), [this](const Registered& r) { return !r.element || r.element.Get() == this; });
    geometry::MarkDirty();
}

void LayoutElement::OnLateFrame() { RunPending(); }

void LayoutElement::RunPending() {
    Engine& e = Engine::Get();
    uint64_t& lastFrame = e.GetUi().Layouts().lastFrame;
    if (e.GetClock().Frame() == lastFrame) return;
    lastFrame = e.GetClock().Frame();
    if (!e.GetWorld().IsDirty()) return;
    RunNow();
}

void LayoutElement::RunNow() {
    Engine& e = Engine::Get();
    auto& list = Elements();
    std::erase_if(list, [](const Registered& r) { return !r.element; });
    for (auto& r : list)
        r.depth = Depth(r.element->Obj());
    // Deepest first, so a parent group measures children whose own groups have already run; equal
    // depths keep their order in the list.
    std::stable_sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.depth > b.depth; });
    auto pass = list; // an element may add or remove others
    for (int i = 0; i < kMaxPasses; ++i) {
        e.GetUi().Layout(); // only when something moved since the last layout
        bool changed = false;
        for (auto& r : pass)
            if (r.element && r.element->IsActiveAndEnabled())
                World::Guard(r.element.Get(), "Apply", [&] { changed |= r.element->Apply(); });
        if (!changed) break;
    }
}

Vec2 LayoutElement::PreferredSizeOf(const Object& o, float width) {
    for (auto& el : o.GetAll<LayoutElement>())
        if (el->Enabled())
            if (auto p = el->Preferred()) return *p;
    if (auto label = o.Get<Label>(); label && label->Enabled()) return label->PreferredSize(width);
    // An object whose rectangle is zero on both axes falls back to its stored size.
    return geometry::RectInParent(o).w != 0.f || geometry::RectInParent(o).h != 0.f
               ? Vec2{geometry::RectInParent(o).w, geometry::RectInParent(o).h}
               : o.Size();
}

bool LayoutElement::SetLaidSize(Object& o, Vec2 size, bool x, bool y) {
    auto parent = o.Parent();
    Rect pr = parent ? parent->LocalRect() : Rect{};
    const Placement& p = o.Place();
    // The stored size is relative to the span between the anchors. In a parent 400 wide with
    // anchors 0 to 1, a laid size of 300 is stored as -100; with equal anchors the span is 0 and
    // the size is stored as it is.
    Vec2 span{pr.w * (p.anchorMax.x - p.anchorMin.x), pr.h * (p.anchorMax.y - p.anchorMin.y)};
    Vec2 want = p.size;
    if (x) want.x = size.x - span.x;
    if (y) want.y = size.y - span.y;
    if (Near(want.x, p.size.x) && Near(want.y, p.size.y)) return false;
    o.SetSize(want);
    return true;
}

bool LayoutElement::Place(Object& child, const Rect& parentRect, const Rect& rect) {
    Placement p = child.Place();
    // The pivot's offset from the parent's top left, negative downwards. For a parent {0, 0, 200,
    // 100}, a rect {10, 60, 50, 30} and a centred pivot it is (35, -25).
    Vec2 pos{rect.x + rect.w * p.pivot.x - parentRect.x, rect.y + rect.h * p.pivot.y - (parentRect.y + parentRect.h)};
    bool same = p.anchorMin == Vec2{0, 1} && p.anchorMax == Vec2{0, 1} && Near(p.position.x, pos.x) &&
                Near(p.position.y, pos.y) && Near(p.size.x, rect.w) && Near(p.size.y, rect.h);
    if (same) return false;
    p.anchorMin = p.anchorMax = {0, 1};
    p.position = pos;
    p.size = {rect.w, rect.h};
    child.SetPlacement(p);
    return true;
}

} // namespace hv
