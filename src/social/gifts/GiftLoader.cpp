/*
 * Requests the collect list and opens a pop-up from the answer. GetCollectGift sends the request,
 * and Show receives the parsed answer and chooses between the guest prompt and the gift pop-up.
 * The same entry point is also registered with NetNeighbours during static initialisation.
 */
#include "social/gifts/GiftLoader.h"

#include "account/records/GuestUserContent.h"
#include "app/config/SlotPopupConfig.h"
#include "app/core/BroadcastManager.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "messages/ServerCall.h"
#include "net/NetNeighbours.h"
#include "social/gifts/GiftHandler.h"
#include "social/gifts/GiftingRequest.h"
#include "social/records/PlayingFriendGifting.h"

namespace hv {

namespace {

constexpr const char* kGuestTitle = "Gifts";

void Show(const PlayingFriendGifting& answer) {
    if (!SlotPopupConfig::Current()) {
        LogWarning("Social", "SlotPopupConfig Not Available");
        return;
    }
    auto reply = std::make_shared<PlayingFriendGifting>(answer);
    const Ref<Object> canvas = ZentSceneManager::LocalPopupCanvas();
    // Guest content wins over any gift lists in the answer, and this path returns before the
    // Gifting broadcast.
    if (reply->GUContent) {
        Ref<Object> prompt = SlotPopupConfig::Open(&SlotPopupConfig::_GiftsGuestConversionPopup, canvas);
        if (auto handler = prompt ? prompt->Get<AssetParser>() : Ref<AssetParser>())
            handler->SetAsset(Value(), Args{Value(reply->GUContent), Value(std::string(kGuestTitle))});
        return;
    }
    Ref<Object> popup = SlotPopupConfig::Open(&SlotPopupConfig::_GiftPopup, canvas);
    // The new handler gets the answer directly, so its CurrentGiftKey is still none and it treats
    // the answer as the opening one.
    if (auto handler = popup ? popup->Get<GiftHandler>() : Ref<GiftHandler>()) handler->SetPlayingFriend(*reply);
    BroadcastManager::BroadcastMessage(BroadcastKeys::Gifting, Args{Value(false)});
}

} // namespace

void GiftLoader::GetCollectGift() {
    ServerCall::Send(GiftingRequest::CreateCollectGiftRequest({}),
                     Callback<const PlayingFriendGifting&>::Function(Show));
}

namespace {
// A server alert's gift button ("GIFT") opens the pop-up from wherever the player is.
const bool kWired = [] {
    // Only the function is stored during static initialisation; no request is made until openGifts
    // is called.
    NetNeighbours::Get().openGifts = [] { GiftLoader::GetCollectGift(); };
    return true;
}();
} // namespace

} // namespace hv
