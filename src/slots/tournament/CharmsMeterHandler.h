#pragma once
// The spin-progress meter of a slot screen: the count towards the target as text on the solo and tournament
// panels, and the meters, moved by an animator made from the common pop-up configuration on first use. It follows
// ShowCharms and UpdateCharms, whose payload is the count and the target. The screen's meters decide the animator:
// the edition's (liquid heights) unless the screen names another template (fill amounts).
#include "app/core/IBroadcastListner.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include <string>
#include <vector>

namespace hv {

class CharmsAbstractHandler;
class CharmsMeterObj;
class Label;

class CharmsMeterHandler final : public Component, public IBroadcastListner {
public:
    static void Describe(Class<CharmsMeterHandler>& c);

    std::vector<BroadcastKeys> broadcastKeys;
    /// Solo first, tournament second.
    std::vector<Ref<CharmsMeterObj>> charmsMeterObj;
    Ref<Label> spinFromValue, spinToValue, _SpinFromAndToValue;
    Ref<Object> _SoloAnimationObj;
    Ref<Label> TourneySpinFromValue, TourneySpinToValue, TourneySpinFromAndToValue;
    Ref<Object> _TourneyAnimationObj;
    /// The animator's template for meters of another kind than the edition's; empty: the common pop-up table's.
    std::string _AnimatorTemplate;

    void UpdateMeter();
    void ShowCharms();
    void FillSpinCount(float fromVal, float toVal);
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;

    void OnCreated() override;
    void OnDestroyed() override;

    const Ref<CharmsAbstractHandler>& Animator() const { return mCharmsMeterAnimator; }

private:
    Task LoadCharmsAnimator(float percentage);

    Ref<CharmsAbstractHandler> mCharmsMeterAnimator;
    bool mLoading = false;
};

} // namespace hv
