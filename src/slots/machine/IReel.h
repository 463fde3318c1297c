#pragma once
// One reel of a machine as the play field drives it. Rows are counted from 1, top row first.
#include "engine/Handle.h"

namespace hv {

class Object;
class AbstractSymbolHandler;

class IReel {
public:
    virtual ~IReel() = default;
    /// The symbol shown in a row; empty for a row the reel does not have.
    virtual Ref<AbstractSymbolHandler> ReelItem(int rowId) = 0;
    /// Where payline segments of a row hang.
    virtual Ref<Object> PaylineParent(int rowId) = 0;
    /// Where symbol win animations of a row hang.
    virtual Ref<Object> SymbolAnimationParent(int rowId) = 0;
    virtual void Spin() = 0;
    virtual void Stop(int mIndex, bool anticipate, bool stopImmediate) = 0;
    virtual bool IsStopped() = 0;
    virtual bool IsSymbolMatched() = 0;
    /// Removes the drawn segments and symbol animations of every row.
    virtual void ClearAnimation() = 0;
};

} // namespace hv
