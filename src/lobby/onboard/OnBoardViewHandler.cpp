/*
 * Places the hole over the anchor and the balloon beside it, in the coordinates of the hole's
 * parent. The manager hands over the anchor right after creating the view, which places both at
 * once; each late frame repeats the placement. The two buttons report to the manager, which
 * destroys this view.
 */
#include "lobby/onboard/OnBoardViewHandler.h"
#include "engine/Object.h"
#include "lobby/onboard/OnBoardManager.h"
#include <algorithm>

namespace hv {

namespace {
/// The box of an object's corners in the local space of `space`.
Rect BoxIn(const Object& object, const Object& space) {
    Vec2 corners[4];
    object.CanvasCorners(corners);
    const Affine toLocal = space.ToCanvas().Inverse();
    Vec2 lo = toLocal.Apply(corners[0]), hi = lo;
    // All four corners are needed because the transform may rotate: the result is the upright box
    // around them, not the turned shape.
    for (const Vec2& corner : corners) {
        const Vec2 p = toLocal.Apply(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

/// Places `object` (a child of `parent`) with its centre at a point of the parent's local space.
void PlaceCentre(Object& object, const Object& parent, Vec2 centre, std::optional<Vec2> size = std::nullopt) {
    const Rect& r = parent.LocalRect();
    Placement p = object.Place();
    p.anchorMin = p.anchorMax = {0.5f, 0.5f};
    p.pivot = {0.5f, 0.5f};
    // With both anchors at the parent's middle, a position is an offset from that middle. For a
    // parent from x 0 to 400, a centre at 50 becomes -150.
    p.position = {centre.x - (r.x + r.w / 2), centre.y - (r.y + r.h / 2)};
    if (size) p.size = *size;
    object.SetPlacement(p);
}
} // namespace

void OnBoardViewHandler::Describe(Class<OnBoardViewHandler>& c) {
    c.Field("_Hole", &OnBoardViewHandler::_Hole);
    c.Field("_Balloon", &OnBoardViewHandler::_Balloon);
    c.Method("OnClickNext", &OnBoardViewHandler::OnClickNext);
    c.Method("OnClickSkip", &OnBoardViewHandler::OnClickSkip);
}

void OnBoardViewHandler::SetOnBoardViewStateListener(Ref<OnBoardManager> listener, int width, int height,
                                                     Ref<Object> anchor) {
    mOnBoardViewStateListener = listener;
    componentWidth = width;
    componentHeight = height;
    mAnchor = anchor;
    SetOnboardBackground();
}

// Repeated so that the hole follows an anchor that moves, for example in a scrolling list.
void OnBoardViewHandler::OnLateFrame() { SetOnboardBackground(); }

void OnBoardViewHandler::SetOnboardBackground() {
    // Without an anchor the hole and balloon stay where they last were.
    if (!_Hole || !mAnchor || !_Hole->Parent()) return;
    const Object& space = *_Hole->Parent();
    const Rect box = BoxIn(*mAnchor, space);
    const Vec2 centre{box.x + box.w / 2, box.y + box.h / 2};
    PlaceCentre(*_Hole, space, centre, Vec2{box.w + 2 * kHolePadding, box.h + 2 * kHolePadding});
    // The balloon's position is computed in the hole's parent space, so it is valid just for a
    // balloon with the same parent.
    if (!_Balloon || _Balloon->Parent().Get() != &space) return;
    const Rect& area = space.LocalRect();
    const Vec2 tip = _Balloon->Place().size;
    const bool upper = centre.y > area.y + area.h / 2;
    const float halfHole = box.h / 2 + kHolePadding + kBalloonGap + tip.y / 2;
    // The balloon goes on the side facing the middle of the area. For a box 100 high its centre
    // lies 50 plus padding, gap and half its own height from the anchor's centre.
    float y = upper ? centre.y - halfHole : centre.y + halfHole;
    // std::clamp requires the lower bound not to exceed the upper, so the balloon plus a gap on
    // both sides must fit in the area.
    float x = std::clamp(centre.x, area.x + tip.x / 2 + kBalloonGap, area.x + area.w - tip.x / 2 - kBalloonGap);
    y = std::clamp(y, area.y + tip.y / 2 + kBalloonGap, area.y + area.h - tip.y / 2 - kBalloonGap);
    PlaceCentre(*_Balloon, space, {x, y});
}

void OnBoardViewHandler::OnClickNext() {
    if (auto listener = mOnBoardViewStateListener) listener->OnBoardViewDestroy(false);
}

void OnBoardViewHandler::OnClickSkip() {
    skipOnBoard = true;
    if (auto listener = mOnBoardViewStateListener) listener->OnBoardViewDestroy(true);
}

HV_COMPONENT(OnBoardViewHandler);

} // namespace hv
