#pragma once
// The password views of the sign-in scene (set, enter, forgot), the change-password form, and the reset-password
// pop-up that they open on "1041". Which form an object is follows from the inputs it has: old, new and repeat
// (change), new and repeat (set), password and the address label (enter). Local refusals and the server's refusal
// of a password show in the view's error line; the fields keep what was typed.
#include "account/login/ILoginResponseHandler.h"
#include "app/core/AssetParser.h"
#include "net/AlertDialogInfo.h"

namespace hv {

class InputField;
class Label;

class LoginPasswordHandler final : public AssetParser, public ILoginCredentials, public ILoginResponseHandler {
public:
    static constexpr size_t kMinPasswordLength = 8;
    static void Describe(Class<LoginPasswordHandler>& c);

    // The message area: the normal message and the error.
    Ref<Object> _MessageGO, _ErrorMessageGO;
    Ref<Label> _LblMessage, _LblErrorMessage;
    Ref<InputField> _NewPasswordInput, _PasswordInput, _OldPasswordInput;
    Ref<Label> _EmailLabel;
    std::string _ResetPasswordPref;
    Ref<Label> _MsgResetPassword;
    std::shared_ptr<AlertDialogInfo> alertInfo;
    Ref<Component> target; // the sign-in scene's manager, or (on the reset pop-up) the view that opened it
    bool IsActivateUser = false;

    void OnCreated() override { OnShown(); }
    void OnEnabled() override { OnShown(); }
    void SetAsset(Value target, const Args& data) override;
    void Reset() override {}
    void DeInit() override;

    std::string UserEmail() const override;
    std::string Password() const override;
    std::string OldPassword() const override;
    std::string TOS() const override { return "True"; }
    bool CheckEmail() const override { return true; }

    void OncliickSubmit();
    void OnClickForgotPassword();
    void OnSubmitForgotPassword();
    void OnClickClose() { DeInit(); }
    void OnClickResetPassword();
    void OnClickClosePopup();
    void LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                       std::shared_ptr<AutheticationResponse> response) override;
    void ShowErrorMessage(const std::string& message, bool isError);
    void PickMessage(int messageCode);
    void CleanPassword();
    void SetView();

private:
    void OnShown();
    void HandOn(LoginStatus status, const std::shared_ptr<AlertDialogInfo>& aInfo,
                const std::shared_ptr<AutheticationResponse>& response);
    void OpenResetPopup(const std::shared_ptr<AlertDialogInfo>& alert);
    bool mIsPopup = false;
};

} // namespace hv
