#pragma once
// The one-time-code view: the code mailed to the address the previous form stored, sent to confirm the address
// and sign in; a new code on request. A wrong code, and the notice that a new one is on its way, show beside the
// field; a new code's notice is a pop-up. A code accepted for an account without a password leads to the
// set-password view. The stored state says why the code was sent: a new account may activate later (and closing
// offers that), an activation the server insists on or a new device offers help instead, and closing goes back.
#include "account/login/AccountForm.h"
#include "app/core/UserProperty.h"

namespace hv {

class Button;

class VerifyOTPHandler final : public AccountForm {
public:
    static void Describe(Class<VerifyOTPHandler>& c);

    Ref<InputField> _OtpInput;
    Ref<Label> _MessageLabel;
    Ref<Label> _Title;
    Ref<Button> _BtnActivate;
    std::string _ActivateAccountTitleText, _LinkDeviceTitleText;
    Ref<Object> _ActivateLaterGo, _HelpG0;
    bool IsActivateUser = false;

    std::string UserEmail() const override;
    std::string Password() const override { return {}; }
    std::string Otp() const override;

    void OnCreated() override;
    void OnEnabled() override;
    void OnClickVerify();
    void OnChangeOtp();
    void OnClickGetHelp();
    void OnClickClose();
    void PopupTurnedOff() { OnClickClose(); }
    void OnClickResend();
    /// The pop-ups of the view: another address for the code, or keep playing and confirm later.
    void OnClickChangeEmail();
    void OnClickActivateLater();

    void LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                       std::shared_ptr<AutheticationResponse> response) override;

protected:
    bool IsFieldCode(const std::string& code) const override;
    HVLoginSceneManager::NewAccountBonus StarterBonusKind() const override {
        return IsActivateUser ? HVLoginSceneManager::NewAccountBonus::Activated
                              : HVLoginSceneManager::NewAccountBonus::Plain;
    }

private:
    void SetView(OTPViewState state);
    bool BonusOverPopups() const override { return true; }
};

} // namespace hv
