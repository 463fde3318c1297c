#include "messages/rating/FeedbackPopup.h"

#include "app/config/SlotPopupConfig.h"
#include "app/core/BroadcastManager.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "engine/Object.h"
#include "messages/AlertDialog.h"
#include "messages/StatusDialog.h"
#include "messages/rating/Feedback.h"
#include "messages/rating/FeedbackPopUpHandler.h"
#include "messages/rating/FeedbackRequest.h"
#include "store/balance/BalanceInfo.h"

namespace hv {
namespace {

bool Failed(const HTTPResponse& response) {
    return response.responseStatus == ResponseStatus::Fail || response.responseStatus == ResponseStatus::ServerError;
}

void ShowAlertOf(const HTTPResponse& response) {
    if (Failed(response) && response.alertinfo) AlertDialog::CreateServerAlert(response.alertinfo);
}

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

HTTPResponseDelegate FeedbackPopup::Bound(void (FeedbackPopup::*method)(const HTTPResponse&)) {
    auto self = shared_from_this();
    return HTTPResponseDelegate::Function([self, method](const HTTPResponse& r) { ((*self).*method)(r); });
}

void FeedbackPopup::Init(int rate) {
    StatusDialog::Show();
    FeedbackRequest::CreateRatingReq(rate, Bound(&FeedbackPopup::RatingReqListener))->SendReq();
}

void FeedbackPopup::RatingReqListener(const HTTPResponse& response) {
    ShowAlertOf(response);
    auto answer = response.responseStatus == ResponseStatus::Success ? Feedback::Parse(response.responseData) : nullptr;
    if (answer) {
        UserProperty::RateCount = answer->rate;
        // The feedback template must exist for either pop-up to open.
        auto table = SlotPopupConfig::Current();
        if (table && !table->_FeedbackPopup.empty()) {
            auto field = answer->feedback ? &SlotPopupConfig::_FeedbackPopup : &SlotPopupConfig::_LikeUsPopup;
            if (auto popup = SlotPopupConfig::Open(field, PopupParent()))
                if (auto handler = popup->Get<FeedbackPopUpHandler>())
                    handler->SetAsset(Value(shared_from_this()), Args{Value(answer)});
        }
    }
    StatusDialog::Hide();
}

void FeedbackPopup::SubmitReq(const std::string& comments) {
    StatusDialog::Show();
    FeedbackRequest::CreateSubmitReq(comments, Bound(&FeedbackPopup::SubmitReqListener))->SendReq();
}

void FeedbackPopup::SubmitReqListener(const HTTPResponse& response) {
    ShowAlertOf(response);
    if (response.responseStatus == ResponseStatus::Success) {
        // The reward's balance goes out as a wallet record: that is what the header bars show.
        const Json chips = Json::Parse(response.responseData)["chips"];
        if (auto wallet = WalletData::Parse(chips); wallet && !wallet->Balance.empty())
            BroadcastManager::BroadcastMessage(BroadcastKeys::ChipBalance, Args{Value(wallet)});
    }
    StatusDialog::Hide();
}

} // namespace hv
