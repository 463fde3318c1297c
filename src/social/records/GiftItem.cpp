/*
 * Builds the gift catalogue from one answer. GiftItemList::Parse reads what holds for the whole
 * catalogue, the image base and the two enable flags, and GiftItem::Parse turns each element into
 * an item. The list then gives every kept item its flag and its index.
 */
#include "social/records/GiftItem.h"

#include "base/Json.h"

namespace hv {

std::shared_ptr<GiftItem> GiftItem::Parse(const Json& node, const std::string& url) {
    if (!node.HasMembers()) return nullptr;
    const std::string type = node["giftType"].Text();
    // The type must be matched exactly, case included; an element of another kind is dropped
    // rather than shown as one of these two.
    if (type != "SYSTEM" && type != "VIRTUAL") return nullptr;
    auto item = std::make_shared<GiftItem>();
    item->Type = type == "SYSTEM" ? GiftType::SYSTEM : GiftType::VIRTUAL;
    item->GiftItemId = node["giftItemId"].Text();
    item->Name = node["name"].Text();
    item->CreditFundType = node["creditFundType"].Text();
    item->CreditValue = node["creditValue"].Text();
    item->DebitFundType = node["deditFundType"].Text();
    item->DebitValue = node["debitValue"].Text();
    item->AppIdentifier = node["appIdentifier"].Text();
    // No separator is added: "img/" with "rose.png" gives "img/rose.png", but "img" would give
    // "imgrose.png".
    item->ImageURL = url + node["img"].Text();
    item->OuterImageURL = url + node["outerImg"].Text();
    item->OrderNo = node["orderNo"].Text();
    item->ButtonName = node["buttonName"].Text();
    return item;
}

std::shared_ptr<GiftItemList> GiftItemList::Parse(std::string_view json) {
    const Json node = Json::Parse(json);
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto list = std::make_shared<GiftItemList>();
    const std::string url = node["url"].Text();
    const bool virtualGifts = node["enableVirGift"].Bool(), systemGifts = node["enableSysGift"].Bool();
    const Json items = node["giftItem"];
    // Items stays null here, so callers must test it before use. If there are elements but none is
    // accepted, it is an empty list instead.
    if (items.Count() == 0) return list;
    list->Items = std::make_shared<ListItems>();
    for (const Json& element : items.Elements()) {
        auto item = GiftItem::Parse(element, url);
        if (!item) continue;
        // An item carries only the flag of its own type; the other one stays false whatever the
        // catalogue says.
        if (item->Type == GiftType::SYSTEM)
            item->EnableSystemGift = systemGifts;
        else
            item->EnableVirGift = virtualGifts;
        // Counting kept items leaves no gaps: SYSTEM, an unknown type and VIRTUAL give indexes 0
        // and 1.
        item->index = static_cast<int>(list->Items->size());
        list->Items->push_back(item);
    }
    return list;
}

} // namespace hv
