/*
 * Registers the thumbs-up payload during static initialisation and copies both player ids;
 * anything but an object with members leaves them empty.
 */
#include "messages/payloads/events/ThumbsUpData.h"

#include "messages/payloads/PayloadRegistry.h"

namespace hv {

[[maybe_unused]] static const bool kRegistered = RegisterPayload<ThumbsUpData>("ThumbsUpData");

ThumbsUpData::ThumbsUpData(const Json& data) {
    if (!data.IsObject() || !data.HasMembers()) return;
    senderId = data["senderId"].Text();
    receiverId = data["receiverId"].Text();
}

} // namespace hv
