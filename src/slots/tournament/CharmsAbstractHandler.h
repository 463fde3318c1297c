#pragma once
// The animator of the spin-progress meters. It takes the two meters (solo, tournament) and moves whichever is
// active to the percentages it is given; only the newest percentage is kept, and the meter always converges on it.
#include "app/core/AssetParser.h"
#include "engine/anim/Curve.h"

namespace hv {

class CharmsMeterObj;

class CharmsAbstractHandler : public AssetParser {
public:
    static void Describe(Class<CharmsAbstractHandler>& c);

    float AnimationTime = 1;
    Curve _animationCurve;
    Ref<CharmsMeterObj> soloObj;
    Ref<CharmsMeterObj> tourneyObj;

    virtual void AnimateCharms(float percentage) = 0;
    /// Shows the current percentage again on whichever meter is now active.
    virtual void UpdateCharms() = 0;
    virtual void FillChramsObjects(Ref<CharmsMeterObj> solo, Ref<CharmsMeterObj> tourney);

    /// Data: exactly [solo meter, tournament meter]; any other list is ignored.
    void SetAsset(Value target, const Args& dataList) override;
    void Reset() override { AnimateCharms(0); }
    void DeInit() override {}

    // Reading, for tests.
    bool IsAnimating() const { return isCharmsAnimating || isResetAnimation; }

protected:
    /// Whether the meter is on show.
    static bool Shows(const Ref<CharmsMeterObj>& meter);
    /// The meter on show, solo first; empty when neither is.
    Ref<CharmsMeterObj> ActiveMeter() const;

    Ref<CharmsMeterObj> charmsSolo;
    Ref<CharmsMeterObj> charmsTourney;
    bool isCharmsAnimating = false;
    bool isResetAnimation = false;
    float mCurrentPercentage = 0;
};

} // namespace hv
