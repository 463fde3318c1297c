#include "social/records/FriendsGifting.h"

#include "base/Json.h"

namespace hv {

namespace {
void Read(const Json& node, std::string_view key, std::string& field) {
    if (node.Has(key)) field = node[key].Text();
}
} // namespace

std::shared_ptr<FriendsGifting> FriendsGifting::Parse(std::string_view json) { return Parse(Json::Parse(json)); }

std::shared_ptr<FriendsGifting> FriendsGifting::Parse(const Json& node) {
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto row = std::make_shared<FriendsGifting>();
    Read(node, "id", row->Id);
    Read(node, "name", row->Name);
    if (node.Has("disableBtn")) row->DisableBtn = node["disableBtn"].Bool();
    Read(node, "avatar", row->Avatar);
    if (node.Has("giftId")) row->GiftId = static_cast<int>(node["giftId"].Int());
    if (node.Has("giftValue")) row->GiftValue = node["giftValue"].Number();
    Read(node, "msg", row->Message);
    Read(node, "status", row->Status);
    Read(node, "img", row->GiftUrl);
    Read(node, "level", row->UserLevel);
    Read(node, "rewardText", row->RewardTxt);
    Read(node, "title", row->Title);
    Read(node, "avOutLine", row->AvatarOutLine);
    Read(node, "lyltImg", row->LoyaltyImg);
    Read(node, "rank", row->Rank);
    return row;
}

} // namespace hv
