#pragma once
// The chip animations' common ground: the starter's callback, the properties that carry where chips take off and
// land (canvas positions), and the base classes that starters talk to.
//
// A starter puts the template under a canvas, then calls StartAnimation(itself, {properties}); it hears
// ZentAnimationComplete exactly once per start, and shows the new balance then.
#include "base/Value.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Registry.h"
#include "engine/anim/Curve.h"

namespace hv {

class IZentAnimationCallback {
public:
    virtual ~IZentAnimationCallback() = default;
    virtual void ZentAnimationComplete() = 0;
    /// An early notice; none of the chip animations raises it.
    virtual void ZentAnimationPreComplete() {}
};

enum class ZtAnimationKeys : int32_t { Default = 0, Sheen = 1, Flying = 2, FlyingSingleChip = 3 };

/// Where the chips take off and land, in canvas units, and which template the starter picked.
struct ZentAnimationProperties : Record {
    Vec2 StartPosition;
    Vec2 EndPosition;
    ZtAnimationKeys AnimationKey = ZtAnimationKeys::Default;
};

/// Puts an object's pivot at a canvas point (its anchors collapse to their minimum).
void PlaceAtCanvas(Object& o, Vec2 canvasPoint);
/// The canvas point of an object's pivot, as of the last layout.
Vec2 CanvasPositionOf(const Object& o);
/// Where the pointer touched an object, as a canvas point: the pointer's last place when it lies on the object,
/// else (a click made without the pointer) the object's centre.
Vec2 TouchPointOn(const Object& o);

class ZentAbstractAnimation : public Component {
public:
    static void Describe(Class<ZentAbstractAnimation>&) {}
    /// `callback` is the starter: a component implementing IZentAnimationCallback (anything else is not told).
    virtual void StartAnimation(Ref<Component> callback, const Args& args) = 0;
    /// The chip animations cannot be stopped: they run to their end and remove themselves. Throws.
    virtual void StopAnimation();

protected:
    void RaiseComplete() const;
    Ref<Component> callback;
};

/// Base of the emoji and gift animations, which take their own arguments.
class ZtAbstractAnimationHandler : public Component {
public:
    static void Describe(Class<ZtAbstractAnimationHandler>&) {}
    void SetCallback(Ref<Component> c) { callback = c; }
    const Ref<Component>& Callback() const { return callback; }
    virtual void StartAnimation(const Args& args) = 0;
    virtual void StopAnimation(const Args& args) = 0;

protected:
    Ref<Component> callback;
};

/// One step of a flight: an object moved (or shown) after a delay for a duration, eased by a curve.
/// In a template: "#object,startDelay,duration[,curve]".
struct ZtAnimationInfo {
    float startDelay = 0;
    float animationDuration = 0;
    Curve animationCurve = Curve::Linear();
    Ref<Object> animationReference;
    Vec2 startPosition;
    Vec2 endPosition;
};

template <> struct FieldTraits<ZtAnimationInfo> {
    static void Parse(std::string_view t, ZtAnimationInfo& out, FieldContext& ctx);
};

} // namespace hv
