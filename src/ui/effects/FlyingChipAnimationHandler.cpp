/*
 * Runs a chip flight as several tasks side by side. StartAnimation starts Lifetime, which reports
 * completion and later destroys the template, and Flight, which starts one FlyStep for each flying
 * entry and one Spark for each effect entry. Nothing waits for those steps to finish: the lifetime
 * alone decides when the template goes.
 */
#include "ui/effects/FlyingChipAnimationHandler.h"
#include "engine/Engine.h"
#include <algorithm>

namespace hv {

void FlyingChipAnimationHandler::Describe(Class<FlyingChipAnimationHandler>& c) {
    c.Extends<ZentAbstractAnimation>();
    c.Field("animationRoot", &FlyingChipAnimationHandler::_animationRootGo);
    c.Field("animationDuration", &FlyingChipAnimationHandler::_animationDuration);
    c.Field("flyingAnimation", &FlyingChipAnimationHandler::_flyingAnimation);
    c.Field("starEffect", &FlyingChipAnimationHandler::_starEffect);
    c.Field("endEffect", &FlyingChipAnimationHandler::_endEffect);
}
HV_COMPONENT(FlyingChipAnimationHandler);

void FlyingChipAnimationHandler::StartAnimation(Ref<Component> cb, const Args& args) {
    callback = cb;
    std::shared_ptr<ZentAnimationProperties> props;
    // If several arguments carry properties, the last one wins.
    for (auto& a : args)
        if (auto p = a.As<ZentAnimationProperties>()) props = p;
    // The completion is raised once, by the lifetime, with or without properties.
    Start(Lifetime(), "life");
    Start(Flight(props), "flight");
}

Task FlyingChipAnimationHandler::Lifetime() {
    RaiseComplete();
    // A duration of 2 gives a life of 1.4 seconds.
    co_await Seconds(_animationDuration > 0 ? _animationDuration * kLifeShare : kDefaultLife);
    if (_animationRootGo) Destroy(_animationRootGo);
    Destroy(Owner());
}

Task FlyingChipAnimationHandler::Flight(std::shared_ptr<ZentAnimationProperties> p) {
    if (!p) {
        Destroy(Owner());
        co_return;
    }
    co_await NextFrame();
    for (size_t i = 0; i < _flyingAnimation.size(); ++i) {
        // The positions are stored in the entry before its step starts, because FlyStep takes only
        // an index and reads them from there.
        _flyingAnimation[i].startPosition = p->StartPosition;
        _flyingAnimation[i].endPosition = p->EndPosition;
        Start(FlyStep(i), "fly");
    }
    for (auto& e : _starEffect)
        Start(Spark(&e, p->StartPosition), "spark");
    for (auto& e : _endEffect)
        Start(Spark(&e, p->EndPosition), "spark");
}

Task FlyingChipAnimationHandler::FlyStep(size_t index) {
    co_await NextFrame();
    const ZtAnimationInfo& info = _flyingAnimation[index];
    auto ref = info.animationReference;
    if (!ref) co_return;
    co_await Seconds(info.startDelay);
    if (!ref) co_return; // removed while it waited
    ref->SetActive(true);
    // A duration of zero or less counts as one second, which also keeps the division below valid.
    float d = info.animationDuration > 0 ? info.animationDuration : 1;
    float t = 0;
    // Time advances before the curve is read, and the test lets t = 1 through, so the last pass
    // has t above 1. With steps of 0.25 the curve is read at 0.25, 0.5, 0.75, 1 and 1.25.
    while (t <= 1 && ref) {
        t += Engine::Get().GetClock().Delta() / d;
        // Clamping holds a curve that overshoots between the start and end positions.
        float v = std::clamp(info.animationCurve.Evaluate(t), 0.f, 1.f);
        PlaceAtCanvas(*ref, {LerpUnclamped(info.startPosition.x, info.endPosition.x, v),
                             LerpUnclamped(info.startPosition.y, info.endPosition.y, v)});
        co_await NextFrame();
    }
    if (ref) ref->SetActive(false);
}

// `info` points into one of the effect lists, so those lists must not grow or shrink while a spark
// is waiting.
Task FlyingChipAnimationHandler::Spark(const ZtAnimationInfo* info, Vec2 at) {
    co_await NextFrame();
    auto ref = info->animationReference;
    if (!ref) co_return;
    co_await Seconds(info->startDelay);
    if (!ref) co_return; // removed while it waited
    // Placed before it is shown, so the spark does not appear at its old position.
    PlaceAtCanvas(*ref, at);
    ref->SetActive(true);
    co_await Seconds(info->animationDuration);
    if (ref) ref->SetActive(false);
}

} // namespace hv
