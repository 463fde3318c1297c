/*
 * Walks the player through entering a drawing, one panel after another. SetAsset collects the
 * policy, the source, the episode and the known address, then shows the agreements;
 * OnClickRegisterToWin swaps them for the e-mail panel; OnClickSubmit checks the address and sends
 * it with the stored source and episode. The answer arrives in AcceptDrawingListner, which
 * broadcasts the new streak data and swaps in the entered panel. userEmail runs through all of it:
 * it picks the button, prefills and locks the field, and is sent.
 */
#include "showgame/drawing/BRIXEnterDrawingPopupHandler.h"
#include "account/login/InputValidator.h"
#include "app/core/BroadcastManager.h"
#include "app/core/Chips.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Texts.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "media/images/LazyLoader.h"
#include "messages/AlertDialog.h"
#include "messages/ServerCall.h"
#include "showgame/drawing/PolicyPage.h"
#include "showgame/records/BRIXStreakRequest.h"
#include "showgame/records/StreakInfo.h"

namespace hv {

HV_COMPONENT(BRIXEnterDrawingPopupHandler);

namespace {
void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
// An unbound toggle counts as off.
bool On(const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); }
} // namespace

void BRIXEnterDrawingPopupHandler::Describe(Class<BRIXEnterDrawingPopupHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("registerToWinGo", &BRIXEnterDrawingPopupHandler::registerToWinGo);
    c.Field("enterDrawGo", &BRIXEnterDrawingPopupHandler::enterDrawGo);
    c.Field("winEnteredGo", &BRIXEnterDrawingPopupHandler::winEnteredGo);
    c.Field("toggleAgreeRules", &BRIXEnterDrawingPopupHandler::toggleAgreeRules);
    c.Field("toggleVerifyAge", &BRIXEnterDrawingPopupHandler::toggleVerifyAge);
    c.Field("toggleQwldRules", &BRIXEnterDrawingPopupHandler::toggleQwldRules);
    c.Field("registerToWinDim", &BRIXEnterDrawingPopupHandler::registerToWinDim);
    c.Field("registerToWin", &BRIXEnterDrawingPopupHandler::registerToWin);
    c.Field("acceptToWin", &BRIXEnterDrawingPopupHandler::acceptToWin);
    c.Field("inputEmail", &BRIXEnterDrawingPopupHandler::inputEmail);
    c.Field("_LblError", &BRIXEnterDrawingPopupHandler::_LblError);
    c.Field("winImgUrl", &BRIXEnterDrawingPopupHandler::winImgUrl);
    c.Method("OnToggleChange", &BRIXEnterDrawingPopupHandler::OnToggleChange);
    c.Method("OnClickRegisterToWin", &BRIXEnterDrawingPopupHandler::OnClickRegisterToWin);
    c.Method("OnClickSubmit", &BRIXEnterDrawingPopupHandler::OnClickSubmit);
    c.Method("OnClickClose", &BRIXEnterDrawingPopupHandler::OnClickClose);
    c.Method("OnClcikOfflinePrizeRules", &BRIXEnterDrawingPopupHandler::OnClcikOfflinePrizeRules);
    c.Method("OnClcikPrivacyPolicy", &BRIXEnterDrawingPopupHandler::OnClcikPrivacyPolicy);
    c.Method("OnClickQWLD", &BRIXEnterDrawingPopupHandler::OnClickQWLD);
}

void BRIXEnterDrawingPopupHandler::SetAsset(Value, const Args& data) {
    // Arguments are told apart by type, not position, so the policy and the JSON object may come
    // in either order and anything else is passed over.
    for (const Value& item : data) {
        if (auto policy = item.As<PolicyInfo>()) policyInfo = policy;
        const Json* node = item.Get<Json>();
        if (!node || !node->IsObject()) continue;
        if (node->Has("source")) mSource = (*node)["source"].Text();
        if (node->Has("episodeId")) mEpisodeId = (*node)["episodeId"].Text();
        // An object without this key leaves the stored address and the two buttons as they are.
        // The test has to stay after source and episodeId, because it skips the rest of the item.
        if (!node->Has("userEmail")) continue;
        userEmail = (*node)["userEmail"].Text();
        // One of the two is shown at a time: registerToWin while no address is known, acceptToWin
        // once there is one. Both must be bound, or neither is touched.
        if (registerToWin && acceptToWin) {
            Show(registerToWin, userEmail.empty());
            Show(acceptToWin, !userEmail.empty());
        }
    }
    Show(enterDrawGo, true);
    // The dimming is worked out once on opening, since no toggle has changed yet to trigger it.
    OnToggleChange();
}

void BRIXEnterDrawingPopupHandler::OnToggleChange() {
    if (!toggleAgreeRules || !toggleVerifyAge || !toggleQwldRules || !registerToWinDim) return;
    // The dim cover goes away only with all three toggles on; two on and one off still leaves it
    // shown.
    Show(registerToWinDim, !(On(toggleAgreeRules) && On(toggleVerifyAge) && On(toggleQwldRules)));
}

void BRIXEnterDrawingPopupHandler::OnClickRegisterToWin() {
    // Both panels must be there before either is switched, so that the agreements are not hidden
    // with nothing to take their place.
    if (!registerToWinGo || !enterDrawGo) return;
    Show(registerToWinGo, true);
    Show(enterDrawGo, false);
    if (!inputEmail) return;
    inputEmail->SetText(userEmail);
    // A known address can't be edited; the field is open for typing only when userEmail is empty.
    inputEmail->SetInteractable(userEmail.empty());
}

void BRIXEnterDrawingPopupHandler::OnClickSubmit() {
    if (!inputEmail) return;
    const std::string typed = inputEmail->Text();
    if (typed.empty() || !InputValidator::IsValidEmail(typed)) return ShowErrorMessage(Text(kInvalidEmail));
    // Removes the message a rejected earlier try may have left.
    ShowErrorMessage("");
    // Stored before the answer is in, so UserEmail() returns the typed address even if the service
    // then refuses the entry.
    userEmail = typed;
    auto request = BRIXStreakRequest::AcceptDrawing(
        ServerCall::Busy(HTTPResponseDelegate::Bind(this, &BRIXEnterDrawingPopupHandler::AcceptDrawingListner)),
        userEmail, mSource, mEpisodeId);
    // If the request could not be sent, its callback is dropped, so the request no longer holds on
    // to the listener bound to this pop-up.
    if (!request->SendReq()) request->mResponseCB = {};
}

void BRIXEnterDrawingPopupHandler::ShowErrorMessage(const std::string& text) {
    if (_LblError) _LblError->SetText(text);
}

void BRIXEnterDrawingPopupHandler::AcceptDrawingListner(const HTTPResponse& response) {
    // On failure the e-mail panel stays up, so the player can submit again. An alert appears only
    // when the response brings one.
    if (response.responseStatus != ResponseStatus::Success) {
        if (response.alertinfo) AlertDialog::CreateServerAlert(response.alertinfo);
        return;
    }
    Json answer = Json::Parse(response.responseData);
    if (!answer.IsObject()) return;
    auto streak = StreakInfo::Parse(answer["streakInfo"]);
    // The coins stand beside streakInfo in the answer, while listeners expect them inside one
    // StreakInfo. They are moved into it here, and an answer with coins but no streakInfo gets a
    // fresh record just to carry them.
    if (answer.Has("coins")) {
        if (!streak) streak = std::make_shared<StreakInfo>();
        streak->Coins = Chips::Parse(answer["coins"]);
    }
    // Sent before the panels are checked, so the header follows the accepted entry even if a panel
    // is not bound.
    if (streak) BroadcastManager::BroadcastMessage(BroadcastKeys::BRIXStreakInfo, Args{Value(streak)});
    if (!registerToWinGo || !winEnteredGo) return;
    Show(registerToWinGo, false);
    Show(winEnteredGo, true);
    const std::string picture = answer["img"].Text();
    // The picture's address is used as the answer gives it, with no base address put in front.
    if (winImgUrl && !picture.empty()) winImgUrl->SetAsset(Value(Ref<Component>(this)), Args{Value(picture)});
}

void BRIXEnterDrawingPopupHandler::OnClcikOfflinePrizeRules() {
    // The three link handlers differ only in the title key and in the member pointer that selects
    // the link. They use the policy last received by SetAsset; while there is none, a click opens
    // nothing.
    OpenPolicyPage(Owner(), policyInfo, "OFFICIAL_PRIZE_RULES", &PolicyInfo::PrizeRulesUrl);
}
void BRIXEnterDrawingPopupHandler::OnClcikPrivacyPolicy() {
    OpenPolicyPage(Owner(), policyInfo, "PRIVACY_POLICY_TITLE", &PolicyInfo::PrivacyPolicyUrl);
}
void BRIXEnterDrawingPopupHandler::OnClickQWLD() {
    OpenPolicyPage(Owner(), policyInfo, "QWLD_PRIVACY_POLICY", &PolicyInfo::QWLDpolicyUrl);
}

} // namespace hv
