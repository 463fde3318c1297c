/*
 * Runs the screen that follows a rating. Show keeps the answer and fills in whichever widgets the
 * template has; the buttons then either send a comment through the FeedbackPopup that opened the
 * screen or open the kept address, and both paths end by destroying the screen's object.
 */
#include "messages/rating/FeedbackPopUpHandler.h"

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Texts.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "messages/MessagesNeighbours.h"
#include "messages/rating/Feedback.h"
#include "messages/rating/FeedbackPopup.h"

namespace hv {

HV_COMPONENT(FeedbackPopUpHandler);

void FeedbackPopUpHandler::Describe(Class<FeedbackPopUpHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_Comments", &FeedbackPopUpHandler::_Comments);
    c.Field("_TitleText", &FeedbackPopUpHandler::_TitleText);
    c.Field("_FbBtn", &FeedbackPopUpHandler::_FbBtn);
    c.Field("_StoreLBtn", &FeedbackPopUpHandler::_StoreLBtn);
    c.Field("_Description", &FeedbackPopUpHandler::_Description);
    c.Method("OnSubmit", &FeedbackPopUpHandler::OnSubmit);
    c.Method("OnRateUrl", &FeedbackPopUpHandler::OnRateUrl);
    c.Method("OnClickClose", &FeedbackPopUpHandler::OnClickClose);
}

// The answer must not be null. Empty texts leave the template's own wording in place.
void FeedbackPopUpHandler::Show(const std::shared_ptr<Feedback>& answer) {
    fb = answer;
    if (_Comments && !answer->comments.empty()) _Comments->SetText(answer->comments);
    if (!answer->desc.empty()) SetText(_Description, answer->desc);
    // Without both buttons and a page type, the buttons and title stay as the template set them.
    if (!_FbBtn || !_StoreLBtn || answer->urlType.empty()) return;
    // "FB" gives the social button; "IOS", "AND_SA" or any other type gives the store button.
    const bool social = answer->urlType == FeedbackUrlType::FB;
    _FbBtn->SetActive(social);
    _StoreLBtn->SetActive(!social);
    SetText(_TitleText, Engine::Get().GetTexts().Get(social ? kSocialTitle : kStoreTitle));
}

void FeedbackPopUpHandler::OnSubmit() {
    if (_Comments && !_Comments->Text().empty()) {
        auto sender = Opener().As<FeedbackPopup>();
        // Must be a shared object, because SubmitReq calls shared_from_this for its answer.
        if (!sender) sender = std::make_shared<FeedbackPopup>();
        sender->SubmitReq(_Comments->Text());
    }
    OnClickClose();
}

void FeedbackPopUpHandler::OnRateUrl() {
    if (fb && !fb->rateNowUrl.empty())
        if (auto& open = MessagesNeighbours::Get().openUrl) open(fb->rateNowUrl);
    OnClickClose();
}

void FeedbackPopUpHandler::OnClickClose() { Destroy(Owner()); }

} // namespace hv
