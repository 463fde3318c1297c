/*
 * Turns the screen's safe area into scaled insets and applies them to panel edges and positions.
 * Each frame compares the screen size with the stored one; a change leads through Refresh to
 * ApplySafeArea, which moves the component's own panel, then the listed ones, then logs and calls
 * back. The parsers fill the panel lists from template text. The inset calculation and the two
 * list movers are static and keep what they capture in the list entries, so they also work without
 * an instance.
 */
#include "ui/controls/safearea/SafeAreaEngine.h"
#include "app/core/GorvikUtils.h"
#include "ui/controls/RecordList.h"
#include "ui/controls/RectOffsets.h"
#include "ui/controls/safearea/EdgeModes.h"
#include "ui/controls/safearea/ScreenSafeArea.h"
#include <fmt/format.h>

namespace hv {

namespace {
constexpr float kReferenceShortSide = 750;

// Falls back when the entry has no text for the name, so a missing "times" counts as 1 and a
// missing "units" as 0.
int IntValue(const RecordList::Entry& e, std::string_view name, int fallback, FieldContext& ctx) {
    std::string_view text = RecordList::Value(e, name);
    return text.empty() ? fallback : static_cast<int>(fields::ParseInt(text, ctx));
}
} // namespace

void FieldTraits<std::vector<PanelToResize>>::Parse(std::string_view t, std::vector<PanelToResize>& out,
                                                    FieldContext& ctx) {
    auto entries = RecordList::Split(t);
    out.assign(entries.size(), {}); // sized first: deferred references keep their element's address
    for (size_t i = 0; i < entries.size(); ++i) {
        auto& e = entries[i];
        RecordList::Check(e, {"left", "right", "top", "bottom", "times"}, ctx);
        PanelToResize& p = out[i];
        FieldTraits<Ref<Object>>::Parse(e.ref, p.panel, ctx);
        safearea::ReadEdgeModes(e, p, ctx);
        p.noOfTimesToUseSafeAreaForResize = IntValue(e, "times", 1, ctx);
    }
}

void FieldTraits<std::vector<FixedSizePanelToPosition>>::Parse(std::string_view t,
                                                               std::vector<FixedSizePanelToPosition>& out,
                                                               FieldContext& ctx) {
    auto entries = RecordList::Split(t);
    // Sized before parsing, as in the parser above, so the elements do not move while their
    // references are filled.
    out.assign(entries.size(), {});
    for (size_t i = 0; i < entries.size(); ++i) {
        auto& e = entries[i];
        RecordList::Check(e, {"horizontal", "vertical", "units"}, ctx);
        FixedSizePanelToPosition& p = out[i];
        FieldTraits<Ref<Object>>::Parse(e.ref, p.fixedSizePanel, ctx);
        p.HorizontalAlign = RecordList::Enum(e, "horizontal", FixedSizePanelHorizontalAlignment::None, ctx);
        p.VerticalAlign = RecordList::Enum(e, "vertical", FixedSizePanelVerticalAlignment::None, ctx);
        p.noOfTimesToUseSafeAreaForPosition = IntValue(e, "units", 0, ctx);
    }
}

void SafeAreaEngine::Describe(Class<SafeAreaEngine>& c) {
    c.Field("mPosition", &SafeAreaEngine::mPosition);
    c.Field("panelsListToResize", &SafeAreaEngine::panelsListToResize);
}
HV_COMPONENT(SafeAreaEngine);

SafeInsets SafeAreaEngine::FindSafeArea() {
    Vec2i screen = ScreenSafeArea::ScreenSize();
    Rect area = GetSafeArea();
    auto longSide = static_cast<float>(std::max(screen.x, screen.y));
    auto shortSide = static_cast<float>(std::min(screen.x, screen.y));
    // Returns zero insets here, since the next line divides by the short side.
    if (shortSide <= 0) return {};
    // The long side cancels out, leaving 750 / short side. On a 2000 by 1000 screen k is 0.75, so
    // an area starting at x 80, y 40 gives 60 for left and right and 30 for top and bottom. The
    // area's width and height play no part.
    float k = longSide / shortSide * kReferenceShortSide / longSide; // in this order, in single precision
    return {k * area.x, k * area.y, k * area.y, k * area.x};
}

Rect SafeAreaEngine::GetSafeArea() { return ScreenSafeArea::Get(); }

void SafeAreaEngine::OnCreated() { panel = Owner(); }

void SafeAreaEngine::OnFrame() {
    Vec2i screen = ScreenSafeArea::ScreenSize();
    if (screen == currentScreenSize) return;
    // Stored before Refresh, so a new size that leaves the area unchanged is looked at only once.
    currentScreenSize = screen;
    Refresh();
}

void SafeAreaEngine::Refresh() {
    if (auto area = ScreenSafeArea::ChangedFrom(LastSafeArea)) ApplySafeArea(*area);
}

void SafeAreaEngine::ApplySafeArea(const Rect& area) {
    LastSafeArea = area;
    SafeInsets insets = FindSafeArea();
    float l = insets.x, b = insets.y;
    using P = WidgetAnchorPosition;
    // Default moves left, right and bottom but leaves the top alone; the top moves only in the two
    // portrait modes that name it.
    bool left = mPosition == P::Default || mPosition == P::LeftAndRight || mPosition == P::LeftOnly;
    bool right = mPosition == P::Default || mPosition == P::LeftAndRight || mPosition == P::RightOnly;
    bool bottom = mPosition == P::Default || mPosition == P::BottomOnly || mPosition == P::PortraitTopAndBottomOnly ||
                  mPosition == P::PortraitBottomOnly;
    bool top = mPosition == P::PortraitTopAndBottomOnly || mPosition == P::PortraitTopOnly;
    if (panel) {
        // These offsets are set outright, replacing what the panel had on those edges. Right and
        // top are negated because inward is negative there: an inset of 60 gives left 60 and right
        // -60.
        if (left) RectOffsets::SetLeft(*panel, l);
        if (right) RectOffsets::SetRight(*panel, -l);
        if (bottom) RectOffsets::SetBottom(*panel, b);
        if (top) RectOffsets::SetTop(*panel, -b);
    }
    SetPanelsToResize(panelsListToResize, insets);
    Vec2i screen = ScreenSafeArea::ScreenSize();
    GorvikUtils::Log("****** ApplySafeArea4 ********");
    GorvikUtils::Log(fmt::format("New safe area applied to x={}, y={}, w={}, h={}, sW = {}, sh = {}", area.x, area.y,
                                 area.w, area.h, screen.x, screen.y));
    // Called last, so the listener finds the panels already moved.
    if (safeAreaUpdatedCallback) safeAreaUpdatedCallback();
}

// Each edge is its captured offset moved by "times" insets. Left 10 with Shrink, times 2 and inset
// 60 becomes 10 + 120 = 130, and with Expand 10 - 120 = -110. An edge with mode None is not
// touched.
void SafeAreaEngine::SetPanelsToResize(std::vector<PanelToResize>& panels, SafeInsets insets) {
    for (auto& p : panels) {
        if (!p.panel) {
            GorvikUtils::Log("safe area panel to resize is null");
            continue;
        }
        Object& o = *p.panel;
        // The captured offsets and the flag live in the entry, so callers must pass the same list
        // each time; a fresh copy would capture edges that have already moved.
        if (!p.UsePanelInitialPos) {
            Vec2 min = RectOffsets::Min(o), max = RectOffsets::Max(o);
            p.left = min.x;
            p.bottom = min.y;
            p.right = max.x;
            p.top = max.y;
            p.UsePanelInitialPos = true;
        }
        auto m = static_cast<float>(p.noOfTimesToUseSafeAreaForResize);
        using R = ResizeWidgetPosition;
        if (p.leftPos != R::None)
            RectOffsets::SetLeft(o, safearea::MovedEdge<float>(p.left, p.leftPos, -1, m * insets.x));
        if (p.rightPos != R::None)
            RectOffsets::SetRight(o, safearea::MovedEdge<float>(p.right, p.rightPos, 1, m * insets.w));
        // Top and bottom both follow the bottom inset: the insets are symmetric.
        if (p.topPos != R::None) RectOffsets::SetTop(o, safearea::MovedEdge<float>(p.top, p.topPos, 1, m * insets.y));
        if (p.bottomPos != R::None)
            RectOffsets::SetBottom(o, safearea::MovedEdge<float>(p.bottom, p.bottomPos, -1, m * insets.y));
    }
}

void SafeAreaEngine::SetFixedPanelsToPositionWithRespectToSafeArea(std::vector<FixedSizePanelToPosition>& panels,
                                                                   SafeInsets insets) {
    using H = FixedSizePanelHorizontalAlignment;
    using V = FixedSizePanelVerticalAlignment;
    for (auto& p : panels) {
        if (!p.fixedSizePanel) {
            GorvikUtils::Log("safe area panel to resize is null");
            continue;
        }
        Object& o = *p.fixedSizePanel;
        if (!p.UsePanelInitialPos) {
            // Captured before the first move; later calls start from here and not from the shifted
            // position.
            p.defaultPosition = o.Place().position;
            p.UsePanelInitialPos = true;
        }
        auto n = static_cast<float>(p.noOfTimesToUseSafeAreaForPosition);
        Vec2 at = o.Place().position;
        // With only a horizontal alignment, default x 100, inset 60 and units 5, LeftToRight gives
        // 165 and RightToLeft 45: n is added with its own sign, not mirrored.
        if (p.HorizontalAlign != H::None)
            at = {p.defaultPosition.x + (p.HorizontalAlign == H::LeftToRight ? insets.x : -insets.x) + n,
                  p.defaultPosition.y};
        if (p.VerticalAlign != V::None)
            at = {p.defaultPosition.x,
                  p.defaultPosition.y + (p.VerticalAlign == V::BottomToTop ? insets.y : -insets.y) + n};
        o.SetPosition(at);
    }
}

} // namespace hv
