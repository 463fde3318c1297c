#pragma once
// The reel area of a machine as its controller drives it. Filling builds the reels from a game-load answer and
// reports "loadSuccess" or "loadFail"; StartSpin reports "spinStarted" and starts the reels; StopSpin stops them on
// a spin answer's positions and reports how the spin ended.
#include "engine/Handle.h"
#include <memory>

namespace hv {

class Component;
struct SlotGameResponse;
struct SlotGameSpinResponse;

class ISlotGamePlayField {
public:
    virtual ~ISlotGamePlayField() = default;
    virtual void SetPlayfieldActionListener(Ref<Component> listener) = 0;
    virtual void FillPlayField(std::shared_ptr<SlotGameResponse> playfieldData) = 0;
    virtual void StartSpin() = 0;
    virtual void StopSpin(std::shared_ptr<SlotGameSpinResponse> spinResponse, bool stopImmediate) = 0;
    /// Previews paylines 1 to noOfPaylines.
    virtual void ShowPaylines(int noOfPaylines) = 0;
    virtual void ClearAnimations() = 0;
};

} // namespace hv
