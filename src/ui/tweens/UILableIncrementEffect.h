#pragma once
// A chip balance that rises over 2.2 seconds, after an optional delay, and holds still while a slot spin runs.
// Balances set between the spin's start and stop are dropped; the next one rolls from the last shown value.
// A lower or first balance is shown at once. A rise rings `_sound` (a clip name) once as it starts. Each new balance
// starts its own roll; a running one is not stopped.
#include "app/core/IBroadcastListner.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include <string>

namespace hv {

class Label;
class TweenScale;

class UILableIncrementEffect : public Component, public IBroadcastListner {
public:
    static constexpr float kRollSeconds = 2.2f;
    static constexpr float kSettleSeconds = 0.2f;
    static void Describe(Class<UILableIncrementEffect>& c);

    Ref<Label> _label;
    Ref<Object> _incrementSound;
    Ref<Object> _completeSound;
    std::string _sound;
    float _delay = 0;
    Ref<TweenScale> _TweenScale;

    double ChipBalance() const { return mCurrentBalance; }
    void SetChipBalance(double balance);
    void SetLockUpdate(bool locked) { lockBalanceUpdate = locked; }
    float Score() const { return score; }

    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Task Roll();
    void Show(double v) const;

    double mPrevBalance = -1;
    double mCurrentBalance = -1;
    bool lockBalanceUpdate = false;
    float score = 0;
};

} // namespace hv
