/*
 * Fills a pop-up from its opener's data and turns its two ways out into different results.
 * Continuing sends the activate-later request with this object as both credentials and answer
 * handler, and LoginResponse then relays the answer to the remembered opener. Closing sends
 * nothing and loads the age-verification view. Both ways end by destroying the owner object.
 */
#include "account/login/ActivateLaterPopupHandler.h"
#include "account/login/LoginViews.h"
#include "account/login/ZentLoginRequest.h"
#include "app/core/UserProperty.h"
#include "engine/widgets/Label.h"
#include "messages/StatusDialog.h"
#include <stdexcept>

namespace hv {

HV_COMPONENT(ActivateLaterPopupHandler);

namespace {

constexpr const char* kUnknownLevel = "?";

// A value that holds no component gives an empty reference, which SetAsset takes as "no opener
// named" and so keeps the target it has.
Ref<Component> TargetOf(const Value& target) {
    auto ref = target.Get<Ref<Component>>();
    return ref ? *ref : Ref<Component>();
}

} // namespace

void ActivateLaterPopupHandler::Describe(Class<ActivateLaterPopupHandler>& c) {
    c.Field("_LblUserLvl", &ActivateLaterPopupHandler::_LblUserLvl);
    c.Field("_LblDescription", &ActivateLaterPopupHandler::_LblDescription);
    c.Field("_LblDisclaimer", &ActivateLaterPopupHandler::_LblDisclaimer);
    c.Method("OnClickContinue", &ActivateLaterPopupHandler::OnClickContinue);
    c.Method("OnClickClose", &ActivateLaterPopupHandler::OnClickClose);
}

void ActivateLaterPopupHandler::Reset() { throw std::logic_error("the activate-later pop-up cannot be reset"); }

void ActivateLaterPopupHandler::SetAsset(Value opener, const Args& data) {
    // Argument 0 is the address that UserEmail later reports to the request; an argument that At
    // does not yield as a string leaves its field untouched.
    if (auto email = data.At<std::string>(0)) mEmail = *email;
    if (auto level = data.At<std::string>(1)) {
        mUserLevel = *level;
        SetText(_LblUserLvl, mUserLevel);
        // An account that was never migrated has no level to show, only the stored placeholder.
        if (_LblUserLvl) _LblUserLvl->Owner()->SetActive(!mUserLevel.empty() && mUserLevel != kUnknownLevel);
    }
    // One line fills only the description; the disclaimer changes only when there is a second.
    if (auto lines = UserProperty::ActivateLaterPopupInfo) {
        if (!lines->empty()) SetText(_LblDescription, (*lines)[0]);
        if (lines->size() >= 2) SetText(_LblDisclaimer, (*lines)[1]);
    }
    if (Ref<Component> ref = TargetOf(opener)) target = ref;
}

void ActivateLaterPopupHandler::OnClickContinue() {
    StatusDialog::Show();
    ZentLoginRequest::CreateRequest(true)->ActivateLater(this, this);
}

void ActivateLaterPopupHandler::OnClickClose() {
    loginviews::Load(ZENTGameState::Login().AgeVerificationForm);
    Destroy(Owner());
}

void ActivateLaterPopupHandler::LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                                              std::shared_ptr<AutheticationResponse> response) {
    // The relay comes before Destroy, and a target that is not an ILoginResponseHandler is passed
    // over while the pop-up still closes.
    if (auto* handler = dynamic_cast<ILoginResponseHandler*>(target.Get()))
        handler->LoginResponse(status, aInfo, response);
    Destroy(Owner());
}

} // namespace hv
