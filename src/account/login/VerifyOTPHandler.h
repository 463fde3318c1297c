#pragma once
// The one-time-code view: the code mailed to the address the previous form stored, sent to confirm the address
// and sign in; a new code on request. A wrong code shows in the view's error line; a new code's notice is a
// pop-up. A code accepted for an account without a password leads to the set-password view. The stored state says
// why the code was sent: a new account may activate later (and closing offers that), an activation the server
// insists on or a new device offers help instead, and closing goes back. The view's pop-ups take its place while
// they are open; every answer it does not handle goes to the scene's manager.
#include "account/login/HVLoginSceneManager.h"
#include "account/login/ILoginResponseHandler.h"
#include "app/core/AssetParser.h"
#include "app/core/UserProperty.h"
#include "app/nav/IZentBackListener.h"

namespace hv {

class Button;
class InputField;
class Label;

class VerifyOTPHandler final : public AssetParser,
                               public ILoginCredentials,
                               public ILoginResponseHandler,
                               public IZentBackListener {
public:
    static void Describe(Class<VerifyOTPHandler>& c);

    Ref<HVLoginSceneManager> target; // the scene's manager; the scene's own when not set
    Ref<Label> _Title;
    Ref<Label> _LblEmail;
    Ref<InputField> _TxtOtp;
    Ref<Button> _BtnActivate;
    // The message area: the normal message and the error message, each an object with its label.
    Ref<Object> _MessageGO, _ErrorMessageGO;
    Ref<Label> _LblMessage, _LblErrorMessage;
    std::string _ActivateAccountTitleText, _LinkDeviceTitleText;
    Ref<Object> _ActivateLaterGo, _HelpG0;
    // The pop-ups the view opens in its place; a template the assets lack opens nothing.
    std::string _ChangeEmailPrefab = "account/ChangeEmail";
    std::string _ActivateLaterPrefab = "account/ActivateLater";
    std::string _OTPSentThanksPrefab = "account/CodeSent";
    bool IsActivateUser = false;

    std::string UserEmail() const override;
    std::string Otp() const override;
    std::string TOS() const override { return "True"; }

    void OnCreated() override;
    void OnEnabled() override;
    void SetAsset(Value, const Args&) override {}
    void Reset() override {}
    void DeInit() override {}
    void PopupTurnedOff() override { OnClickClose(); }
    bool OnClickBack() override { return true; }

    void OnClickActivate();
    void OnChangeOtp();
    void OnClickGetCode();
    void OnClickGetHelp();
    void OnClickClose();
    /// The pop-ups of the view: another address for the code, or keep playing and confirm later.
    void OnClickChangeEmail();
    void OnClickActivateLater();

    void LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                       std::shared_ptr<AutheticationResponse> response) override;

private:
    void SetView(OTPViewState state);
    void ShowMessage(const std::string& message, bool isError);
    void CleanOtp();
    void ResetViewData();
    /// Opens the activate-later pop-up over the view; false without one.
    bool OpenActivateLater();
    Ref<HVLoginSceneManager> Manager() const;
};

} // namespace hv
