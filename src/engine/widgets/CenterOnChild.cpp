#include "engine/widgets/CenterOnChild.h"
#include "engine/Engine.h"
#include "engine/widgets/Geometry.h"
#include "engine/widgets/ScrollView.h"
#include <cmath>

namespace hv {

namespace {
constexpr float kArrived = 0.5f; // units
}

void CenterOnChild::Describe(Class<CenterOnChild>& c) {
    c.Field("springStrength", &CenterOnChild::springStrength);
    c.Field("nextPageThreshold", &CenterOnChild::nextPageThreshold);
    c.Field("onCenter", &CenterOnChild::onCenter);
    c.Method("Recenter", &CenterOnChild::Recenter);
}

void CenterOnChild::OnCreated() {
    mScroll = Get<ScrollView>();
    if (mScroll) mScroll->onDragFinished.Add(Callback<>::Bind(this, &CenterOnChild::Recenter));
}

Vec2 CenterOnChild::ViewCentre() const { return mScroll->ViewRect().Center(); }

Vec2 CenterOnChild::CentreOf(const Object& child) const {
    Rect c = mScroll->ContentRect();
    const Placement& p = mScroll->content->Place();
    Rect local{-p.pivot.x * c.w, -p.pivot.y * c.h, c.w, c.h};
    Rect r = geometry::RectInParent(child, local);
    Vec2 pivotAt{c.x + p.pivot.x * c.w, c.y + p.pivot.y * c.h};
    return pivotAt + r.Center();
}

void CenterOnChild::Recenter() {
    if (!mScroll || !mScroll->content) return;
    Vec2 centre = ViewCentre();
    std::vector<Ref<Object>> kids;
    for (auto& ch : mScroll->content->Children())
        if (ch->ActiveSelf() && !ch->IsDestroying()) kids.push_back(ch);
    if (kids.empty()) return;
    Vec2 dragged = mScroll->content->Place().position - mDragStart;
    // The child nearest the centre with the content shifted by `by` from where it is now.
    auto nearest = [&](Vec2 by) {
        size_t best = 0;
        float bestDistance = 1e30f;
        for (size_t i = 0; i < kids.size(); ++i) {
            float d = (CentreOf(*kids[i]) + by - centre).Length();
            if (d < bestDistance) bestDistance = d, best = i;
        }
        return best;
    };
    size_t best = nearest({});
    float along = mScroll->horizontal ? dragged.x : dragged.y;
    // A short drag still turns the page: the child it started on is still the nearest one, so step past it. This holds
    // for the very first drag too, before anything has been centred.
    if (nextPageThreshold > 0 && std::fabs(along) > nextPageThreshold && best == nearest(Vec2{} - dragged)) {
        // Content dragged left (or up) shows what comes after.
        bool forward = mScroll->horizontal ? along < 0 : along > 0;
        if (forward && best + 1 < kids.size())
            ++best;
        else if (!forward && best > 0)
            --best;
    }
    CenterOn(kids[best]);
}

void CenterOnChild::CenterOn(Ref<Object> child) {
    if (!mScroll || !mScroll->content || !child) return;
    Vec2 shift = ViewCentre() - CentreOf(*child);
    if (!mScroll->horizontal) shift.x = 0;
    if (!mScroll->vertical) shift.y = 0;
    mGoal = mScroll->content->Place().position + shift + mScroll->Offset(shift); // never past the edges
    mTarget = child;
    mMoving = true;
    mScroll->StopMovement();
}

void CenterOnChild::OnFrame() {
    if (!mScroll || !mScroll->content) return;
    bool dragging = mScroll->IsDragging();
    if (dragging) mMoving = false;
    if (!mMoving) {
        if (!dragging) mDragStart = mScroll->content->Place().position; // where the next drag starts from
        return;
    }
    mScroll->StopMovement();
    float dt = Engine::Get().GetClock().UnscaledDelta();
    Vec2 pos = mScroll->content->Place().position;
    Vec2 next = Lerp(pos, mGoal, 1 - std::exp(-springStrength * dt));
    if ((mGoal - next).Length() < kArrived) next = mGoal;
    mScroll->content->SetPosition(next);
    if (next != mGoal) return;
    mMoving = false;
    mCentered = mTarget;
    onCenter.Invoke(mCentered);
}

HV_COMPONENT(CenterOnChild);

} // namespace hv
