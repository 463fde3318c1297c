/*
 * Plays the coin splash as a chain of tasks. StartAnimation reads the positions and starts Splash,
 * which either awaits a single Fly or starts one Fly per group, staggered, and waits out the last.
 * Complete then adds a pause and tells the starter. Without usable properties, NothingToFly takes
 * the place of the whole chain.
 */
#include "ui/effects/HVChipAnimationHandler.h"
#include "engine/Engine.h"

namespace hv {

void HVChipAnimationHandler::Describe(Class<HVChipAnimationHandler>& c) {
    c.Extends<ZentAbstractAnimation>();
    c.Field("headerCoin", &HVChipAnimationHandler::_headerCoin);
    c.Field("coinGroup", &HVChipAnimationHandler::_coinGroup);
    c.Field("animationDuration", &HVChipAnimationHandler::animationDuration);
    c.Field("coinGroups", &HVChipAnimationHandler::_coinGroups);
    c.Field("delay", &HVChipAnimationHandler::delay);
    c.Field("spawnFlare", &HVChipAnimationHandler::_SpawnFlare);
    c.Field("receiveFlare", &HVChipAnimationHandler::_ReceiveFlare);
    c.Field("animator", &HVChipAnimationHandler::_Animator);
    c.Field("startIncrement", &HVChipAnimationHandler::_startIncrement);
}
HV_COMPONENT(HVChipAnimationHandler);

void HVChipAnimationHandler::ShowAt(const Ref<Object>& o, Vec2 at) {
    if (!o) return;
    PlaceAtCanvas(*o, at);
    o->SetActive(true);
}

void HVChipAnimationHandler::StartAnimation(Ref<Component> cb, const Args& args) {
    callback = cb;
    // Only the first argument is looked at; one of another type counts as no properties.
    auto props = args.Empty() ? nullptr : args[0].As<ZentAnimationProperties>();
    if (!props) {
        // Nowhere to fly: the starter still hears the completion, once, so it shows the new balance.
        Start(NothingToFly(), "splash");
        return;
    }
    Start(Splash(props->StartPosition, props->EndPosition), "splash");
}

Task HVChipAnimationHandler::NothingToFly() {
    co_await NextFrame();
    RaiseComplete();
    Destroy(Owner());
}

Task HVChipAnimationHandler::Splash(Vec2 start, Vec2 end) {
    co_await NextFrame();
    ShowAt(_headerCoin, end);
    // A single group takes precedence: when it is set, `_coinGroups`, the flares and the animator
    // object are not touched.
    if (_coinGroup) {
        co_await Fly(_coinGroup, start, end);
        co_await Complete(false);
        co_return;
    }
    if (_coinGroups.empty()) {
        RaiseComplete();
        Destroy(Owner());
        co_return;
    }
    ShowAt(_SpawnFlare, start);
    ShowAt(_ReceiveFlare, end);
    if (_Animator) _Animator->SetActive(true);
    // The flights are started without being awaited, so they overlap. With three groups, a delay
    // of 0.05 and a duration of 3, they take off at about 0.05, 0.10 and 0.15 seconds, the wait
    // below ends near 3.15, and a `_startIncrement` of 1 puts the completion near 4.15.
    for (auto& group : _coinGroups) {
        co_await Seconds(delay);
        if (group) Start(Fly(group, start, end), "flight");
    }
    co_await Seconds(animationDuration);
    // Started rather than awaited, so the animator object is hidden now and not after the
    // completion pause.
    Start(Complete(true), "complete");
    if (_Animator) _Animator->SetActive(false);
}

Task HVChipAnimationHandler::Fly(Ref<Object> group, Vec2 start, Vec2 end) {
    if (!group) co_return;
    ShowAt(group, start);
    // The position is set before time advances, so the first one is exactly the start. With steps
    // of 0.25 the group is placed at 0, 0.25, 0.5 and 0.75 of the way, then hidden without being
    // placed on the end itself.
    float t = 0;
    // A group may be removed while it flies (with its screen, say): the flight just ends.
    while (t < 1 && group) {
        PlaceAtCanvas(*group, {LerpUnclamped(start.x, end.x, t), LerpUnclamped(start.y, end.y, t)});
        t += Engine::Get().GetClock().Delta() / animationDuration;
        co_await NextFrame();
    }
    if (group) group->SetActive(false);
}

Task HVChipAnimationHandler::Complete(bool removeAfter) {
    co_await Seconds(_startIncrement);
    RaiseComplete();
    if (removeAfter) Destroy(Owner());
}

} // namespace hv
