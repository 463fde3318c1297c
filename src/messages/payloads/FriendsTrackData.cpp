/*
 * Takes a single count out of the data node.
 */
#include "messages/payloads/FriendsTrackData.h"

#include "messages/payloads/PayloadRegistry.h"

namespace hv {

[[maybe_unused]] static const bool kRegistered = RegisterPayload<FriendsTrackData>("FriendsTrackData");

FriendsTrackData::FriendsTrackData(const Json& data) {
    // A node without members keeps the count at 0; the key itself is not checked.
    if (data.HasMembers()) players = static_cast<int>(data["count"].Int());
}

} // namespace hv
