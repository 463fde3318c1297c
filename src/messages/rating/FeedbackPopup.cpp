/*
 * Carries a rating from the first request to the follow-up pop-up and the balance update. Send
 * creates the shared owner and posts the rating; OnRated stores the confirmed value and opens a
 * pop-up with this object as its opener. The pop-up may then call SubmitReq, whose answer is
 * broadcast as a new chip balance.
 */
#include "messages/rating/FeedbackPopup.h"
#include "app/core/BalanceUpdate.h"

#include "app/config/SlotPopupConfig.h"
#include "app/core/AssetParserOf.h"
#include "app/core/BroadcastManager.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "engine/Object.h"
#include "messages/ServerCall.h"
#include "messages/rating/Feedback.h"
#include "messages/rating/FeedbackPopUpHandler.h"
#include "messages/rating/FeedbackRequest.h"
#include "store/balance/BalanceInfo.h"

namespace hv {
namespace {

// Prefers the scene's pop-up canvas and falls back to the scene's own object; null when there is
// no view controller or scene.
Ref<Object> PopupParent() {
    if (!ViewController::IsActive()) return nullptr;
    auto scene = ViewController::pInstance()->ZentSceneManager();
    if (!scene) return nullptr;
    return scene->PopupCanvas() ? scene->PopupCanvas() : scene->Owner();
}

} // namespace

std::shared_ptr<FeedbackPopup> FeedbackPopup::Send(int rate) {
    auto popup = std::make_shared<FeedbackPopup>();
    popup->Init(rate);
    return popup;
}

// Holding a shared pointer keeps this object alive until the answer comes, even if the caller
// drops what Send returned. It must already be owned by a shared_ptr.
HTTPResponseDelegate FeedbackPopup::RatingAnswer() {
    return ServerCall::Answer(Callback<const Feedback&>::Owned(shared_from_this(), &FeedbackPopup::OnRated));
}

HTTPResponseDelegate FeedbackPopup::SubmitAnswer() {
    return ServerCall::Answer(Callback<const Json&>::Owned(shared_from_this(), &FeedbackPopup::OnSubmitted));
}

void FeedbackPopup::Init(int rate) { FeedbackRequest::CreateRatingReq(rate, RatingAnswer())->SendReq(); }

void FeedbackPopup::OnRated(const Feedback& answer) {
    // Stored before the table check, so RateUsTable can start from it even when no pop-up opens.
    UserProperty::RateCount = answer.rate;
    // The feedback template must exist for either pop-up to open.
    auto table = SlotPopupConfig::Current();
    if (!table || table->_FeedbackPopup.empty()) return;
    auto field = answer.feedback ? &SlotPopupConfig::_FeedbackPopup : &SlotPopupConfig::_LikeUsPopup;
    // The answer is copied because the screen keeps it after this call returns.
    FillPopup<FeedbackPopUpHandler>(SlotPopupConfig::Open(field, PopupParent()), std::make_shared<Feedback>(answer),
                                    Value(shared_from_this()));
}

void FeedbackPopup::SubmitReq(const std::string& comments) {
    FeedbackRequest::CreateSubmitReq(comments, SubmitAnswer())->SendReq();
}

void FeedbackPopup::OnSubmitted(const Json& answer) {
    auto wallet = WalletData::Parse(answer["chips"]);
    // An answer without a usable balance sends no broadcast.
    if (!wallet || wallet->Balance.empty()) return;
    auto update = BalanceUpdate::Of(wallet->Balance, wallet->ReceivedTime);
    update->roll = wallet->AnimateInfo;
    BroadcastManager::BroadcastMessage(BroadcastKeys::ChipBalance, Args{Value(update)});
}

} // namespace hv
