/*
 * Keeps the count as text, so one that was not sent (unset) differs from "0".
 */
#include "messages/payloads/GiftCountData.h"

#include "messages/payloads/PayloadRegistry.h"

namespace hv {

[[maybe_unused]] static const bool kRegistered = RegisterPayload<GiftCountData>("GiftCountData");

GiftCountData::GiftCountData(const Json& data) { giftCount = TextIfPresent(data, "count"); }

} // namespace hv
