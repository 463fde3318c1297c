/*
 * Lays children out along one line in either direction, with `mVertical` choosing which axis is
 * along and which across. Apply first settles every size, then shares out or aligns the room left,
 * and last moves a cursor from child to child. Preferred adds up the same children without moving
 * them, so that an enclosing layout can ask for the size first.
 */
#include "engine/widgets/LinearLayout.h"
#include "engine/widgets/Geometry.h"

namespace hv {

void LinearLayout::Describe(Class<LinearLayout>& c) {
    c.Field("spacing", &LinearLayout::spacing);
    c.Field("padding", &LinearLayout::padding);
    c.Field("childAlignment", &LinearLayout::childAlignment);
    c.Field("controlWidth", &LinearLayout::controlWidth);
    c.Field("controlHeight", &LinearLayout::controlHeight);
    c.Field("expand", &LinearLayout::expand);
    c.Field("reverse", &LinearLayout::reverse);
    c.Field("fillView", &LinearLayout::fillView);
}

std::vector<Ref<Object>> LinearLayout::Placed() const {
    std::vector<Ref<Object>> out;
    for (auto& ch : Obj().Children())
        if (ch->ActiveSelf() && !ch->IsDestroying()) out.push_back(ch);
    if (reverse) std::reverse(out.begin(), out.end());
    return out;
}

Vec2 LinearLayout::ChildSize(const Object& child, Vec2 inner) const {
    // This takes precedence over the control flags; a group without a parent falls through to the
    // normal sizing.
    if (fillView)
        if (auto view = Obj().Parent()) {
            Rect rect = view->LocalRect();
            return {rect.w, rect.h};
        }
    Rect now = geometry::RectInParent(child);
    Vec2 size{now.w, now.h};
    bool controlAcross = mVertical ? controlWidth : controlHeight;
    bool controlAlong = mVertical ? controlHeight : controlWidth;
    // Across must be set before along: a vertical group passes the resulting width on, and a
    // label's preferred height is asked for at that width.
    if (controlAcross) (mVertical ? size.x : size.y) = mVertical ? inner.x : inner.y;
    if (controlAlong) {
        Vec2 pref = PreferredSizeOf(child, mVertical ? size.x : 0);
        (mVertical ? size.y : size.x) = mVertical ? pref.y : pref.x;
    }
    return size;
}

std::optional<Vec2> LinearLayout::Preferred() const {
    Rect own = Obj().LocalRect();
    Vec2 inner{own.w - padding.Horizontal(), own.h - padding.Vertical()};
    float along = 0, across = 0;
    auto kids = Placed();
    for (auto& ch : kids) {
        Vec2 s = fillView || (mVertical ? controlHeight : controlWidth) ? ChildSize(*ch, inner) : PreferredSizeOf(*ch);
        along += mVertical ? s.y : s.x;
        across = std::max(across, mVertical ? s.x : s.y);
    }
    // The check keeps an empty group from subtracting 1 from an unsigned zero; its preference is
    // then just the padding.
    if (kids.size() > 1) along += spacing * static_cast<float>(kids.size() - 1);
    if (mVertical) return Vec2{across + padding.Horizontal(), along + padding.Vertical()};
    return Vec2{along + padding.Horizontal(), across + padding.Vertical()};
}

bool LinearLayout::Apply() {
    Rect own = Obj().LocalRect();
    Vec2 inner{own.w - padding.Horizontal(), own.h - padding.Vertical()};
    auto kids = Placed();
    if (kids.empty()) return false;
    std::vector<Vec2> sizes;
    float total = spacing * static_cast<float>(kids.size() - 1);
    for (auto& ch : kids) {
        sizes.push_back(ChildSize(*ch, inner));
        total += mVertical ? sizes.back().y : sizes.back().x;
    }
    float room = (mVertical ? inner.y : inner.x) - total;
    bool controlAlong = mVertical ? controlHeight : controlWidth;
    // With 300 inside, spacing 20 and children of 100 and 60, the total is 180 and the room 120,
    // so each child gains 60 and they become 160 and 120.
    if (expand && controlAlong && room > 0) {
        for (auto& s : sizes)
            (mVertical ? s.y : s.x) += room / static_cast<float>(sizes.size());
        room = 0;
    }
    Vec2 align = AlignmentFactor(childAlignment); // x: 0 left; y: 1 top
    // Children that overflow give negative room, clamped to 0 so that the line starts at the
    // leading edge and runs out past the far one.
    float cursor = std::max(0.f, room) * (mVertical ? 1 - align.y : align.x);
    bool changed = false;
    for (size_t i = 0; i < kids.size(); ++i) {
        Vec2 s = sizes[i];
        Rect r;
        if (mVertical) {
            float x = padding.left + (inner.x - s.x) * align.x;
            // y grows upwards, so a column counts down from the top. With height 200, top padding
            // 10 and a first child 50 high, `top` is 190 and the child's rect starts at y 140.
            float top = own.h - padding.top - cursor;
            r = {own.x + x, own.y + top - s.y, s.x, s.y};
            cursor += s.y + spacing;
        } else {
            float y = padding.bottom + (inner.y - s.y) * align.y;
            r = {own.x + padding.left + cursor, own.y + y, s.x, s.y};
            cursor += s.x + spacing;
        }
        changed |= Place(*kids[i], own, r);
    }
    return changed;
}

} // namespace hv
