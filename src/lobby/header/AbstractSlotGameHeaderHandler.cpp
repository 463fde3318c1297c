#include "lobby/header/AbstractSlotGameHeaderHandler.h"
#include "app/core/AppNeighbours.h"
#include "app/core/ServerAmount.h"
#include "ui/tweens/UILableIncrementEffect.h"

namespace hv {

void AbstractSlotGameHeaderHandler::Describe(Class<AbstractSlotGameHeaderHandler>& c) {
    c.Field("lblChipsBalance", &AbstractSlotGameHeaderHandler::lblChipsBalance);
    c.Method("OnclickBuyChips", &AbstractSlotGameHeaderHandler::OnclickBuyChips);
}

void AbstractSlotGameHeaderHandler::ChipsBalance(double value) {
    if (!ServerAmount::Chips(value, "plain header")) return;
    mChipsBal = value;
    // The label takes the balance whole: a single-precision copy would show a wrong figure past 16,777,216 chips.
    if (lblChipsBalance) lblChipsBalance->SetChipBalance(value);
}

void AbstractSlotGameHeaderHandler::OnclickBuyChips() { AppNeighbours::Call(AppNeighbours::Get().buyChips); }

HV_COMPONENT(AbstractSlotGameHeaderHandler);

} // namespace hv
