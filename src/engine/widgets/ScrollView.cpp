/*
 * Moves a content object under a viewport by drag, wheel, scroll bars and code, and reports its
 * moves. Pointer handlers and setters work out a position, which reaches the content through
 * SetContentPosition, where unscrolled axes are held still. Offset is the shared edge rule: drag,
 * wheel and OnFrame apply the correction it gives. OnFrame samples velocity during a drag and
 * afterwards plays out inertia or the spring; OnLateFrame then updates the bars and fires
 * onValueChanged. Y grows upwards, so showing the top means moving the content down.
 */
#include "engine/widgets/ScrollView.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/widgets/Geometry.h"
#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/ScrollBar.h"
#include <cmath>

namespace hv {

namespace {
constexpr float kStopSpeed = 1; // units a second below which inertia stops
// How fast the drag velocity follows the newest sample: a frame of 0.02 s gives that sample a
// weight of 0.2, which evens out jitter.
constexpr float kDragVelocityBlend = 10;
constexpr float kRubber = 0.55f;
constexpr float kSettle = 0.05f; // units from the edge at which a spring-back ends
// A move smaller than this (in units) is not reported. Moves are compared in units, not as normalised positions: a
// step of a few units along a very long content is a tiny normalised change, and lists must see every one of them.
constexpr float kNotifyEpsilon = 1e-3f;

bool Near(const Rect& a, const Rect& b) {
    return std::fabs(a.x - b.x) < kNotifyEpsilon && std::fabs(a.y - b.y) < kNotifyEpsilon &&
           std::fabs(a.w - b.w) < kNotifyEpsilon && std::fabs(a.h - b.h) < kNotifyEpsilon;
}

// Turns an overshoot into the smaller one shown, which nears viewSize but never reaches it. With a
// view of 400, 100 past the edge shows as about 48. The sign of `over` is kept.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(over) * kRubber / viewSize + 1)) * viewSize * (over < 0 ? -1.f : 1.f);
}

// A damped spring step: `decay` approximates exp(-x), so large frame times stay stable. `velocity`
// is read and rewritten, and must be kept by the caller between frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime, x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // A step that would pass the target lands on it and stops, so the spring cannot swing to the
    // other side.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

// Returns a reference, because OnFrame's loop writes velocity and position back through it.
float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float AxisOf(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
} // namespace

void ScrollView::Describe(Class<ScrollView>& c) {
    c.Field("content", &ScrollView::content);
    c.Field("viewport", &ScrollView::viewport);
    c.Field("horizontal", &ScrollView::horizontal);
    c.Field("vertical", &ScrollView::vertical);
    c.Field("inertia", &ScrollView::inertia);
    c.Field("elastic", &ScrollView::elastic);
    c.Field("elasticity", &ScrollView::elasticity);
    c.Field("decelerationRate", &ScrollView::decelerationRate);
    c.Field("scrollSensitivity", &ScrollView::scrollSensitivity);
    c.Field("horizontalScrollbar", &ScrollView::horizontalScrollbar);
    c.Field("verticalScrollbar", &ScrollView::verticalScrollbar);
    c.Field("onValueChanged", &ScrollView::onValueChanged);
    c.Field("onDragFinished", &ScrollView::onDragFinished);
    c.Method("StopMovement", &ScrollView::StopMovement);
    c.Method("SetVerticalNormalized", &ScrollView::SetVerticalNormalized);
    c.Method("SetHorizontalNormalized", &ScrollView::SetHorizontalNormalized);
}

void ScrollView::OnCreated() {
    if (content && content->Parent() != Viewport())
        LogWarning("widgets", "scroll view '{}': its content should be a child of its viewport", Name());
    if (horizontalScrollbar)
        horizontalScrollbar->onValueChanged.Add(Callback<float>::Bind(this, &ScrollView::OnHorizontalBar));
    if (verticalScrollbar)
        verticalScrollbar->onValueChanged.Add(Callback<float>::Bind(this, &ScrollView::OnVerticalBar));
    // Gives the first drag sample a real starting point; from zero it would read as a huge
    // velocity.
    if (content) mPrevPosition = content->Place().position;
}

Ref<Object> ScrollView::Viewport() const { return viewport ? viewport : Owner(); }

Rect ScrollView::ViewRect() const { return Viewport()->LocalRect(); }

// The content is resolved against the viewport's rectangle, which is why it has to be the
// viewport's direct child.
Rect ScrollView::ContentRect() const {
    if (!content) return {};
    return geometry::RectInParent(*content, ViewRect());
}

// An axis that does not scroll yields 0. For a view spanning 0..400 and content 300 high at y = 0,
// the top is 300, so offset.y is 100 and the content ends up against the top edge.
Vec2 ScrollView::Offset(Vec2 delta) const {
    Vec2 offset;
    if (!content) return offset;
    Rect c = ContentRect(), v = ViewRect();
    c.x += delta.x;
    c.y += delta.y;
    if (horizontal) {
        // Counting narrow content as wide as the view leaves it a single resting place, so a shift
        // either way is corrected.
        float right = c.x + std::max(c.w, v.w); // smaller content keeps to the left
        if (c.x > v.x)
            offset.x = v.x - c.x;
        else if (right < v.x + v.w)
            offset.x = v.x + v.w - right;
    }
    if (vertical) {
        float top = c.y + c.h, bottom = top - std::max(c.h, v.h); // smaller content keeps to the top
        if (top < v.y + v.h)
            offset.y = v.y + v.h - top;
        else if (bottom > v.y)
            offset.y = v.y - bottom;
    }
    return offset;
}

// Not clamped: during an elastic overshoot the result leaves 0..1. With content 1000 high in a
// view of 400, 600 is hidden; a content bottom 600 below the view's gives 1, level bottoms give 0.
Vec2 ScrollView::NormalizedPosition() const {
    Rect c = ContentRect(), v = ViewRect();
    auto axis = [](float cMin, float cSize, float vMin, float vSize) {
        float hidden = cSize - vSize;
        if (hidden <= 0.001f) return 0.f;
        return (vMin - cMin) / hidden;
    };
    Vec2 n{axis(c.x, c.w, v.x, v.w), axis(c.y, c.h, v.y, v.h)};
    if (c.h <= v.h) n.y = 1; // smaller content sits at the top
    return n;
}

void ScrollView::SetHorizontalNormalized(float x) {
    Rect c = ContentRect(), v = ViewRect();
    float target = v.x - x * std::max(0.f, c.w - v.w);
    mVelocity.x = 0;
    MoveContent({target - c.x, 0});
}

// The inverse of NormalizedPosition. `y` is not clamped; a value beyond 0..1 puts the content past
// its edge, and OnFrame brings it back. Clearing the velocity keeps leftover inertia from carrying
// the content off the requested place.
void ScrollView::SetVerticalNormalized(float y) {
    Rect c = ContentRect(), v = ViewRect();
    float target = v.y - y * std::max(0.f, c.h - v.h);
    if (c.h <= v.h) target = v.y + v.h - c.h;
    mVelocity.y = 0;
    MoveContent({0, target - c.y});
}

void ScrollView::SetNormalizedPosition(Vec2 p) {
    SetHorizontalNormalized(p.x);
    SetVerticalNormalized(p.y);
}

void ScrollView::MoveContent(Vec2 delta) {
    if (!content) return;
    SetContentPosition(content->Place().position + delta);
}

// Requires content. Callers may pass movement on both axes, since the one that does not scroll
// keeps its present value here.
void ScrollView::SetContentPosition(Vec2 p) {
    if (!horizontal) p.x = content->Place().position.x;
    if (!vertical) p.y = content->Place().position.y;
    content->SetPosition(p);
}

Vec2 ScrollView::ToViewport(Vec2 canvas) const { return Viewport()->ToCanvas().Inverse().Apply(canvas); }

bool ScrollView::OnBeginDrag(const PointerEvent& e) {
    if (!content) return false;
    Vec2 d = e.position - e.pressPosition;
    if (!horizontal && std::fabs(d.x) > std::fabs(d.y)) return false;
    if (!vertical && std::fabs(d.y) > std::fabs(d.x)) return false;
    mDragging = true;
    // Measured from the press, not from where the drag was recognised, so the content stays under
    // the finger.
    mPointerStart = ToViewport(e.pressPosition);
    mContentStart = content->Place().position;
    mVelocity = {};
    onDragBegun.Invoke(e);
    return true;
}

void ScrollView::OnDrag(const PointerEvent& e) {
    if (!mDragging || !content) return;
    // Worked out from the start of the drag, not step by step, so clamping or resistance in one
    // event leaves no error in the next.
    Vec2 pos = mContentStart + (ToViewport(e.position) - mPointerStart);
    Vec2 offset = Offset(pos - content->Place().position);
    pos = pos + offset;
    if (elastic) {
        Rect v = ViewRect();
        // `offset` points back inside, so subtracting the damped part leaves the content a little
        // outside. Pulled 100 too far right in a view of 400, offset.x is -100 and the content
        // rests about 48 past the edge.
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, v.w);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, v.h);
    }
    SetContentPosition(pos);
}

void ScrollView::OnEndDrag(const PointerEvent& e) {
    if (!mDragging) return;
    // Cleared before the events, so listeners that snap to a page already see the drag as over.
    // The velocity is kept for OnFrame to play out.
    mDragging = false;
    onDragEnded.Invoke(e);
    onDragFinished.Invoke();
}

bool ScrollView::OnScroll(const PointerEvent& e) {
    if (!content) return false;
    // The ordinary wheel turns a sideways-only view only when nothing around it scrolls up and down: a row of the
    // lobby's list leaves it to the list.
    const bool sidewaysOnly = horizontal && !vertical;
    if (sidewaysOnly && e.wheel.x == 0 && InsideVerticalScroll()) return false;
    // A positive wheel.y moves the content down and so reveals what is above: one step at the
    // default sensitivity is 60 units.
    Vec2 delta{0, -e.wheel.y * scrollSensitivity};
    if (sidewaysOnly) delta = {e.wheel.y * scrollSensitivity, 0};
    delta.x += e.wheel.x * scrollSensitivity;
    Vec2 pos = content->Place().position + delta;
    // The wheel stops at the edge even when the view is elastic. The event counts as taken even if
    // nothing moved.
    pos = pos + Offset(pos - content->Place().position);
    mVelocity = {};
    SetContentPosition(pos);
    return true;
}

bool ScrollView::InsideVerticalScroll() const {
    // A surrounding view without content is passed over, as its OnScroll would refuse the wheel.
    for (Object* o = Obj().Parent().Get(); o; o = o->Parent().Get())
        if (auto around = o->Get<ScrollView>(); around && around->vertical && around->content) return true;
    return false;
}

// mPrevPosition is refreshed on each path that has content, so the next drag sample covers one
// frame's movement and not an older jump.
void ScrollView::OnFrame() {
    if (!content) return;
    float dt = Engine::Get().GetClock().UnscaledDelta();
    Vec2 pos = content->Place().position;
    if (mDragging) {
        if (inertia) mVelocity = Lerp(mVelocity, (pos - mPrevPosition) / dt, dt * kDragVelocityBlend);
        mPrevPosition = pos;
        return;
    }
    Vec2 offset = Offset({});
    if (offset == Vec2{} && mVelocity == Vec2{}) {
        mPrevPosition = pos;
        return;
    }
    for (int axis = 0; axis < 2; ++axis) {
        float& v = Axis(mVelocity, axis);
        float& p = Axis(pos, axis);
        float off = AxisOf(offset, axis);
        // Past the edge the spring takes over from inertia but starts with its velocity, so a
        // fling runs on a little before it turns back.
        if (elastic && off != 0) {
            float target = p + off;
            p = SmoothDamp(p, target, v, elasticity, dt);
            // The spring only creeps up on its target, so the last fraction is snapped to let the
            // view come to rest.
            if (std::fabs(target - p) < kSettle) p = target, v = 0;
        } else if (inertia) {
            // Raising to the power dt makes the slowdown independent of frame rate: at 0.135, a
            // speed of 1000 is 135 after a second, however many frames that took.
            v *= std::pow(decelerationRate, dt);
            if (std::fabs(v) < kStopSpeed) v = 0;
            p += v * dt;
        } else {
            v = 0;
        }
    }
    if (!elastic) {
        Vec2 clamp = Offset(pos - content->Place().position);
        pos = pos + clamp;
        if (clamp.x != 0) mVelocity.x = 0;
        if (clamp.y != 0) mVelocity.y = 0;
    }
    SetContentPosition(pos);
    // Read back rather than copied from `pos`, because SetContentPosition may have held an axis.
    mPrevPosition = content->Place().position;
}

void ScrollView::OnLateFrame() {
    // Pending layout runs first, so the rectangles compared below include its result.
    LayoutElement::RunPending();
    if (!content) return;
    UpdateBars();
    Rect c = ContentRect(), v = ViewRect();
    // Compared with the last reported state, not the last frame, so a drift too slow to notice in
    // one frame still adds up to a report. A resized viewport counts as well.
    if (mLastNotified && Near(mLastNotified->first, c) && Near(mLastNotified->second, v)) return;
    bool first = !mLastNotified;
    mLastNotified = std::pair{c, v};
    // The first pass only records the starting state, so merely showing a view fires nothing.
    if (!first) onValueChanged.Invoke(NormalizedPosition());
}

// The bars are set without notifying; otherwise their events would come back through
// SetVerticalNormalized and its twin, which clear the velocity and would end inertia and springs.
// For content of 1000 in a view of 400 the size passed is 0.4; empty content gives 1.
void ScrollView::UpdateBars() {
    Rect c = ContentRect(), v = ViewRect();
    Vec2 n = NormalizedPosition();
    if (horizontalScrollbar)
        horizontalScrollbar->SetWithoutNotify(std::clamp(n.x, 0.f, 1.f), c.w > 0 ? std::min(1.f, v.w / c.w) : 1.f);
    if (verticalScrollbar)
        verticalScrollbar->SetWithoutNotify(std::clamp(n.y, 0.f, 1.f), c.h > 0 ? std::min(1.f, v.h / c.h) : 1.f);
}

HV_COMPONENT(ScrollView);

} // namespace hv
