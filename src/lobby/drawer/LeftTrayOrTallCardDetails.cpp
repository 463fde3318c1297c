/*
 * Turns the tray's JSON array into a list of slots and finds the quest id inside a slot. The
 * lookup goes from the detail to its first block, then to that block's first picture, and any gap
 * on the way gives an empty id.
 */
#include "lobby/drawer/LeftTrayOrTallCardDetails.h"
#include "base/Json.h"
#include "messages/notifications/NotificationContent.h"

namespace hv {

std::shared_ptr<LeftTrayOrTallCardDetails> LeftTrayOrTallCardDetails::Parse(std::string_view jsonData) {
    Json node = Json::Parse(jsonData);
    if (!node.IsArray()) return nullptr;
    auto details = std::make_shared<LeftTrayOrTallCardDetails>();
    for (const Json& element : node.Elements()) {
        auto slot = std::make_shared<LeftTraySlot>();
        // The slot is added whatever `NotificationDetail::Parse` returns, so readers of `detail`
        // must check for null.
        slot->detail = NotificationDetail::Parse(element);
        details->LeftTrayOrTallCardList.push_back(slot);
    }
    return details;
}

std::string LeftTrayOrTallCardDetails::QuestIdOf(const NotificationDetail& detail) {
    if (!detail.conts || detail.conts->empty() || !detail.conts->front()) return {};
    return QuestIdOf(*detail.conts->front());
}

std::string LeftTrayOrTallCardDetails::QuestIdOf(const Container& block) {
    if (!block.imgList || block.imgList->empty() || !block.imgList->front()) return {};
    const Json& content = block.imgList->front()->content;
    return content.IsObject() ? content["questId"].Text() : std::string();
}

} // namespace hv
