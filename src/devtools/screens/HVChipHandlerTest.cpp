/*
 * Flies coins between two points in up to three phases, run one after another by the Splash task:
 * one group, several groups, then sets with their own delays. A phase whose field is empty is
 * skipped. A start from the scene's markers and a start by a caller both pass through
 * StartAnimation.
 */
#include "devtools/screens/HVChipHandlerTest.h"
#include "engine/Object.h"

namespace hv {

HV_COMPONENT(HVChipHandlerTest);

using Self = HVChipHandlerTest;

void Self::Describe(Class<Self>& c) {
    c.Extends<HVChipAnimationHandler>();
    c.Field("coinAnimGroup", &Self::_CoinAnimGroup);
    c.Field("from", &Self::_From);
    c.Field("to", &Self::_To);
    c.Field("startOnFirstFrame", &Self::_StartOnFirstFrame);
}

void Self::OnFirstFrame() {
    if (_StartOnFirstFrame && _From && _To) Start(StartAfterLayout());
}

Task Self::StartAfterLayout() {
    // The markers have their places once the scene has been laid out.
    co_await NextFrame();
    // Tested again because a frame has passed since OnFirstFrame, and a marker may have gone in
    // it.
    if (!_From || !_To) co_return;
    auto props = std::make_shared<ZentAnimationProperties>();
    props->StartPosition = CanvasPositionOf(*_From);
    props->EndPosition = CanvasPositionOf(*_To);
    StartAnimation(nullptr, Args{Value(props)});
}

void Self::StartAnimation(Ref<Component> cb, const Args& args) {
    callback = cb;
    // With no arguments, or a first one of another type, no splash starts, though `callback` has
    // already been replaced.
    auto props = args.Empty() ? nullptr : args[0].As<ZentAnimationProperties>();
    if (props) Start(Splash(props->StartPosition, props->EndPosition), "splash");
}

Task Self::Splash(Vec2 start, Vec2 end) {
    co_await NextFrame();
    ShowAt(_headerCoin, end);
    if (_coinGroup) {
        co_await Fly(_coinGroup, start, end);
        co_await Complete(false);
    }
    if (!_coinGroups.empty()) {
        ShowAt(_SpawnFlare, start);
        ShowAt(_ReceiveFlare, end);
        if (_Animator) _Animator->SetActive(true);
        for (auto& group : _coinGroups) {
            // Flights are started, not awaited, so they overlap: with a delay of 0.2, three groups
            // leave at 0, 0.2 and 0.4 seconds. An empty group still uses up its delay.
            if (group) Start(Fly(group, start, end), "flight");
            co_await Seconds(delay);
        }
        co_await Seconds(animationDuration);
        // Started without waiting, so the sets below do not wait for the report.
        Start(Complete(false), "complete");
        if (_Animator) _Animator->SetActive(false);
    }
    if (!_CoinAnimGroup.empty()) {
        ShowAt(_SpawnFlare, start);
        ShowAt(_ReceiveFlare, end);
        if (_Animator) _Animator->SetActive(true);
        for (auto& set : _CoinAnimGroup) {
            if (set.animObject) Start(Fly(set.animObject, start, end), "flight");
            // The wait follows the takeoff, so a set's delay holds back the next one: with delays
            // 0.5 and 1, the sets leave at 0 and 0.5 seconds.
            co_await Seconds(set.delay);
        }
        co_await Seconds(animationDuration);
        if (_Animator) _Animator->SetActive(false);
    }
    Destroy(Owner());
}

} // namespace hv
