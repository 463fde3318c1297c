/*
 * Makes the record from a data node; a missing "cid" leaves the id unset, not empty.
 */
#include "messages/payloads/CampaignData.h"

#include "messages/payloads/PayloadRegistry.h"

namespace hv {

[[maybe_unused]] static const bool kRegistered = RegisterPayload<CampaignData>("CampaignData");

CampaignData::CampaignData(const Json& data) { CampainId = TextIfPresent(data, "cid"); }

} // namespace hv
