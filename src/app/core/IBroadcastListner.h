#pragma once
// A listener of the message bus. Implemented by components, which the bus holds by reference (so a listener that
// was destroyed without unregistering is skipped, never called).
//
// `datas` is the broadcast's data list, the same object for every listener of one broadcast; nothing when the sender
// gave no list, which differs from an empty list. Listeners recognise items by exact kind and position and must
// accept no list, an empty list and items of other kinds.
#include "app/core/BroadcastKeys.h"
#include "base/Value.h"
#include <optional>

namespace hv {

class IBroadcastListner {
public:
    virtual ~IBroadcastListner() = default;
    virtual void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) = 0;
};

} // namespace hv
