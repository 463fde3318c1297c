/*
 * Takes a replacement address from the player, checks it locally, sends it as an e-mail update and
 * routes the server's answer. The object is its own credentials source and response handler, so
 * the address is read from the input field when it is asked for, and the field has to exist until
 * the answer is dealt with. LoginResponse either keeps the pop-up open with an error, opens the
 * next view itself, or passes the answer to the component that opened the pop-up.
 */
#include "account/login/ChangeEmailPopupHandler.h"
#include "account/login/InputValidator.h"
#include "account/login/LoginViews.h"
#include "account/login/ZentLoginRequest.h"
#include "account/records/MigrateUserInfo.h"
#include "app/core/UserProperty.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"
#include <stdexcept>

namespace hv {

HV_COMPONENT(ChangeEmailPopupHandler);

namespace {

void Hand(const Ref<Component>& target, LoginStatus status, const std::shared_ptr<AlertDialogInfo>& aInfo,
          const std::shared_ptr<AutheticationResponse>& response) {
    // The cast yields null for an empty target or one that handles no login answers; the answer
    // then goes no further.
    if (auto* handler = dynamic_cast<ILoginResponseHandler*>(target.Get()))
        handler->LoginResponse(status, aInfo, response);
}

Ref<Component> TargetOf(const Value& target) {
    auto ref = target.Get<Ref<Component>>();
    return ref ? *ref : Ref<Component>();
}

} // namespace

void ChangeEmailPopupHandler::Describe(Class<ChangeEmailPopupHandler>& c) {
    c.Field("_LblOldEmail", &ChangeEmailPopupHandler::_LblOldEmail);
    c.Field("_TxtEmail", &ChangeEmailPopupHandler::_TxtEmail);
    c.Field("_BtnSubmit", &ChangeEmailPopupHandler::_BtnSubmit);
    c.Field("_GoError", &ChangeEmailPopupHandler::_GoError);
    c.Field("_GoStatus", &ChangeEmailPopupHandler::_GoStatus);
    c.Field("_LblError", &ChangeEmailPopupHandler::_LblError);
    c.Field("_TermsAndServiceToggle", &ChangeEmailPopupHandler::_TermsAndServiceToggle);
    c.Field("_WelcomeBackUserInfoPrefab", &ChangeEmailPopupHandler::_WelcomeBackUserInfoPrefab);
    c.Method("OnChangeEmail", &ChangeEmailPopupHandler::OnChangeEmail);
    c.Method("OnClickSubmit", &ChangeEmailPopupHandler::OnClickSubmit);
    c.Method("OnClickClose", &ChangeEmailPopupHandler::OnClickClose);
    c.Method("OnClickTOS", &ChangeEmailPopupHandler::OnClickTOS);
    c.Method("OnClickPOP", &ChangeEmailPopupHandler::OnClickPOP);
}

void ChangeEmailPopupHandler::Reset() { throw std::logic_error("the change-e-mail pop-up cannot be reset"); }

void ChangeEmailPopupHandler::SetAsset(Value opener, const Args& data) {
    // The address is looked for by type and not by position, so other arguments may stand before
    // it. If several strings are given, the last one stays.
    for (size_t i = 0; i < data.Size(); ++i) {
        const std::string* email = data[i].Get<std::string>();
        if (!email || !_LblOldEmail) continue;
        mOldEmail = *email;
        _LblOldEmail->SetText(loginviews::Text("LOGIN_PREVIOUS_ADDRESS") + *email);
    }
    if (Ref<Component> ref = TargetOf(opener)) target = ref;
    // Sets the submit button's first state from the field as it stands, before the player has
    // typed.
    OnChangeEmail();
}

std::string ChangeEmailPopupHandler::UserEmail() const { return _TxtEmail ? _TxtEmail->Text() : std::string(); }

void ChangeEmailPopupHandler::OnChangeEmail() {
    if (_BtnSubmit) _BtnSubmit->SetInteractable(!UserEmail().empty() && InputValidator::IsValidEmail(UserEmail()));
}

void ChangeEmailPopupHandler::ShowErrorMessage(const std::string& message) {
    if (!_LblError || !_GoError || !_GoStatus) return;
    // Error and status objects swap places: a message shows the first and hides the second, an
    // empty message does the reverse. The calls with {} rely on this to clear an old error.
    _GoError->SetActive(!message.empty());
    _GoStatus->SetActive(message.empty());
    _LblError->SetText(message);
}

void ChangeEmailPopupHandler::OnClickSubmit() {
    // The address is checked again because OnChangeEmail merely dims the button, and only in a
    // layout that has one.
    if (!_TxtEmail || !InputValidator::IsValidEmail(UserEmail())) {
        ShowErrorMessage(loginviews::Text("LOGIN_SIGNIN_EMAIL_INVALID"));
        return;
    }
    if (_TermsAndServiceToggle && !_TermsAndServiceToggle->IsOn()) {
        ShowErrorMessage(loginviews::Text("LOGIN_SIGNIN_TERMS"));
        return;
    }
    // The old error is cleared before the request goes out, so it does not stand beside an attempt
    // that passed both checks.
    ShowErrorMessage({});
    StatusDialog::Show();
    // The first argument supplies the new address, the old one and the consent text; the second
    // receives the answer in LoginResponse.
    ZentLoginRequest::CreateRequest(true)->EmailUpdate(this, this);
}

void ChangeEmailPopupHandler::OnClickClose() {
    loginviews::Load(ZENTGameState::Login().AgeVerificationForm);
    Destroy(Owner());
}

void ChangeEmailPopupHandler::OnClickTOS() { loginviews::OpenTerms(Owner(), true); }

void ChangeEmailPopupHandler::OnClickPOP() { loginviews::OpenPrivacyPolicy(Owner(), true); }

void ChangeEmailPopupHandler::HandToTarget(LoginStatus status, const std::shared_ptr<AlertDialogInfo>& aInfo,
                                           const std::shared_ptr<AutheticationResponse>& response) {
    Hand(target, status, aInfo, response);
}

void ChangeEmailPopupHandler::LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                                            std::shared_ptr<AutheticationResponse> response) {
    // A null result covers success too, which is why the status is tested once more below before
    // anything is stored.
    const AlertMessage* failure = loginviews::CodedFailure(status, aInfo);
    if (!failure) {
        // The new address becomes the stored one only on success, and before the target hears of
        // it, so the target's handler already finds it there.
        if (status == LoginStatus::Success) UserProperty::UserEmail(UserEmail());
        HandToTarget(status, aInfo, response);
        Destroy(Owner());
        return;
    }
    const AlertMessage& message = *failure;
    const std::string& code = message.Code;
    if (code == AlertMessageCode::OTP_FAIL) {
        // Without a text from the server the line keeps what it showed.
        if (!message.MessageList.empty()) ShowErrorMessage(message.MessageList.front());
        StatusDialog::Hide();
        return; // the pop-up stays for another try
    }
    if (code == AlertMessageCode::OTP_SENT || code == AlertMessageCode::FORCE_ACTIVATE) {
        // The state is stored before the card opens, together with the address typed here and not
        // the old one.
        loginviews::StoreCodeState(message, UserEmail());
        // A migrating player sees the earlier account's card first; its button opens the code view.
        loginviews::OpenWelcomeBackCard(_WelcomeBackUserInfoPrefab, Ref<Component>(this),
                                        MigrateUserInfo::Parse(message.Data));
    } else if (code == AlertMessageCode::LINK_DEVICE) {
        loginviews::OpenLinkDevice(UserEmail());
    } else if (code == AlertMessageCode::CHECK_EMAIL_NEW_USER) {
        loginviews::OpenEmailConfirmation(aInfo);
    } else if (code == AlertMessageCode::NEW_PASSWORD) {
        // The view is requested first and the target told second; the same order holds for the
        // password entry below.
        loginviews::Load(ZENTGameState::Login().Set_Password);
        HandToTarget(status, aInfo, response);
    } else if (code == AlertMessageCode::ENTER_PASSWORD) {
        // Here the address comes from the server's message, not from the input field.
        loginviews::StoreEmail(message.Email);
        loginviews::Load(ZENTGameState::Login().Enter_Password);
        HandToTarget(status, aInfo, response);
    } else {
        // A code without a branch above is left to the opener to interpret.
        HandToTarget(status, aInfo, response);
    }
    // Reached by every coded answer but OTP_FAIL. It stands last because the branches still read
    // the input field and the target.
    Destroy(Owner());
}

} // namespace hv
