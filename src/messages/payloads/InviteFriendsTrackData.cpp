/*
 * Turns the node into one number, with 0 standing in when "count" is absent.
 */
#include "messages/payloads/InviteFriendsTrackData.h"

#include "messages/payloads/PayloadRegistry.h"

namespace hv {

[[maybe_unused]] static const bool kRegistered = RegisterPayload<InviteFriendsTrackData>("InviteFriendsTrackData");

InviteFriendsTrackData::InviteFriendsTrackData(const Json& data) { players = IntIfPresent(data, "count"); }

} // namespace hv
