/*
 * Reads animation values from text and sets object properties from a clip's tracks. Apply turns
 * clip time into a position from 0 to 1 and finds each track's object; ApplyTrack then evaluates
 * the curve, mixes `from` and `to` through At and sets the property. Neither calls Check, so a
 * track should pass it beforehand: values with too few numbers would mix in the zeros of unused
 * slots.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include <algorithm>
#include <cctype>

namespace hv {

namespace {

enum class Shape { Scalar, Pair, Colour };

Shape ShapeOf(AnimProperty p) {
    switch (p) {
    case AnimProperty::Position:
    case AnimProperty::Size:
    case AnimProperty::Scale:
        return Shape::Pair;
    case AnimProperty::Color:
        return Shape::Colour;
    default:
        return Shape::Scalar;
    }
}

bool Fits(const AnimValue& v, Shape s) {
    switch (s) {
    case Shape::Scalar:
        return v.count == 1;
    case Shape::Pair:
        return v.count == 1 || v.count == 2;
    case Shape::Colour:
        return v.count == 4;
    }
    return false;
}

// Mixes component i. With from "1", to "2 4" and k 0.5, component 0 gives 1.5 and component 1
// gives 2.5.
float At(const AnimValue& from, const AnimValue& to, int i, float k) {
    // One number stands for both axes of a pair.
    float a = from.count == 1 ? from.v[0] : from.v[i];
    float b = to.count == 1 ? to.v[0] : to.v[i];
    return a * (1 - k) + b * k; // exact at both ends
}

} // namespace

void FieldTraits<AnimValue>::Parse(std::string_view t, AnimValue& out, FieldContext& ctx) {
    t = fields::Trim(t);
    // A leading '#' or letter means a colour, anything else numbers. The cast is needed because
    // isalpha is undefined for negative char values.
    if (!t.empty() && (t[0] == '#' || std::isalpha(static_cast<unsigned char>(t[0])) != 0)) {
        out = AnimValue(fields::ParseColor(t, ctx));
        return;
    }
    AnimValue v;
    for (auto part : fields::Split(t, ' ')) {
        // Doubled spaces leave empty parts; skipping them keeps "10  20" at two numbers.
        if (fields::Trim(part).empty()) continue;
        if (v.count == 4) ctx.Fail("a value takes at most four numbers: '" + std::string(t) + "'");
        v.v[static_cast<size_t>(v.count++)] = fields::ParseFloat(part, ctx);
    }
    if (v.count == 0) ctx.Fail("an empty value");
    out = v;
}

AnimationClip AnimationClip::OneCurve(AnimProperty property, Curve curve, AnimValue from, AnimValue to,
                                      float duration) {
    AnimationClip c;
    c.duration = duration;
    c.tracks.push_back({".", property, std::move(curve), from, to});
    return c;
}

// A Position track from "10" to "5 20" passes, while PositionX refuses "5 20". A value never set
// has count 0 and fits no property.
std::string AnimationClip::Check(const AnimTrack& track) {
    Shape s = ShapeOf(track.property);
    if (Fits(track.from, s) && Fits(track.to, s)) return {};
    const char* wants = s == Shape::Scalar ? "one number" : s == Shape::Pair ? "one or two numbers" : "a colour";
    return ToString(track.property) + " takes " + wants + " for 'from' and 'to'";
}

void AnimationClip::ApplyTrack(const AnimTrack& track, Object& o, float u) {
    // k may leave 0..1 when the curve overshoots: from 0 to 100 at k 1.1 gives 110.
    float k = track.curve.Evaluate(u);
    auto at = [&](int i) { return At(track.from, track.to, i, k); };
    // Single-axis properties take the other axis from the current placement, so PositionX and
    // PositionY tracks can run side by side on one object.
    const Placement& p = o.Place();
    switch (track.property) {
    case AnimProperty::Position:
        o.SetPosition({at(0), at(1)});
        break;
    case AnimProperty::PositionX:
        o.SetPosition({at(0), p.position.y});
        break;
    case AnimProperty::PositionY:
        o.SetPosition({p.position.x, at(0)});
        break;
    case AnimProperty::Size:
        o.SetSize({at(0), at(1)});
        break;
    case AnimProperty::Scale:
        o.SetScale({at(0), at(1)});
        break;
    case AnimProperty::ScaleX:
        o.SetScale({at(0), p.scale.y});
        break;
    case AnimProperty::ScaleY:
        o.SetScale({p.scale.x, at(0)});
        break;
    case AnimProperty::Rotation:
        o.SetRotation(at(0));
        break;
    case AnimProperty::Alpha: {
        auto group = o.Get<CanvasGroup>();
        if (!group) group = o.Add<CanvasGroup>();
        // An overshooting curve would otherwise push alpha outside 0..1.
        group->SetAlpha(std::clamp(at(0), 0.f, 1.f));
        break;
    }
    case AnimProperty::Color:
        // An object without a Graphic is left alone, and `missing` does not hear of it.
        if (auto g = o.Get<Graphic>()) g->SetColor({at(0), at(1), at(2), at(3)});
        break;
    }
}

void AnimationClip::Apply(Object& root, float time, std::vector<std::string>* missing) const {
    // Time 0.5 of duration 2 gives 0.25; time 3 is held at 1. Looping therefore has to be worked
    // into `time` by the caller. A duration of zero or less avoids the division and gives the end.
    float u = duration > 0 ? std::clamp(time / duration, 0.f, 1.f) : 1.f;
    // Tracks run in order, so the later of two on the same property wins.
    for (auto& track : tracks) {
        Ref<Object> target = track.target == "." ? root.Self() : root.Find(track.target);
        if (!target) {
            if (missing) missing->push_back(track.target);
            continue;
        }
        ApplyTrack(track, *target, u);
    }
}

} // namespace hv
