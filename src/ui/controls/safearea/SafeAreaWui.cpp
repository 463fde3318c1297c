/*
 * Applies the safe area to a widget through whole-number edge offsets. Creation stores the owner
 * and makes a first check; after that each frame asks for an area that differs from the last one
 * applied and does nothing when there is none. ApplySafeArea works out the insets in the root's
 * units, sets the main widget's edges, then those of the listed widgets, and logs.
 */
#include "ui/controls/safearea/SafeAreaWui.h"
#include "app/core/GorvikUtils.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "ui/controls/RecordList.h"
#include "ui/controls/RectOffsets.h"
#include "ui/controls/safearea/EdgeModes.h"
#include "ui/controls/safearea/ScreenSafeArea.h"
#include <fmt/format.h>

namespace hv {

namespace {
constexpr int kPercent = 100;
} // namespace

void FieldTraits<std::vector<WidgetToResize>>::Parse(std::string_view t, std::vector<WidgetToResize>& out,
                                                     FieldContext& ctx) {
    auto entries = RecordList::Split(t);
    out.assign(entries.size(), {}); // sized first: deferred references keep their element's address
    for (size_t i = 0; i < entries.size(); ++i) {
        auto& e = entries[i];
        RecordList::Check(e, {"left", "right", "top", "bottom"}, ctx);
        WidgetToResize& w = out[i];
        FieldTraits<Ref<Object>>::Parse(e.ref, w.widget, ctx);
        safearea::ReadEdgeModes(e, w, ctx);
    }
}

void SafeAreaWui::Describe(Class<SafeAreaWui>& c) {
    c.Field("mUIRoot", &SafeAreaWui::mUIRoot);
    c.Field("mPosition", &SafeAreaWui::mPosition);
    c.Field("widgetsListToResize", &SafeAreaWui::widgetsListToResize);
}
HV_COMPONENT(SafeAreaWui);

Rect SafeAreaWui::GetSafeArea() { return ScreenSafeArea::Get(); }

SafeAreaWui::RootScaling SafeAreaWui::ScalingOf(const Canvas&) {
    // The scale the root takes for the present screen: it may not have been laid out for it yet.
    return Engine::Get().GetUi().PixelsPerUnit() == 1 ? RootScaling::Flexible : RootScaling::Constrained;
}

void SafeAreaWui::OnCreated() {
    currentScreenSize = ScreenSafeArea::ScreenSize();
    // Must come before Refresh: ApplySafeArea records the area even without a widget, and an
    // unchanged area would not be applied again.
    widget = Owner();
    Refresh();
}

void SafeAreaWui::OnFrame() { Refresh(); }

void SafeAreaWui::Refresh() {
    if (auto area = ScreenSafeArea::ChangedFrom(LastSafeArea)) ApplySafeArea(*area);
}

void SafeAreaWui::ApplySafeArea(const Rect& area) {
    LastSafeArea = area;
    Vec2i screen = ScreenSafeArea::ScreenSize();
    // Shared by the early return and the normal end, so an applied area is logged on either path.
    auto logApplied = [&] {
        GorvikUtils::Log("****** ApplySafeArea4 ********");
        GorvikUtils::Log(fmt::format("New safe area applied to x={}, y={}, w={}, h={}, sW = {}, sh = {}", area.x,
                                     area.y, area.w, area.h, screen.x, screen.y));
    };
    if (!mUIRoot || !widget) {
        logApplied();
        return;
    }
    int left = 0, right = 0, bottom = 0;
    auto x = static_cast<int>(area.x), y = static_cast<int>(area.y);
    if (ScalingOf(*mUIRoot) == RootScaling::Flexible) {
        left = x;
        // The right inset is measured on its own here: screen width 2000 with an area at x 80 and
        // 1860 wide leaves 60.
        right = screen.x - static_cast<int>(area.w) - left;
        bottom = y;
    } else if (screen.x > 0) {
        // Truncates twice: a widget 1000 wide on a 1500 pixel screen gives p = 66, and x 80 then
        // gives 5280 / 100 = 52. The widget's width is read before its edges move below. A screen
        // width of 0 skips this division and leaves the insets at 0.
        int p = static_cast<int>(widget->Size().x / static_cast<float>(screen.x) * kPercent);
        left = right = p * x / kPercent;
        bottom = p * y / kPercent;
    }
    Object& w = *widget;
    using P = WidgetAnchorPosition;
    if (mPosition == P::Default || mPosition == P::LeftAndRight || mPosition == P::LeftOnly)
        RectOffsets::SetLeft(w, static_cast<float>(left));
    if (mPosition == P::Default || mPosition == P::LeftAndRight || mPosition == P::RightOnly)
        RectOffsets::SetRight(w, static_cast<float>(-right));
    if (mPosition == P::Default || mPosition == P::BottomOnly) RectOffsets::SetBottom(w, static_cast<float>(bottom));
    if (mPosition == P::PortraitTopAndBottomOnly) RectOffsets::SetTop(w, static_cast<float>(-y));
    GorvikUtils::Log(fmt::format("******ApplySafeArea4 : widget w: {} widget h: {}", w.Size().x, w.Size().y));

    for (auto& item : widgetsListToResize) {
        if (!item.widget) continue;
        Object& o = *item.widget;
        if (item.isFirstTime) {
            Vec2 min = RectOffsets::Min(o), max = RectOffsets::Max(o);
            // The casts drop fractions toward zero, so 10.7 is kept as 10 and -10.7 as -10.
            item.left = static_cast<int>(min.x);
            item.bottom = static_cast<int>(min.y);
            item.right = static_cast<int>(max.x);
            item.top = static_cast<int>(max.y);
            item.isFirstTime = false;
        }
        // With inset 40, a captured left of 10 becomes 50 under Shrink and -30 under Expand.
        if (item.leftPos != ResizeWidgetPosition::None)
            RectOffsets::SetLeft(o, static_cast<float>(safearea::MovedEdge<int>(item.left, item.leftPos, -1, left)));
        if (item.rightPos != ResizeWidgetPosition::None)
            RectOffsets::SetRight(o, static_cast<float>(safearea::MovedEdge<int>(item.right, item.rightPos, 1, right)));
    }
    logApplied();
}

} // namespace hv
