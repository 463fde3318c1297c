/*
 * Registers the gift payload during static initialisation, lets the base read the reward part,
 * then reads the gift itself.
 */
#include "messages/payloads/events/VirtualGiftData.h"

#include "messages/payloads/PayloadRegistry.h"

namespace hv {

[[maybe_unused]] static const bool kRegistered = RegisterPayload<VirtualGiftData>("VirtualGiftData");

VirtualGiftData::VirtualGiftData(const Json& data) : RewardInfoData(data) {
    if (!data.IsObject() || !data.HasMembers()) return;
    SenderId = data["senderId"].Text();
    ReceiverId = data["receiverId"].Text();
    Url = data["url"].Text();
    GiftItem = data["giftItem"];
    if (!GiftItem.IsObject()) return;
    // Plain joining with no separator: "a/" and "b.png" give "a/b.png", so Url must bring its own
    // slash.
    GiftImage = Url + GiftItem["img"].Text();
    GiftOuterImage = Url + GiftItem["outerImg"].Text();
}

} // namespace hv
