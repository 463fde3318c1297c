#pragma once
// A test scene's coin splash: the lobby's splash (one group, then several one after another) followed by sets of
// groups that each take off after a delay of their own; then it removes itself, ending whatever is still waiting
// (a completion report of the several groups that has not come yet is not delivered). Stopping is not supported.
//
// In the scene, `_From` and `_To` mark where the coins take off and land; with `_StartOnFirstFrame` the splash
// starts by itself, reporting to nobody.
#include "ui/effects/ChipAnimSet.h"
#include "ui/effects/HVChipAnimationHandler.h"
#include <vector>

namespace hv {

class HVChipHandlerTest final : public HVChipAnimationHandler {
public:
    static void Describe(Class<HVChipHandlerTest>& c);

    std::vector<ChipAnimSet> _CoinAnimGroup; // each takes off its delay after the one before
    Ref<Object> _From, _To;
    bool _StartOnFirstFrame = false;

    void OnFirstFrame() override;
    void StartAnimation(Ref<Component> callback, const Args& args) override;

private:
    Task StartAfterLayout();
    Task Splash(Vec2 start, Vec2 end);
};

} // namespace hv
