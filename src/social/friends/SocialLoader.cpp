#include "social/friends/SocialLoader.h"

#include "account/records/GuestUserContent.h"
#include "app/config/SlotPopupConfig.h"
#include "app/core/AssetParser.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "messages/ServerCall.h"
#include "net/NetNeighbours.h"
#include "social/friends/FriendsRequest.h"
#include "social/records/FriendsList.h"

namespace hv {

namespace {

constexpr const char* kGuestTitle = "Social";

void Open(PopupTemplate SlotPopupConfig::* role, const Args& data) {
    if (!SlotPopupConfig::Current()) {
        LogWarning("Social", "SlotPopupConfig Not Available");
        return;
    }
    Ref<Object> popup = SlotPopupConfig::Open(role, ZentSceneManager::LocalPopupCanvas());
    if (auto handler = popup ? popup->Get<AssetParser>() : Ref<AssetParser>()) handler->SetAsset(Value(), data);
}

void Show(const FriendsList& answer) {
    auto list = std::make_shared<FriendsList>(answer);
    if (list->gucContent)
        return Open(&SlotPopupConfig::_FBConnectPopup, Args{Value(list->gucContent), Value(std::string(kGuestTitle))});
    Open(&SlotPopupConfig::_SocialLeaderBoard, Args{Value(list)});
}

} // namespace

void SocialLoader::MyFriends() {
    ServerCall::Send(FriendsRequest::CreateMyFriendRequest({}), Callback<const FriendsList&>::Function(Show));
}

namespace {
// A server alert's friends button ("SOC") opens the pop-up from wherever the player is.
const bool kWired = [] {
    NetNeighbours::Get().openFriends = [] { SocialLoader::MyFriends(); };
    return true;
}();
} // namespace

} // namespace hv
