/*
 * Writes the three numbers of the vector tween into one chosen property of the object. Rotations
 * are rebalanced before the base class saves or uses the targets, so the saved originals already
 * describe the short way round. While the tween moves, OnFrame writes the property; the end of a
 * leg is written by Completed, because a tween that has stopped no longer counts as moving.
 */
#include "ui/tweens/ZtUITweenTransforms.h"
#include "ui/effects/ZentAbstractAnimation.h"

namespace hv {

void ZtUITweenTransforms::Describe(Class<ZtUITweenTransforms>& c) {
    c.Extends<ZtUITweenVector>();
    c.Field("ignoreRebalance", &ZtUITweenTransforms::ignoreRebalance);
    c.Field("TweenTransformProperty", &ZtUITweenTransforms::TweenTransformProperty);
    c.Field("useDefaultVector", &ZtUITweenTransforms::useDefaultVector);
    c.Field("defaultVector", &ZtUITweenTransforms::defaultVector);
}
HV_COMPONENT(ZtUITweenTransforms);

namespace {
/// Rotation on screen: the object's own and every parent's.
float WorldRotation(const Object& o) {
    float r = 0;
    for (const Object* p = &o; p; p = p->Parent().Get())
        r += p->Place().rotation;
    return r;
}
} // namespace

bool ZtUITweenTransforms::IsRotation() const {
    return TweenTransformProperty == TransformTypes::Rotation ||
           TweenTransformProperty == TransformTypes::LocalRotation;
}

// From 350 to 10 the difference is 340, so the start becomes -10 and the object turns 20 degrees
// instead of 340. A difference of exactly 180 is left as it is. The difference is taken before
// either change, so at most one of them applies.
void ZtUITweenTransforms::Rebalance() {
    if (ignoreRebalance || !IsRotation()) return;
    for (int i = 0; i < 3; ++i) {
        float d = startingVector[i] - endVector[i];
        if (d > kFullTurn / 2) startingVector[i] -= kFullTurn;
        if (d < -kFullTurn / 2) startingVector[i] += kFullTurn;
        // Only the z axis turns a flat object; the others have nothing to set.
        if (startingVector[i] == kFullTurn && i == 2) Obj().SetRotation(kAlmostFullTurn);
    }
}

void ZtUITweenTransforms::OnCreated() {
    Rebalance();
    ZtUITweenVector::OnCreated();
}

void ZtUITweenTransforms::Begin() {
    Rebalance();
    // defaultVectorSet is shared with Completed, so whichever comes first, a second Begin during
    // play or the end of a leg, makes the switch, and it happens once.
    if (isPlaying && useDefaultVector && !defaultVectorSet) {
        startingVector = defaultVector;
        defaultVectorSet = true;
    }
    ZtUITweenVector::Begin();
}

void ZtUITweenTransforms::Completed() {
    ZtUITweenVector::Completed();
    // Must come before the start is replaced below and after the base has set the result to this
    // leg's end.
    WriteProperty(vector3Results);
    if (useDefaultVector && !(startingVector == defaultVector) && !defaultVectorSet) {
        startingVector = defaultVector;
        defaultVectorSet = true;
    }
}

void ZtUITweenTransforms::OnFrame() {
    ZtUITweenVector::OnFrame();
    if (Moving()) WriteProperty(vector3Results);
}

void ZtUITweenTransforms::WriteProperty(const Vec3& v) {
    Object& o = Obj();
    switch (TweenTransformProperty) {
    case TransformTypes::Position:
        PlaceAtCanvas(o, {v.x, v.y});
        return;
    case TransformTypes::Rotation: {
        // Rotations add up along the parents, so theirs is taken off: with 30 degrees above it, an
        // object meant to stand at 90 gets 60 of its own.
        float parent = o.Parent() ? WorldRotation(*o.Parent()) : 0;
        o.SetRotation(v.z - parent);
        return;
    }
    case TransformTypes::Scale:
        o.SetScale({v.x, v.y});
        return;
    case TransformTypes::LocalPosition:
        o.SetPosition({v.x, v.y});
        return;
    case TransformTypes::LocalRotation:
        o.SetRotation(v.z);
        return;
    }
}

} // namespace hv
