/*
 * Reads one whole number; a count that was not sent and a sent 0 both end as 0.
 */
#include "messages/payloads/InboxMessageCountData.h"

#include "messages/payloads/PayloadRegistry.h"

namespace hv {

[[maybe_unused]] static const bool kRegistered = RegisterPayload<InboxMessageCountData>("InboxMessageCountData");

InboxMessageCountData::InboxMessageCountData(const Json& data) { inboxCount = IntIfPresent(data, "count"); }

} // namespace hv
