/*
 * Gives account forms their shared input checks and their handling of the sign-in answer.
 * CheckInput tests what the fields hold and reports through ShowError. LoginResponse then sorts
 * the answer: an error about the input stays on the form, a sent code leads to the age
 * verification form, and the rest goes to the scene manager, unless a starter bonus is offered
 * first.
 */
#include "account/login/AccountForm.h"
#include "account/login/HVLoginSceneManager.h"
#include "account/login/InputValidator.h"
#include "account/login/LoginViews.h"
#include "engine/Log.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"

namespace hv {

namespace {
// Wrong e-mail or password, a code that is not right, a password the server refuses, an address it cannot use.
constexpr const char* kFieldCodes[] = {"1001", "1002", "1033", "1049"};
// Arrives with the Failed status although it moves the player on, so it is tested apart from the
// field codes.
constexpr const char* kCodeSent = "1032";
} // namespace

void AccountForm::Describe(Class<AccountForm>& c) {
    c.Field("_EmailInput", &AccountForm::_EmailInput);
    c.Field("_PasswordInput", &AccountForm::_PasswordInput);
    c.Field("_ErrorLabel", &AccountForm::_ErrorLabel);
}

// A form without the field reads as empty text, here and for the password.
std::string AccountForm::UserEmail() const { return _EmailInput ? _EmailInput->Text() : std::string(); }
std::string AccountForm::Password() const { return _PasswordInput ? _PasswordInput->Text() : std::string(); }

// An empty text hides the label's object, which is how CheckInput clears an earlier error.
void AccountForm::ShowError(const std::string& text) {
    if (!_ErrorLabel) return;
    _ErrorLabel->SetText(text);
    _ErrorLabel->Owner()->SetActive(!text.empty());
}

bool AccountForm::IsFieldCode(const std::string& code) const {
    for (const char* field : kFieldCodes)
        if (code == field) return true;
    return false;
}

bool AccountForm::CheckInput() {
    if (!InputValidator::IsValidEmail(UserEmail())) {
        ShowError(NetText("LOGIN_EMAIL_INVALID"));
        return false;
    }
    // Forms without a password field skip this test. The length counts bytes, not characters.
    if (_PasswordInput && Password().size() < kMinPasswordLength) {
        ShowError(NetText("LOGIN_PASSWORD_SHORT"));
        return false;
    }
    ShowError({});
    return true;
}

void AccountForm::LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                                std::shared_ptr<AutheticationResponse> response) {
    if (status == LoginStatus::Failed && aInfo && aInfo->message && IsFieldCode(aInfo->message->Code)) {
        // The answer ends here without reaching the scene manager, so the dialog is closed on the
        // spot.
        StatusDialog::Hide();
        ShowError(aInfo->message->Value);
        LogInfo("account", "Login Status : Failed");
        return;
    }
    if (status == LoginStatus::Failed && aInfo && aInfo->message && aInfo->message->Code == kCodeSent) {
        const AlertMessage& message = *aInfo->message;
        // Stored before the next form loads, so that the state is there when it opens. The typed
        // address stands in when the message carries none.
        loginviews::StoreCodeState(message, message.Email.empty() ? UserEmail() : message.Email);
        loginviews::Load(ZENTGameState::Login().AgeVerificationForm);
        return;
    }
    auto manager = Ref<HVLoginSceneManager>::Cast(ZentSceneManager::LocalInstance());
    auto* handler = manager.Get();
    // Without a scene manager of this type the answer is dropped.
    if (!handler) return;
    if (status == LoginStatus::Success && response) {
        Ref<Object> parent = BonusOverPopups() ? handler->PopupCanvas() : handler->Owner();
        // True means the bonus was offered: the form is hidden and the success is not passed on
        // from here. Otherwise the manager gets it below.
        if (handler->OfferStarterBonus(response, StarterBonusKind(), parent)) {
            Owner()->SetActive(false);
            return;
        }
    }
    handler->LoginResponse(status, aInfo, response);
}

} // namespace hv
