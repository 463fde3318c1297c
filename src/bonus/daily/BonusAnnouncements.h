#pragma once
// What the daily-bonus pop-ups tell the rest of the client: a new balance for the header, flying from where the
// reward is shown, and a failed request in the server's words (or the client's own when it sent none).
#include "app/core/BroadcastKeys.h"
#include "engine/Handle.h"
#include <string>

namespace hv {

class Object;
struct HTTPResponse;

/// Broadcasts `key` (ChipBalance or LoyaltyBalance) with the balance, flying from `from`'s centre when there is one.
void FlyBalance(BroadcastKeys key, const Ref<Object>& from, const std::string& balance);
/// The alert of a request that failed.
void ShowRequestFailure(const HTTPResponse& response);

} // namespace hv
