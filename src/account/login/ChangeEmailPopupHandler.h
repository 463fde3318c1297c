#pragma once
// The change-e-mail pop-up of the code view: the code goes to another address. It stays open on a wrong address
// from the server ("1033") and closes on every other answer, routing codes as the sign-in forms do.
#include "account/login/ILoginResponseHandler.h"
#include "app/core/AssetParser.h"

namespace hv {

class Button;
class InputField;
class Label;
class Toggle;

class ChangeEmailPopupHandler final : public AssetParser, public ILoginCredentials, public ILoginResponseHandler {
public:
    static void Describe(Class<ChangeEmailPopupHandler>& c);

    Ref<Component> target; // an ILoginResponseHandler: what this pop-up does not handle goes there
    Ref<Label> _LblOldEmail;
    Ref<InputField> _TxtEmail;
    std::string mOldEmail;
    std::string _WelcomeBackUserInfoPrefab; // the migrated-account card, shown before the code view when given
    Ref<Button> _BtnSubmit;
    Ref<Object> _GoError, _GoStatus;
    Ref<Label> _LblError;
    Ref<Toggle> _TermsAndServiceToggle;

    void SetAsset(Value target, const Args& data) override;
    void Reset() override;

    std::string UserEmail() const override;
    std::string OldUserEmail() const override { return mOldEmail; }
    bool CheckEmail() const override { return true; }
    std::string TOS() const override { return "True"; }

    void OnChangeEmail();
    void OnClickSubmit();
    void OnClickClose();
    /// The terms of service and privacy pages, over this pop-up.
    void OnClickTOS();
    void OnClickPOP();
    void PopupTurnedOff() override { OnClickClose(); }
    void LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                       std::shared_ptr<AutheticationResponse> response) override;
    void ShowErrorMessage(const std::string& message);

private:
    void HandToTarget(LoginStatus status, const std::shared_ptr<AlertDialogInfo>& aInfo,
                      const std::shared_ptr<AutheticationResponse>& response);
};

} // namespace hv
