#pragma once
// A balance label of a header bar. The chip balance rolls from the shown figure to the new one over kRollSeconds
// when the update asks for an animation, and is set at once otherwise; the loyalty-coin balance is always set at
// once. The figure shown is grouped ("1,025,000"). A new value while rolling restarts the roll from the figure shown.
#include "base/Decimal.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include "engine/Task.h"
#include <memory>
#include <string>

namespace hv {

class Label;
struct AnimateBalance;

class AbstractUserBalanceHandler : public Component {
public:
    static void Describe(Class<AbstractUserBalanceHandler>& c);
    virtual void SetValue(const std::string& val, const std::shared_ptr<AnimateBalance>& animateInfo) = 0;
    virtual void SetValue(double val) = 0;
};

class HVUserBalanceHandler final : public AbstractUserBalanceHandler {
public:
    static constexpr double kRollSeconds = 1.2;
    static void Describe(Class<HVUserBalanceHandler>& c);

    Ref<Label> _label; // the figure; the label on the same object when unset

    void SetValue(const std::string& val, const std::shared_ptr<AnimateBalance>& animateInfo) override;
    void SetValue(double val) override;
    /// The figure the label shows now (mid-roll, the figure reached so far).
    const Decimal& Shown() const { return mShown; }
    /// The figure the label ends on.
    const Decimal& Target() const { return mTarget; }
    bool IsRolling() const { return mRoll.IsRunning(); }

    void OnCreated() override;

private:
    Task Roll(Decimal from, Decimal to);
    void Show(const Decimal& value);
    Decimal mShown, mTarget;
    TaskHandle mRoll;
};

} // namespace hv
