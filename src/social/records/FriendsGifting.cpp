/*
 * Fills one row from a JSON object, whether it comes as a parsed node or as text. The text form
 * only parses and hands over to the node form, so both follow the same rules. A key that is
 * missing leaves the field's default alone.
 */
#include "social/records/FriendsGifting.h"

#include "base/Json.h"
#include "social/records/JsonFields.h"

namespace hv {

using social::ReadBool;
using social::ReadText;

std::shared_ptr<FriendsGifting> FriendsGifting::Parse(std::string_view json) { return Parse(Json::Parse(json)); }

std::shared_ptr<FriendsGifting> FriendsGifting::Parse(const Json& node) {
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto row = std::make_shared<FriendsGifting>();
    ReadText(node, "id", row->Id);
    ReadText(node, "name", row->Name);
    ReadBool(node, "disableBtn", row->DisableBtn);
    ReadText(node, "avatar", row->Avatar);
    // The number keys are tested by hand because the shared helpers cover only text and bool. A
    // row with giftId 7 but no giftValue keeps GiftValue at 0, so HasGift() is false for it.
    if (node.Has("giftId")) row->GiftId = static_cast<int>(node["giftId"].Int());
    if (node.Has("giftValue")) row->GiftValue = node["giftValue"].Number();
    ReadText(node, "msg", row->Message);
    ReadText(node, "status", row->Status);
    ReadText(node, "img", row->GiftUrl);
    ReadText(node, "level", row->UserLevel);
    ReadText(node, "rewardText", row->RewardTxt);
    ReadText(node, "title", row->Title);
    ReadText(node, "avOutLine", row->AvatarOutLine);
    ReadText(node, "lyltImg", row->LoyaltyImg);
    ReadText(node, "rank", row->Rank);
    return row;
}

} // namespace hv
