/*
 * Constructing this record also writes to the shared user state.
 */
#include "messages/payloads/SocialCountData.h"

#include "app/core/UserProperty.h"
#include "messages/payloads/PayloadRegistry.h"

namespace hv {

[[maybe_unused]] static const bool kRegistered = RegisterPayload<SocialCountData>("SocialCountData");

SocialCountData::SocialCountData(const Json& data) {
    count = IntIfPresent(data, "count");
    // A node without "count" writes 0 here, overwriting the count kept before.
    UserProperty::SocialCount = count;
}

} // namespace hv
