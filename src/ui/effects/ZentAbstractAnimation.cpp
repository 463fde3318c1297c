/*
 * Converts between canvas points and an object's placement, reports the end of an animation to its
 * starter, and reads flight steps from template text.
 */
#include "ui/effects/ZentAbstractAnimation.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include <stdexcept>

namespace hv {

void PlaceAtCanvas(Object& o, Vec2 canvasPoint) {
    Ref<Object> parent = o.Parent();
    if (!parent) {
        o.SetPosition(canvasPoint);
        return;
    }
    Vec2 local = parent->ToCanvas().Inverse().Apply(canvasPoint);
    const Rect& r = parent->LocalRect();
    Placement p = o.Place();
    p.anchorMax = p.anchorMin;
    // The position counts from the anchor, not from the parent's origin: with r.x = -50, r.w = 100
    // and an anchor of 0, a local x of 30 becomes 80.
    Vec2 anchor{r.x + p.anchorMin.x * r.w, r.y + p.anchorMin.y * r.h};
    p.position = local - anchor;
    o.SetPlacement(p);
}

Vec2 CanvasPositionOf(const Object& o) { return o.ToCanvas().Apply({}); }

Vec2 TouchPointOn(const Object& o) {
    Vec2 touch = Engine::Get().GetUi().PointerPosition(o.GetInParent<Canvas>());
    return o.LocalRect().Contains(o.ToCanvas().Inverse().Apply(touch)) ? touch : o.CanvasCenter();
}

void ZentAbstractAnimation::StopAnimation() { throw std::logic_error("a chip animation cannot be stopped"); }

void ZentAbstractAnimation::RaiseComplete() const {
    if (!callback) return;
    // A callback of another type is passed over silently.
    if (auto* c = dynamic_cast<IZentAnimationCallback*>(callback.Get())) c->ZentAnimationComplete();
}

void FieldTraits<ZtAnimationInfo>::Parse(std::string_view t, ZtAnimationInfo& out, FieldContext& ctx) {
    auto parts = fields::Split(t, ',');
    if (parts.size() < 3) ctx.Fail("a flight step is '#object,startDelay,duration[,curve]': '" + std::string(t) + "'");
    FieldTraits<Ref<Object>>::Parse(parts[0], out.animationReference, ctx);
    out.startDelay = fields::ParseFloat(parts[1], ctx);
    out.animationDuration = fields::ParseFloat(parts[2], ctx);
    if (parts.size() < 4) return;
    // A curve's text may itself hold commas, so it is taken whole from behind the third one:
    // "#chip,0.2,0.5,a,b" yields "a,b".
    size_t at = 0;
    for (int i = 0; i < 3; ++i)
        at = t.find(',', at) + 1;
    FieldTraits<Curve>::Parse(fields::Trim(t.substr(at)), out.animationCurve, ctx);
}

} // namespace hv
