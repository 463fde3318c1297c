/*
 * Runs the password forms (change a password, set a new one, enter one to sign in) and the reset
 * pop-up, all with one class. Which input fields are set decides what a submit checks and which
 * request it sends. The form hands itself to the request as both credentials and result handler,
 * so the answer comes back to LoginResponse. That method keeps password problems inside the form
 * and passes other results through HandOn to the scene manager, or settles them on the spot where
 * no such manager exists.
 */
#include "account/login/LoginPasswordHandler.h"
#include "account/login/HVLoginSceneManager.h"
#include "account/login/InputValidator.h"
#include "account/login/LoginViews.h"
#include "account/login/ZentLoginRequest.h"
#include "app/core/UserProperty.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "messages/AlertDialog.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"

namespace hv {

HV_COMPONENT(LoginPasswordHandler);

namespace {

std::string TextOf(const Ref<InputField>& field) { return field ? field->Text() : std::string(); }

} // namespace

void LoginPasswordHandler::Describe(Class<LoginPasswordHandler>& c) {
    c.Field("_MessageGO", &LoginPasswordHandler::_MessageGO);
    c.Field("_LblMessage", &LoginPasswordHandler::_LblMessage);
    c.Field("_ErrorMessageGO", &LoginPasswordHandler::_ErrorMessageGO);
    c.Field("_LblErrorMessage", &LoginPasswordHandler::_LblErrorMessage);
    c.Field("_NewPasswordInput", &LoginPasswordHandler::_NewPasswordInput);
    c.Field("_PasswordInput", &LoginPasswordHandler::_PasswordInput);
    c.Field("_OldPasswordInput", &LoginPasswordHandler::_OldPasswordInput);
    c.Field("_EmailLabel", &LoginPasswordHandler::_EmailLabel);
    c.Field("_ResetPasswordPref", &LoginPasswordHandler::_ResetPasswordPref);
    c.Field("_MsgResetPassword", &LoginPasswordHandler::_MsgResetPassword);
    c.Method("OncliickSubmit", &LoginPasswordHandler::OncliickSubmit);
    c.Method("OnClickForgotPassword", &LoginPasswordHandler::OnClickForgotPassword);
    c.Method("OnSubmitForgotPassword", &LoginPasswordHandler::OnSubmitForgotPassword);
    c.Method("OnClickClose", &LoginPasswordHandler::OnClickClose);
    c.Method("OnClickResetPassword", &LoginPasswordHandler::OnClickResetPassword);
    c.Method("OnClickClosePopup", &LoginPasswordHandler::OnClickClosePopup);
}

// The address comes from the stored user property, not from an input; with none stored it is an
// empty string.
std::string LoginPasswordHandler::UserEmail() const { return UserProperty::UserEmail().value_or(""); }
// On forms with a new-password field this is the repeat field. OncliickSubmit sends nothing until
// the two match, so either one would give the same text.
std::string LoginPasswordHandler::Password() const { return TextOf(_PasswordInput); }
std::string LoginPasswordHandler::OldPassword() const { return TextOf(_OldPasswordInput); }

// Clears what an earlier visit left behind. IsActivateUser in particular stays set after a submit,
// and HandOn would otherwise still read it on the next visit.
void LoginPasswordHandler::OnShown() {
    SetView();
    CleanPassword();
    IsActivateUser = false;
}

void LoginPasswordHandler::SetView() {
    if (_EmailLabel) _EmailLabel->SetText(UserEmail());
}

void LoginPasswordHandler::CleanPassword() {
    if (_PasswordInput) _PasswordInput->SetTextWithoutNotify({});
    if (_NewPasswordInput) _NewPasswordInput->SetTextWithoutNotify({});
    if (_ErrorMessageGO) _ErrorMessageGO->SetActive(false);
    if (_MessageGO) _MessageGO->SetActive(true);
}

// The hint and the error panel swap places, so one shows at a time. An empty message still swaps
// them but leaves the label's old text.
void LoginPasswordHandler::ShowErrorMessage(const std::string& message, bool isError) {
    if (_MessageGO) _MessageGO->SetActive(!isError);
    if (_ErrorMessageGO) _ErrorMessageGO->SetActive(isError);
    if (message.empty()) return;
    SetText(isError ? _LblErrorMessage : _LblMessage, message);
}

void LoginPasswordHandler::PickMessage(int messageCode) {
    static constexpr const char* kKeys[] = {nullptr, "COMMON_LABEL_INVALID_PASSWORD",
                                            "COMMON_LABEL_PASSWORD_DID_NOT_MATCH",
                                            "COMMON_LABEL_PASSWORD_MUST_HAVE_8_CHARACTERS"};
    // Slot 0 of the table is null, so codes start at 1; anything outside 1 to 3 is ignored before
    // the lookup.
    if (messageCode < 1 || messageCode > 3) return;
    ShowErrorMessage(loginviews::Text(kKeys[messageCode]), true);
}

void LoginPasswordHandler::OncliickSubmit() {
    std::string fresh = TextOf(_NewPasswordInput), repeat = TextOf(_PasswordInput);
    // The tests run from the most fields to the fewest. A change form also satisfies the two-field
    // test below, so checking that one first would send VerifyOTP instead of ChangePassword.
    if (_OldPasswordInput && _NewPasswordInput && _PasswordInput) {
        if (OldPassword().empty() || fresh.empty() || repeat.empty()) return PickMessage(1);
        if (fresh != repeat) return PickMessage(2);
        if (InputValidator::CharacterCount(fresh) < kMinPasswordLength) return PickMessage(3);
        StatusDialog::Show();
        ZentLoginRequest::CreateRequest(true)->ChangePassword(this, this);
        return;
    }
    if (_NewPasswordInput && _PasswordInput) {
        // Only two empty fields count as a missing password here. With "abcdefgh" in one and
        // nothing in the other, the next line reports a mismatch instead.
        if (fresh.empty() && repeat.empty()) return PickMessage(1);
        if (fresh != repeat) return PickMessage(2);
        if (InputValidator::CharacterCount(fresh) < kMinPasswordLength) return PickMessage(3);
        StatusDialog::Show();
        // Set before the request goes out, because HandOn reads it when the answer arrives: a new
        // account then gets the Activated pop-up rather than the Plain one.
        IsActivateUser = true;
        ZentLoginRequest::CreateRequest(true)->VerifyOTP(this, this);
        return;
    }
    if (_PasswordInput && _EmailLabel) {
        if (repeat.empty()) return PickMessage(1);
        if (InputValidator::CharacterCount(repeat) < kMinPasswordLength) return PickMessage(3);
        StatusDialog::Show();
        IsActivateUser = true;
        ZentLoginRequest::CreateRequest(true)->Login(this, this);
    }
}

void LoginPasswordHandler::OnClickForgotPassword() { loginviews::Load(ZENTGameState::Login().Forgot_Password); }

void LoginPasswordHandler::OnSubmitForgotPassword() {
    StatusDialog::Show();
    IsActivateUser = true;
    ZentLoginRequest::CreateRequest(true)->ForgotPassword(this, this);
}

void LoginPasswordHandler::DeInit() {
    CleanPassword();
    loginviews::Load(ZENTGameState::Login().Email_Migrate);
    Owner()->SetActive(false);
}

void LoginPasswordHandler::HandOn(LoginStatus status, const std::shared_ptr<AlertDialogInfo>& aInfo,
                                  const std::shared_ptr<AutheticationResponse>& response) {
    // The form may have been hidden while the request was running, so it is shown again before the
    // result is dealt with.
    if (!Owner()->ActiveSelf()) Owner()->SetActive(true);
    auto manager = Ref<HVLoginSceneManager>::Cast(ZentSceneManager::LocalInstance());
    // Null when the current scene is not the sign-in scene; the form then falls through to its own
    // handling below.
    if (auto* handler = manager.Get()) {
        using Bonus = HVLoginSceneManager::NewAccountBonus;
        // A true result means the pop-up has taken the answer, so the form hides and LoginResponse
        // must not run as well. On false, the manager handles the success in the usual way.
        if (status == LoginStatus::Success &&
            handler->OfferStarterBonus(response, IsActivateUser ? Bonus::Activated : Bonus::Plain,
                                       handler->PopupCanvas())) {
            Owner()->SetActive(false);
            return;
        }
        handler->LoginResponse(status, aInfo, response);
        return;
    }
    // The change form of the settings: no sign-in scene around it, so it answers the player itself.
    StatusDialog::Hide();
    if (status == LoginStatus::Success) {
        Destroy(Owner());
        return;
    }
    // A failure without a message closes the status dialog and leaves the form open, with no
    // alert.
    if (aInfo && aInfo->message) AlertDialog::Create(aInfo);
}

void LoginPasswordHandler::LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                                         std::shared_ptr<AutheticationResponse> response) {
    LogInfo("account", "Login Status : {}", status == LoginStatus::Success ? "Success" : "Failed");
    // Only a failure that carries a message is sorted by code. Success, Busy, Duplicate and
    // failures without a message go straight on, which also makes the dereference below valid.
    if (status != LoginStatus::Failed || !aInfo || !aInfo->message) return HandOn(status, aInfo, response);
    const std::string& code = aInfo->message->Code;
    if (code == AlertMessageCode::NOT_VALID_PASSWORD || code == AlertMessageCode::AUTH_FAIL ||
        code == AlertMessageCode::APP_AUTH_FAIL) {
        // A refused password is reported in the form itself, which stays open for another try.
        ShowErrorMessage(aInfo->message->Value, true);
        StatusDialog::Hide();
        return;
    }
    if (code == AlertMessageCode::USER_BLOCKED) {
        // The typed passwords are wiped before the alert goes on to the manager.
        CleanPassword();
        return HandOn(status, aInfo, response);
    }
    if (code == AlertMessageCode::RESET_PASSOWORD) {
        OpenResetPopup(aInfo);
        return;
    }
    if (code == AlertMessageCode::ENTER_PASSWORD) {
        loginviews::Load(ZENTGameState::Login().Enter_Password);
        return;
    }
    HandOn(status, aInfo, response);
}

void LoginPasswordHandler::OpenResetPopup(const std::shared_ptr<AlertDialogInfo>& alert) {
    auto manager = ZentSceneManager::LocalInstance();
    // Without a prefab name or a canvas to hold the pop-up, the password view simply stays up with
    // the status dialog closed.
    if (_ResetPasswordPref.empty() || !manager || !manager->PopupCanvas()) {
        StatusDialog::Hide();
        return;
    }
    Ref<Object> popup = Engine::Get().GetAssets().Instantiate(_ResetPasswordPref, manager->PopupCanvas());
    // The pop-up receives this component as its opener, so closing it can bring this view back
    // after it is hidden below.
    if (auto parser = popup->GetInChildren<AssetParser>(true))
        parser->SetAsset(Value(Ref<Component>(this)), Args{Value(alert)});
    Owner()->SetActive(false);
    StatusDialog::Hide();
}

// ---- the reset-password pop-up ----

void LoginPasswordHandler::SetAsset(Value opener, const Args& data) {
    // Runs on the pop-up's own instance, not on the form that opened it; target holds that form.
    mIsPopup = true;
    if (auto ref = opener.Get<Ref<Component>>()) target = *ref;
    // Empty arguments, or a first one that is not an alert, leave the alert and the text as they
    // were.
    auto alert = data.Empty() ? nullptr : data[0].As<AlertDialogInfo>();
    if (!alert) return;
    alertInfo = alert;
    if (alert->message) SetText(_MsgResetPassword, alert->message->Value);
}

void LoginPasswordHandler::OnClickResetPassword() {
    // Leaves for the e-mail view without showing the opener again, unlike OnClickClosePopup.
    loginviews::Load(ZENTGameState::Login().Email_Migrate);
    Destroy(Owner());
}

// Closing the pop-up shows the password view that opened it again: the scene must never be left blank.
void LoginPasswordHandler::OnClickClosePopup() {
    // Skipped when no opener was handed over or it no longer exists; the pop-up is destroyed
    // either way.
    if (auto* view = target.Get()) view->Owner()->SetActive(true);
    Destroy(Owner());
}

} // namespace hv
