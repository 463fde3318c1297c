#pragma once
// The contract of a bonus wheel: it is filled with the server's wheel result (a spin answer whose first reel names
// the wedges and the one to stop on), turns when the player asks, and tells the pop-up that holds it of each state.
// The server has chosen the wedge; a wheel only shows it.
#include "app/core/AssetParser.h"
#include "base/EnumNames.h"

namespace hv {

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

class AbstractCasinoWheel : public AssetParser, public IWheelCasino {
public:
    static void Describe(Class<AbstractCasinoWheel>& c) { c.Extends<AssetParser>(); }
};

} // namespace hv
