#pragma once
/// Moves `content` inside `viewport` (its parent; this object by default) by drag and wheel, with inertia and a
/// clamped or elastic edge. Put a Clip on the viewport to hide what lies outside.
///
/// Contract:
/// - The normalised position is 0..1 on each axis: 0 = left / bottom, 1 = right / top. Content smaller than the
///   viewport sits at the top left.
/// - onValueChanged fires in the late step of any frame in which the position changed, whatever moved it: drag,
///   wheel, inertia, code, or content that grew.
/// - A drag mostly along an axis this view does not scroll is not taken, so that it goes to a scroll view around it
///   (a horizontal pager inside a vertical list and the other way round).
/// - The wheel scrolls along the axes this view scrolls; a view that scrolls only sideways leaves the ordinary
///   (up and down) wheel to a scroll view around it that scrolls up and down, and takes it itself otherwise.
/// - Elastic content may be dragged past its edge, with growing resistance, and springs back over `elasticity`
///   seconds once released; clamped content stops at the edge.
#include "engine/Ui.h"
#include "engine/widgets/WidgetFields.h"
#include <optional>
#include <utility>

namespace hv {

class ScrollBar;

class ScrollView : public Component, public IPointerHandler {
public:
    static void Describe(Class<ScrollView>& c);

    Ref<Object> content;
    Ref<Object> viewport;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    bool elastic = true;
    float elasticity = 0.1f;         // seconds to spring back
    float decelerationRate = 0.135f; // velocity kept after one second
    float scrollSensitivity = 60;    // units a wheel step
    Ref<ScrollBar> horizontalScrollbar;
    Ref<ScrollBar> verticalScrollbar;
    Event<Vec2> onValueChanged;
    Event<> onDragFinished;
    /// Told of each drag this view takes, as it begins and as it ends (for pagers that snap after a drag).
    Event<const PointerEvent&> onDragBegun;
    Event<const PointerEvent&> onDragEnded;

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    void SetHorizontalNormalized(float x);
    void SetVerticalNormalized(float y);
    Vec2 Velocity() const { return mVelocity; }
    void SetVelocity(Vec2 v) { mVelocity = v; }
    void StopMovement() { mVelocity = {}; }
    bool IsDragging() const { return mDragging; }
    /// The content's and the viewport's rectangles in the viewport's space, as they stand now.
    Rect ContentRect() const;
    Rect ViewRect() const;
    Ref<Object> Viewport() const;
    /// Moves the content by `delta` units (code moves: no clamping).
    void MoveContent(Vec2 delta);
    /// What would bring the content back inside after moving it by `delta` (zero when it would be inside).
    Vec2 Offset(Vec2 delta) const;

    void OnCreated() override;
    void OnFrame() override;
    void OnLateFrame() override;
    bool OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    bool OnScroll(const PointerEvent& e) override;
    /// A scroll view around this one scrolls up and down.
    bool InsideVerticalScroll() const;

private:
    Vec2 ToViewport(Vec2 canvas) const;
    void SetContentPosition(Vec2 p);
    void UpdateBars();
    void OnHorizontalBar(float v) { SetHorizontalNormalized(v); }
    void OnVerticalBar(float v) { SetVerticalNormalized(v); }

    bool mDragging = false;
    Vec2 mPointerStart, mContentStart, mVelocity, mPrevPosition;
    std::optional<std::pair<Rect, Rect>> mLastNotified; // content and viewport as last reported
};

} // namespace hv
