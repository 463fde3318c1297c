/*
 * The base reads the reward part first, then the meter is filled from the same node.
 */
#include "messages/payloads/CharmsData.h"

#include "messages/payloads/PayloadRegistry.h"

namespace hv {

[[maybe_unused]] static const bool kRegistered = RegisterPayload<CharmsData>("CharmsData");

CharmsData::CharmsData(const Json& data) : RewardInfoData(data) {
    // An absent node keeps both points at 0.
    if (!data.IsPresent()) return;
    gameId = data["gameId"].Text();
    xp = data["cp"].Float();
    endxp = data["endcp"].Float();
}

} // namespace hv
