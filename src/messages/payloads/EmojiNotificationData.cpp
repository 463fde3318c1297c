/*
 * Keeps the node whole and unparsed for its readers.
 */
#include "messages/payloads/EmojiNotificationData.h"

#include "messages/payloads/PayloadRegistry.h"

namespace hv {

[[maybe_unused]] static const bool kRegistered = RegisterPayload<EmojiNotificationData>("EmojiNotificationData");

EmojiNotificationData::EmojiNotificationData(const Json& data) {
    // An array or plain value is refused too, so EmojiData is either absent or a filled object.
    if (data.IsObject() && data.HasMembers()) EmojiData = data;
}

} // namespace hv
