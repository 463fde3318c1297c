#pragma once
// The control bar under a reel machine as its controller uses it. The bar turns the player's input into calls of
// the two delegates: a spin request (spin with a count, or stop) and a payline preview.
#include "base/Decimal.h"
#include "engine/Callback.h"
#include <string>
#include <vector>

namespace hv {

/// isSpin: spin (count 1 for one spin, more for automatic spins); false: stop the running spin.
using SpinRequestDelegate = Callback<bool, int>;
/// Show paylines 1 to the given number.
using ShowPaylineDelegate = Callback<int>;

class ISlotGameControls {
public:
    virtual ~ISlotGameControls() = default;
    virtual void FillBetAmounts(const std::vector<std::string>& betAmounts) = 0;
    virtual void FillPaylines(const std::vector<std::string>& paylines) = 0;
    virtual std::string BetAmount() const = 0;
    virtual std::string Payline() const = 0;
    virtual void WinAmount(const Decimal& amount) = 0;
    virtual void EnableSlotControls(bool value) = 0;
    virtual void EnableStopSpin(bool value) = 0;
    /// The automatic spins still to go (0: no series runs).
    virtual void AutoSpinsLeft(int count) = 0;
    /// Lines times bet; 0 while either is unset.
    virtual Decimal TotalBetAmt() const = 0;
    virtual void SpinRequest(SpinRequestDelegate delegate) = 0;
    virtual void SetPaylinesDelegate(ShowPaylineDelegate delegate) = 0;
};

} // namespace hv
