#pragma once
// The contract of a bonus wheel: it is filled with the server's wheel result (a spin answer whose first reel names
// the wedges and the one to stop on), turns when the player asks, and tells the pop-up that holds it of each state.
// The server has chosen the wedge; a wheel only shows it.
#include "app/core/AssetParser.h"
#include "base/EnumNames.h"
#include <memory>

namespace hv {

struct SlotGameSpinResponse;

enum class CasinoWheelStatus { Idle = 0, Ready = 1, Running = 2, Stopped = 3, Animating = 4, Collect = 5 };
HV_ENUM_NAMES(CasinoWheelStatus, Idle, Ready, Running, Stopped, Animating, Collect)

/// Told by a wheel of each change of its state.
class ICasinoWheelStateListener {
public:
    virtual ~ICasinoWheelStateListener() = default;
    virtual void CasinoWheelState(CasinoWheelStatus state) = 0;
};

class IWheelCasino {
public:
    virtual ~IWheelCasino() = default;
    virtual void StartWheel() = 0;
    /// The listener is a component that implements ICasinoWheelStateListener; anything else is ignored.
    virtual void SetCasinoWheelStateListener(Ref<Component> listener) = 0;
    virtual CasinoWheelStatus GetCasinoWheelState() const = 0;
    /// Whether the spin was fast-forwarded.
    virtual bool GetAutoSpinFlag() const = 0;
};

/// What every wheel keeps: its state, the server's stop, the wedges it built and whether the spin was
/// fast-forwarded, and its listener (a component that is an ICasinoWheelStateListener; anything else is ignored).
class AbstractCasinoWheel : public AssetParser, public IWheelCasino {
public:
    static void Describe(Class<AbstractCasinoWheel>& c);

    CasinoWheelStatus state = CasinoWheelStatus::Idle;
    int midIndex = -1;
    int builtWedges = 0;
    bool isAutoSpin = false;

    void StartWheel() override {}
    void SetCasinoWheelStateListener(Ref<Component> listener) override { stateListener = listener; }
    CasinoWheelStatus GetCasinoWheelState() const override { return state; }
    bool GetAutoSpinFlag() const override { return isAutoSpin; }
    /// State Collect, told to the listener.
    void CollectChips();
    /// Makes `listener` this wheel's and fills the wheel with the wheel result, when there is one.
    void ShowResult(Ref<Component> listener, const std::shared_ptr<SlotGameSpinResponse>& result);

protected:
    void Tell(CasinoWheelStatus status);
    /// The rotation has stopped: Stopped, then Collect, in the same call.
    void RotationStopped();

private:
    Ref<Component> stateListener;
};

} // namespace hv
