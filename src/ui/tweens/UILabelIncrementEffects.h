#pragma once
// A label that rolls an exact decimal number from the value at rest to a new one over `rollEffectDuration` seconds,
// with a roll sound while it runs, a completion sound after it and a zoom pulse at its start and end.
//
// Contract: a new value during a roll restarts it from the value before that roll (not from the number on screen);
// text that is not a number is ignored; without a label nothing happens. Sounds are objects switched on and off.
#include "base/Decimal.h"
#include "base/Value.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include "store/balance/AnimateBalance.h"

namespace hv {

class Label;
class TweenScale;

class UILabelIncrementEffects : public Component {
public:
    static void Describe(Class<UILabelIncrementEffects>& c);

    Ref<Label> label;
    Decimal from, to;
    float rollEffectDuration = 1;
    Ref<Object> _coinRollSound;
    Ref<Object> _coinRollCompleteSound;
    bool isIgnoreFirstTimeAnimation = false;
    bool isFormatedWithComma = true;
    bool isIgnoredRollDown = false;
    bool isCoinRollSoundEnabled = true;
    bool isCoinRollCompletSoundEnabled = true;
    float SoundCompleteDurations = 2;
    bool isEnabledZoomEffectForRollDown = false;
    bool isEnabledRollDownSound = false;
    Ref<TweenScale> _TweenScale;
    bool isFormatWithK = false;
    bool isForceWithoutPrecision = false;

    void SetValue(const std::string& val, const std::shared_ptr<AnimateBalance>& animateBalance);
    void SetValue(double val);
    bool Effect() const { return mEffect; }
    void SetEffect(bool on);
    float Progress() const { return t; }

    void OnCreated() override;
    void OnFrame() override;

private:
    void Arrive(bool withProperties, const AnimateBalance* props);
    void ShowAtOnce();
    void Show(const Decimal& v) const;
    Task SwitchOffCompletion();

    float t = 0;
    bool mPlaySound = false;
    bool mEffect = false;
};

} // namespace hv
