/*
 * Keeps a wheel's state and passes its changes to the listening component. ShowResult sets the
 * listener and fills the wheel through SetAsset; when the turning ends, RotationStopped reports
 * Stopped and goes straight on to Collect.
 */
#include "bonus/wheel/AbstractCasinoWheel.h"
#include "slots/records/SlotGameSpinResponse.h"

namespace hv {

void AbstractCasinoWheel::Describe(Class<AbstractCasinoWheel>& c) {
    c.Extends<AssetParser>();
    c.Method("CollectChips", &AbstractCasinoWheel::CollectChips);
}

void AbstractCasinoWheel::Tell(CasinoWheelStatus status) {
    if (auto* listener = dynamic_cast<ICasinoWheelStateListener*>(stateListener.Get()))
        listener->CasinoWheelState(status);
}

void AbstractCasinoWheel::CollectChips() {
    // The state is set before the listener is told, so a listener that asks the wheel gets the
    // same answer.
    state = CasinoWheelStatus::Collect;
    Tell(CasinoWheelStatus::Collect);
}

void AbstractCasinoWheel::RotationStopped() {
    state = CasinoWheelStatus::Stopped;
    Tell(CasinoWheelStatus::Stopped);
    CollectChips();
}

void AbstractCasinoWheel::ShowResult(Ref<Component> listener, const std::shared_ptr<SlotGameSpinResponse>& result) {
    SetCasinoWheelStateListener(listener);
    Args data;
    // A null result leaves the data empty, and SetAsset is still called.
    if (result) data.Add(Value(result));
    SetAsset(Value(listener), data);
}

} // namespace hv
