#pragma once
// A gift sent at the table: who sent it to whom, the image base address, and the gift (its "img" and "outerImg"
// are relative to that address), with the reward part.
#include "base/Json.h"
#include "messages/notifications/RewardInfoData.h"
#include <string>

namespace hv {

struct VirtualGiftData : RewardInfoData {
    std::string SenderId, ReceiverId, Url;
    Json GiftItem;                         // the gift as it came
    std::string GiftImage, GiftOuterImage; // its picture addresses, joined to Url
    explicit VirtualGiftData(const Json& data);
};

} // namespace hv
