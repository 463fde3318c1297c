#include "store/balance/HVUserBalanceHandler.h"
#include "app/core/ServerAmount.h"
#include "base/NumberFormat.h"
#include "engine/Clock.h"
#include "engine/widgets/Label.h"
#include "store/balance/BalanceInfo.h"
#include <algorithm>

namespace hv {

void AbstractUserBalanceHandler::Describe(Class<AbstractUserBalanceHandler>& c) {}

void HVUserBalanceHandler::Describe(Class<HVUserBalanceHandler>& c) {
    c.Extends<AbstractUserBalanceHandler>();
    c.Field("_label", &HVUserBalanceHandler::_label);
}

void HVUserBalanceHandler::OnCreated() {
    if (!_label) _label = Owner()->Get<Label>();
}

void HVUserBalanceHandler::SetValue(const std::string& val, const std::shared_ptr<AnimateBalance>& animateInfo) {
    auto parsed = ServerAmount::Chips(val, "balance label");
    if (!parsed) return; // the label keeps what it shows
    StopTask(mRoll);
    mTarget = parsed->Truncate();
    if (animateInfo && animateInfo->PlayAnimation && mShown != mTarget) {
        mRoll = Start(Roll(mShown, mTarget), "BalanceRoll");
        return;
    }
    Show(mTarget);
}

void HVUserBalanceHandler::SetValue(double val) {
    auto coins = ServerAmount::Coins(val, "balance label");
    if (!coins) return;
    StopTask(mRoll);
    mTarget = Decimal::FromDouble(*coins).Truncate();
    Show(mTarget);
}

void HVUserBalanceHandler::Show(const Decimal& value) {
    mShown = value;
    if (_label) _label->SetText(FormatGrouped(value));
}

Task HVUserBalanceHandler::Roll(Decimal from, Decimal to) {
    const Decimal span = to - from;
    double elapsed = 0;
    while (elapsed < kRollSeconds) {
        co_await NextFrame();
        elapsed += Clock::kFrameSeconds;
        const double t = std::min(1.0, elapsed / kRollSeconds);
        const double eased = 1 - (1 - t) * (1 - t) * (1 - t);
        Show((from + span * Decimal::FromDouble(eased)).Truncate());
    }
    Show(to);
}

HV_COMPONENT(AbstractUserBalanceHandler);
HV_COMPONENT(HVUserBalanceHandler);

} // namespace hv
