#include "devtools/screens/TestAnimation.h"
#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "app/core/UserProperty.h"
#include "base/Decimal.h"
#include "bonus/HourlyBonusCollected.h"
#include "engine/Object.h"

namespace hv {

HV_COMPONENT(TestAnimation);

using Self = TestAnimation;

void Self::Describe(Class<Self>& c) {
    c.Field("startAnimation", &Self::startAnimation);
    c.Field("startPosition", &Self::startPosition);
    c.Method("OnClickStart", &Self::OnClickStart);
}

std::string Self::NextBalance() {
    auto balance = Decimal::Parse(UserProperty::ChipBalance);
    return (balance.value_or(Decimal()) + Decimal(kExtraChips)).ToString();
}

void Self::OnFrame() {
    if (!startAnimation) return;
    startAnimation = false;
    auto collected = std::make_shared<HourlyBonusCollected>();
    collected->balance = NextBalance();
    if (startPosition) collected->from = CanvasPositionOf(*startPosition);
    BroadcastManager::BroadcastMessage(BroadcastKeys::HourlyBonus, Args{Value(collected)});
}

void Self::ZentAnimationComplete() { GorvikUtils::Log("Animation Completed"); }
void Self::ZentAnimationPreComplete() { GorvikUtils::Log("Animation Pre Completed"); }

} // namespace hv
