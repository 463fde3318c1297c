/*
 * Reads the gifting answer into one record that serves both the lists and the reply to a sent
 * gift. Each of the three row arrays goes through ReadRows and is numbered from 0 on its own.
 * Blocks such as the wallet or guest content are read only when their key is there, so their
 * pointers stay null otherwise. Callers learn the outcome through Code(), which looks inside the
 * message.
 */
#include "social/records/PlayingFriendGifting.h"

#include "account/records/FBConnectInfo.h"
#include "account/records/GuestUserContent.h"
#include "base/Json.h"
#include "net/AlertDialogInfo.h"
#include "social/records/FriendsGifting.h"
#include "store/balance/BalanceInfo.h"

namespace hv {

namespace {
// A missing or empty array gives null, but an array whose elements are all rejected gives an empty
// list, so callers should handle both.
ListItemsPtr ReadRows(const Json& node) {
    if (!node.IsArray() || node.Count() == 0) return nullptr;
    auto rows = std::make_shared<ListItems>();
    for (const Json& element : node.Elements())
        if (auto row = FriendsGifting::Parse(element)) {
            // The index is taken before the row is added, so it equals the row's position even
            // when earlier elements were skipped.
            row->index = static_cast<int>(rows->size());
            rows->push_back(row);
        }
    return rows;
}
} // namespace

// Both the dialog and its inner message may be null, so each is tested before the code is read. An
// empty result differs from kSuccessCode and so does not count as success.
std::string PlayingFriendGifting::Code() const {
    return Message && Message->message ? Message->message->Code : std::string();
}

std::shared_ptr<PlayingFriendGifting> PlayingFriendGifting::Parse(std::string_view json) {
    const Json node = Json::Parse(json);
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto reply = std::make_shared<PlayingFriendGifting>();
    reply->TotalItems = static_cast<int>(node["total"].Int());
    reply->FromIndex = static_cast<int>(node["fromIndx"].Int());
    reply->ToIndex = static_cast<int>(node["toIndx"].Int());
    reply->ListPlayingFriends = ReadRows(node["pf"]);
    reply->ListReceivedFriendGift = ReadRows(node["rf"]);
    reply->SuggestedFriendGift = ReadRows(node["sf"]);
    if (node.Has("gucNotif")) reply->GuestConversion = AlertDialogInfo::Parse(node["gucNotif"]);
    // When both keys are there, "msg" wins and "response" is not looked at.
    reply->Message = AlertDialogInfo::Parse(node.Has("msg") ? node["msg"] : node["response"]);
    if (node["status"].Has("disableBtn")) reply->DisableBtn = node["status"]["disableBtn"].Bool();
    // Without "chips" the wallet stays null, which keeps an answer that carries no balance from
    // looking like a balance of nothing.
    if (node.Has("chips")) reply->Wallet = WalletData::Parse(node["chips"]);
    reply->TotalGiftRecived = static_cast<int>(node["tgr"].Int());
    reply->RedeemGiftCount = static_cast<int>(node["rpd"].Int());
    if (node["fbConnect"].IsPresent()) reply->FBConnect = FBConnectInfo::Parse(node["fbConnect"].Dump());
    if (node["gucContent"].IsPresent()) reply->GUContent = GuestUserContent::Parse(node["gucContent"]);
    if (node.Has("rpdmsg")) reply->LimitMsg = node["rpdmsg"].Text();
    return reply;
}

} // namespace hv
