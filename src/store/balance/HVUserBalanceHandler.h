#pragma once
// A balance label of a header bar. The chip balance rolls from the shown figure to the new one over kRollSeconds
// when the update asks for an animation, and is set at once otherwise; the loyalty-coin balance is set at once.
// The figure shown is grouped ("1,025,000"). A new value while rolling restarts the roll from the figure shown.
//
// An update that says where its chips take off (a flight hint) also sends a flight from there to `_icon`: the
// template found in the label's own `ZtAnimationAsset` for the hint's key (else its default entry, else the one
// found last), put under `_parent`. The chip figure then waits for the flight: it rolls to the newest balance when
// the chips land. The coin figure changes at once, and coins fly only under a `_parent` set in the template (chips
// fall back to the scene's pop-up canvas). `_icon` hides while the chips fly unless `isShowHeaderChip` is set.
#include "base/Decimal.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include "engine/Task.h"
#include "ui/effects/ZentAbstractAnimation.h"
#include <memory>
#include <string>

namespace hv {

class Label;
class ZtAnimationAsset;
struct AnimateBalance;

class AbstractUserBalanceHandler : public Component {
public:
    static void Describe(Class<AbstractUserBalanceHandler>& c);
    /// The chip balance; without a hint no chips fly.
    virtual void SetValue(const std::string& val, const std::shared_ptr<ZentAnimationProperties>& animationProp,
                          const std::shared_ptr<AnimateBalance>& animateInfo) = 0;
    /// The loyalty-coin balance; without a hint no coins fly.
    virtual void SetValue(double val, const std::shared_ptr<ZentAnimationProperties>& animationProp) = 0;
};

class HVUserBalanceHandler final : public AbstractUserBalanceHandler, public IZentAnimationCallback {
public:
    static constexpr double kRollSeconds = 1.2;
    static void Describe(Class<HVUserBalanceHandler>& c);

    Ref<Label> _label;            // the figure; the label on the same object when unset
    Ref<Object> _parent;          // where flights go
    std::string _animationPrefab; // the flight template, replaced by the animation asset's entry when one is found
    Ref<ZtAnimationAsset> _animationAsset; // taken from the label's own object on its first frame
    Ref<Object> _icon;                     // the icon beside the figure, where flights land
    std::string chipBalance;               // the chip balance to show when the flight lands
    bool isShowHeaderChip = false;         // keep the icon visible while chips fly
    float delayForAnim = 0.1f;

    void SetValue(const std::string& val, const std::shared_ptr<ZentAnimationProperties>& animationProp,
                  const std::shared_ptr<AnimateBalance>& animateInfo) override;
    void SetValue(double val, const std::shared_ptr<ZentAnimationProperties>& animationProp) override;
    void ZentAnimationComplete() override;
    void ZentAnimationPreComplete() override {}
    /// The figure the label shows now (mid-roll, the figure reached so far).
    const Decimal& Shown() const { return mShown; }
    /// The figure the label ends on.
    const Decimal& Target() const { return mTarget; }
    bool IsRolling() const { return mRoll.IsRunning(); }

    void OnCreated() override;
    void OnFirstFrame() override;

private:
    void PickFlight(const ZentAnimationProperties& hint);
    /// Sends the flight under `parent`; false when none started (no template, no parent, or one that never lands).
    bool Fly(const Ref<Object>& parent, const std::shared_ptr<ZentAnimationProperties>& hint);
    void ShowChips(const std::string& val, const std::shared_ptr<AnimateBalance>& animateInfo);
    Task Roll(Decimal from, Decimal to);
    void Show(const Decimal& value);
    Decimal mShown, mTarget;
    TaskHandle mRoll;
};

} // namespace hv
